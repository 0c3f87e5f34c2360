/*
 * Picks the parser for a filter file by its opening title, with the equaliser parser for
 * everything else, and separately recognises such files by their lines.
 */
#include "filter_files/filter_file.h"

#include "filter_files/equaliser_config.h"
#include "filter_files/filter_line.h"
#include "filter_files/room_eq_filters.h"
#include "model/text_lines.h"

namespace korvel {

Result<FilterFile> ParseFilterFile(std::string_view text) {
  if (IsRoomEqFilterText(text)) return ParseRoomEqFilters(text);
  return ParseEqualiserConfig(text);
}

bool LooksLikeFilterFile(std::string_view text) {
  TextLines lines(text);
  while (const auto next = lines.Next()) {
    const std::string_view line = TrimmedLine(*next);
    // One matching line anywhere is enough; its values are not checked here.
    if (line.starts_with("Preamp:") || ReadFilterLabel(line)) return true;
  }
  return false;
}

}  // namespace korvel
