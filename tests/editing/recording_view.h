/*
 * A test double for EditingView: redraw and show requests append a string to one list, so a test
 * can compare their whole order in a single assertion.
 */
#pragma once

#include <string>
#include <vector>

#include "editing/editing_view.h"

namespace korvel {

// Keeps every request an edit made of the windows, in order.
class RecordingView : public EditingView {
 public:
  std::vector<std::string> calls;
  std::string caption = "show all ";
  bool legendEnabled = true;

  void RedrawChannel(int channel) override {
    calls.push_back("channel " + std::to_string(channel));
  }
  void RedrawShowAll() override { calls.push_back("show all"); }
  void RedrawRoutingDiagram() override { calls.push_back("routing"); }
  // Only the latest text is kept and nothing enters the list, so a caption change does not disturb
  // an expected order of calls.
  void SetGraphCaption(std::string_view text) override { caption = text; }
  void SetLegendEnabled(bool enabled) override { legendEnabled = enabled; }
  void ShowBandsAndCrossovers() override { calls.push_back("bands and crossovers"); }
  void ShowSliders() override { calls.push_back("sliders"); }
  void ShowMuteAndPolarity() override { calls.push_back("mute and polarity"); }
  void ShowLimitersAndRouting() override { calls.push_back("limiters and routing"); }
};

}  // namespace korvel
