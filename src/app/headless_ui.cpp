/*
 * Hands messages and progress to optional callbacks; a hidden progress arrives as nullopt.
 */
#include "app/headless_ui.h"

namespace korvel {

void HeadlessUi::ShowMessage(std::string_view text) {
  if (onMessage) onMessage(text);
}

void HeadlessUi::Progress(bool shown, int percent) {
  if (onProgress) onProgress(shown ? std::optional(percent) : std::nullopt);
}

}  // namespace korvel
