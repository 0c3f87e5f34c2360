#pragma once

namespace korvel {

// A colour as the windows are specified in: red, green, blue, 0..255 each.
struct Rgb {
  int red;
  int green;
  int blue;
  bool operator==(const Rgb&) const = default;
};

}  // namespace korvel
