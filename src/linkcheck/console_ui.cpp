/*
 * Prints the calls made on the link's windows as stamped lines and passes messages and preset
 * selections on to the callbacks, where set. Overlay, panels and lamp each remember the last state
 * printed, so repeated calls stay silent, while captions, lists and refreshes print every time.
 */
#include "linkcheck/console_ui.h"

#include <cstdio>

namespace korvel {

void ConsoleUi::Print(const std::string& line) const {
  const Microseconds now = clock_ != nullptr ? clock_->Now() : Microseconds{0};
  const double ms = static_cast<double>(now.count()) / 1000.0;
  std::printf("%9.1f ms  %s\n", ms, line.c_str());
  // Flushed per line, since a piped standard output is otherwise buffered and its reader would get
  // the lines late.
  std::fflush(stdout);
}

void ConsoleUi::ShowMessage(std::string_view text) {
  Print("message \"" + std::string(text) + "\"");
  if (onMessage) onMessage(text);
}

void ConsoleUi::ShowBusyOverlay(bool shown) {
  if (shown == overlayShown_) return;
  overlayShown_ = shown;
  Print(shown ? "busy overlay shown" : "busy overlay hidden");
}

void ConsoleUi::SetPanelEnabled(Panel panel, bool enabled) {
  // The three panels always change together here; one line for them.
  if (panel != Panel::Graph || enabled == panelsEnabled_) return;
  panelsEnabled_ = enabled;
  Print(enabled ? "panels enabled" : "panels disabled");
}

void ConsoleUi::SetConnectCaption(std::string_view caption) {
  Print("button \"" + std::string(caption) + "\"");
}

void ConsoleUi::SetLampColour(Rgb colour) {
  // Colours other than kLampLinkReady all count as red; the lamp starts red, so a first red call
  // prints nothing.
  const bool green = colour == kLampLinkReady;
  if (green == lampGreen_) return;
  lampGreen_ = green;
  Print(green ? "lamp green" : "lamp red");
}

void ConsoleUi::RefreshViews(RefreshCause cause) {
  Print(cause == RefreshCause::SettingsImage ? "views refreshed from the image"
                                             : "views refreshed after a channel copy");
}

void ConsoleUi::SetPresetList(const std::vector<std::string>& entries) {
  std::string line = "preset list:";
  for (const std::string& entry : entries) line += " " + entry;
  Print(line);
}

void ConsoleUi::SelectPreset(int index) {
  Print("preset entry " + std::to_string(index) + " selected");
  // Also runs for selections made by the program itself: main.cpp counts them and takes the second
  // as the status reply.
  if (onPresetSelected) onPresetSelected(index);
}

void ConsoleUi::AddUsbDiagnostic(std::string_view line) { Print("usb " + std::string(line)); }

void ConsoleUi::SetUsbHidCaption(std::string_view caption) {
  Print("usb label \"" + std::string(caption) + "\"");
}

}  // namespace korvel
