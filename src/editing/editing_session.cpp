#include "editing/editing_session.h"

#include <utility>

#include "model/value_lists.h"
#include "protocol/message_catalogue.h"

namespace korvel {

EditingSession::EditingSession(DspSettings& settings, EditingView& view, RaiseSlot raise)
    : settings_(settings), view_(view), raise_(std::move(raise)) {}

int EditingSession::ToggleMute(int channel) {
  settings_.mute[channel] = settings_.mute[channel] != 0 ? 0 : 1;
  raise_(ChannelSettingsSlot(channel));
  return settings_.mute[channel];
}

int EditingSession::TogglePolarity(int channel) {
  // Anything but 1 (an image may carry any byte) becomes 1.
  settings_.polarity[channel] = settings_.polarity[channel] == 1 ? 0 : 1;
  raise_(ChannelSettingsSlot(channel));
  return settings_.polarity[channel];
}

void EditingSession::SetGain(int channel, int position) {
  settings_.gainIndex[channel] = position;
  RedrawShowAll();
  raise_(ChannelSettingsSlot(channel));
}

void EditingSession::SetDelay(int channel, int position) {
  settings_.SetDelay(channel, position);
  raise_(ChannelSettingsSlot(channel));
}

void EditingSession::SetLimiter(int output, LimiterField field, int index) {
  switch (field) {
    case LimiterField::Threshold:
      settings_.limiterThreshold[output] = index;
      break;
    case LimiterField::Attack:
      settings_.limiterAttack[output] = index;
      break;
    case LimiterField::Release:
      settings_.limiterRelease[output] = index;
      break;
    case LimiterField::Ratio:
      settings_.limiterRatio[output] = index;
      break;
  }
  raise_(LimiterSlot(output));
}

void EditingSession::SetRouting(int output, int itemIndex) {
  constexpr int kOut4 = kOutputCount - 1;
  settings_.mixSource[output] = output == kOut4 ? itemIndex : itemIndex + 1;
  view_.RedrawRoutingDiagram();
  raise_(ChannelSettingsSlot(OutputToChannel(output)));
}

void EditingSession::SetCurveVisible(int channel, bool visible) {
  if (graph_.mode == GraphMode::Channel) return;
  graph_.visible[channel] = visible;
  RedrawShowAll();
}

void EditingSession::EditorShown() {
  view_.SetLegendEnabled(false);
  graph_.mode = GraphMode::Channel;
}

void EditingSession::EditorHidden() {
  view_.SetLegendEnabled(true);
  graph_.mode = GraphMode::ShowAll;
  view_.SetGraphCaption(kShowAllCaption);
  RedrawShowAll();
}

void EditingSession::ChooseChannel(int channel) {
  graphFocus_ = channel + 1;
  view_.SetGraphCaption(ChannelNames[channel]);
  ShowBand(BandIndexOf(channel, 0));
}

void EditingSession::ChooseGainPage() {
  graphFocus_ = kGraphFocusGainPage;
  view_.SetGraphCaption(kShowAllCaption);
  RedrawShowAll();
}

void EditingSession::BandChanged(int band) {
  raise_(BandSlot(band));
  ShowBand(band);
}

void EditingSession::CrossoverChanged(int channel, CrossoverSide side) {
  graph_.selectedCrossoverChannel = channel;
  if (side == CrossoverSide::HighPass) {
    curves_.ComputeHighPassCurve(channel, settings_);
  } else {
    curves_.ComputeLowPassCurve(channel, settings_);
  }
  view_.RedrawChannel(channel);
  raise_(CrossoverSlot(channel));
}

void EditingSession::RefreshViews(RefreshCause cause) {
  view_.ShowBandsAndCrossovers();
  RecomputeGraph();
  view_.ShowSliders();
  view_.ShowMuteAndPolarity();
  RoutingOffBecomesIn1(cause == RefreshCause::CopyAcknowledgement);
  view_.ShowLimitersAndRouting();
  view_.RedrawRoutingDiagram();
}

void EditingSession::RecomputeGraph() {
  RecomputeAfterImage(graph_, curves_, settings_);
  RedrawShowAll();
}

void EditingSession::RoutingOffBecomesIn1(bool includingOut4) {
  const int outputs = includingOut4 ? kOutputCount : kOutputCount - 1;
  for (int output = 0; output < outputs; ++output) {
    if (settings_.mixSource[output] == 0) settings_.mixSource[output] = 1;
  }
}

void EditingSession::ShowBand(int band) {
  graph_.selectedBand = band;
  graph_.points[band] = BandPoint(curves_.Geometry(), settings_, band);
  curves_.ComputeBandCurve(band, settings_, graph_.points);
  view_.RedrawChannel(band / kBandsPerChannel);
}

void EditingSession::RedrawShowAll() { view_.RedrawShowAll(); }

}  // namespace korvel
