/*
 * Turns UTF-8 or Latin-1 bytes into UTF-8 text without raw control bytes. Both functions pass
 * printable ASCII through and escape what they reject; the UTF-8 one decodes each longer sequence
 * to decide, the Latin-1 one needs only the byte's value.
 */
#include "model/printable_text.h"

#include <cstdint>

namespace korvel {

namespace {

void AppendEscape(std::string& out, unsigned char byte) {
  constexpr char kDigits[] = "0123456789abcdef";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xF];
}

bool IsPrintableAscii(unsigned char byte) { return byte >= 0x20 && byte < 0x7F; }

// The length of the well-formed UTF-8 sequence of a printable character
// (U+00A0 and above) at the start of `text`, or 0.
std::size_t PrintableSequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || text.size() < length) return 0;
  // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For C3
  // A9 the code becomes (3 << 6) | 0x29 = 0xE9.
  std::uint32_t code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // Indexed by length. The two-byte minimum is 0xA0 rather than 0x80 so that C1 controls are
  // refused; the others refuse overlong forms.
  constexpr std::uint32_t kSmallest[] = {0, 0, 0xA0, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < kSmallest[length] || surrogate || code > 0x10FFFF) return 0;
  return length;
}

}  // namespace

std::string PrintableText(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    const auto byte = static_cast<unsigned char>(utf8[0]);
    std::size_t length = IsPrintableAscii(byte) ? 1 : PrintableSequenceLength(utf8);
    if (length == 0) {
      AppendEscape(out, byte);
      // Only the rejected byte is consumed, so a valid character right after a broken lead byte is
      // still recognised.
      length = 1;
    } else {
      out += utf8.substr(0, length);
    }
    utf8.remove_prefix(length);
  }
  return out;
}

std::string PrintableLatin1(std::string_view latin1) {
  std::string out;
  for (const char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsPrintableAscii(byte)) {
      out += c;
    } else if (byte >= 0xA0) {
      // Latin-1 codes equal the Unicode ones, so two bytes suffice: 0xE9 becomes C3 A9.
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    } else {
      AppendEscape(out, byte);
    }
  }
  return out;
}

}  // namespace korvel
