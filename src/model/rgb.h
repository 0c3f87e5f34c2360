#pragma once

namespace korvel {

// A colour as the windows show it, 0..255 per component.
struct Rgb {
  int red;
  int green;
  int blue;
  bool operator==(const Rgb&) const = default;
};

}  // namespace korvel
