/*
 * Passes the session's requests straight to the window that shows the matter concerned: curves,
 * caption, legend, routing diagram, mute and polarity to the main window; bands, crossovers,
 * sliders and limiters to the editor. Both windows must be made before their first request.
 */
#include "ui/windows_view.h"

#include "ui/program_windows.h"

namespace korvel {

void WindowsView::RedrawChannel(int channel) { windows_.main().RedrawChannel(channel); }

void WindowsView::RedrawShowAll() { windows_.main().RedrawShowAll(); }

void WindowsView::RedrawRoutingDiagram() { windows_.main().RedrawRoutingDiagram(); }

void WindowsView::SetGraphCaption(std::string_view caption) {
  windows_.main().SetGraphCaption(caption);
}

void WindowsView::SetLegendEnabled(bool enabled) { windows_.main().SetLegendEnabled(enabled); }

void WindowsView::ShowBandsAndCrossovers() { windows_.editor().RefreshBandsAndCrossovers(); }

void WindowsView::ShowSliders() { windows_.editor().RefreshSliders(); }

void WindowsView::ShowMuteAndPolarity() { windows_.main().ShowMuteAndPolarity(); }

void WindowsView::ShowLimitersAndRouting() { windows_.editor().RefreshLimitersAndRouting(); }

}  // namespace korvel
