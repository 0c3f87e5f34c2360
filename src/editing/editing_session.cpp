#include "editing/editing_session.h"

#include <algorithm>
#include <utility>

#include "eq/measurement_overlay.h"
#include "model/value_lists.h"
#include "protocol/message_catalogue.h"

namespace korvel {

EditingSession::EditingSession(SettingsEditor& editor, EditingView& view)
    : editor_(editor), view_(view) {
  editor_.Listen([this](const SettingsChange& change) { Follow(change); });
}

int EditingSession::ToggleMute(int channel) {
  const int muted = settings().mute[channel] != 0 ? 0 : 1;
  editor_.SetChannelField(channel, ChannelField::Mute, muted);
  return muted;
}

int EditingSession::TogglePolarity(int channel) {
  // Anything but 1 (an image may carry any byte) becomes 1.
  const int inverted = settings().polarity[channel] == 1 ? 0 : 1;
  editor_.SetChannelField(channel, ChannelField::Polarity, inverted);
  return inverted;
}

void EditingSession::SetGain(int channel, int position) {
  editor_.SetChannelField(channel, ChannelField::Gain, position, "gain " + std::to_string(channel));
}

void EditingSession::SetDelay(int channel, int position) {
  editor_.SetChannelField(channel, ChannelField::Delay, position,
                          "delay " + std::to_string(channel));
}

void EditingSession::SetLimiter(int output, LimiterField field, int index) {
  editor_.SetLimiter(output, field, index);
}

void EditingSession::SetRouting(int output, int itemIndex) {
  constexpr int kOut4 = kOutputCount - 1;
  editor_.SetRouting(output, output == kOut4 ? itemIndex : itemIndex + 1);
}

void EditingSession::Follow(const SettingsChange& change) {
  using Part = SettingsChange::Part;
  switch (change.part) {
    case Part::Band:
      ShowBand(change.index);
      return;
    case Part::Crossover:
      graph_.selectedCrossoverChannel = change.index;
      if (change.side == CrossoverSide::HighPass) {
        curves_.ComputeHighPassCurve(change.index, settings());
      } else {
        curves_.ComputeLowPassCurve(change.index, settings());
      }
      view_.RedrawChannel(change.index);
      return;
    case Part::ChannelField:
      if (change.field == ChannelField::Gain) RedrawShowAll();
      return;
    case Part::Routing:
      view_.RedrawRoutingDiagram();
      return;
    case Part::Filters:
      for (const int slot : change.changedSlots) {
        const SlotTarget target = ParameterSlotTarget(slot);
        if (target.content == ParameterGroup::Band) PlaceBand(target.band);
      }
      if (std::ranges::count(change.changedSlots, CrossoverSlot(change.index)) > 0) {
        curves_.ComputeHighPassCurve(change.index, settings());
        curves_.ComputeLowPassCurve(change.index, settings());
      }
      editor_.Refreshing([this] {
        view_.ShowBandsAndCrossovers();
        view_.ShowSliders();
      });
      RedrawMeasured(change.index);
      return;
    case Part::Whole:
      ShowModel(false);
      RedrawEditedChannel();
      return;
    case Part::Limiter:
    case Part::Copy:
      // The lists show what was chosen; a copy is shown once the processor
      // acknowledges it.
      return;
  }
}

void EditingSession::SetCurveVisible(int channel, bool visible) {
  if (graph_.mode == GraphMode::Channel) return;
  graph_.visible[channel] = visible;
  RedrawShowAll();
}

void EditingSession::ShowOut4(bool shown) {
  constexpr int kOut4 = kChannelCount - 1;
  out4Shown_ = shown;
  graph_.visible[kOut4] = shown;
  view_.RedrawRoutingDiagram();
  if (graph_.mode == GraphMode::ShowAll) RedrawShowAll();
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

void EditingSession::RefreshViews(RefreshCause cause) {
  ShowModel(cause == RefreshCause::CopyAcknowledgement);
}

void EditingSession::ShowModel(bool out4OffBecomesIn1) {
  editor_.Refreshing([&] {
    view_.ShowBandsAndCrossovers();
    RecomputeGraph();
    view_.ShowSliders();
    view_.ShowMuteAndPolarity();
    editor_.RoutingOffBecomesIn1(out4OffBecomesIn1);
    view_.ShowLimitersAndRouting();
    view_.RedrawRoutingDiagram();
  });
}

void EditingSession::RecomputeGraph() {
  RecomputeAfterImage(graph_, curves_, settings());
  RedrawShowAll();
}

void EditingSession::RedrawEditedChannel() {
  if (graph_.mode == GraphMode::Channel && graphFocus_ >= 1 && graphFocus_ <= kChannelCount) {
    view_.RedrawChannel(graphFocus_ - 1);
  }
}

void EditingSession::SetMeasurement(int channel, const Measurement& measurement, std::string file) {
  graph_.measured[channel] = MeasuredColumnLevels(curves_.Geometry(), measurement);
  measurementFiles_[channel] = std::move(file);
  RedrawMeasured(channel);
}

void EditingSession::ShowFit(int channel, std::vector<double> levels) {
  graph_.fitted[channel] = std::move(levels);
  RedrawMeasured(channel);
}

void EditingSession::ClearMeasurement(int channel) {
  graph_.measured[channel].clear();
  graph_.fitted[channel].clear();
  measurementFiles_[channel].clear();
  RedrawMeasured(channel);
}

void EditingSession::RedrawMeasured(int channel) {
  if (graph_.mode == GraphMode::Channel && graphFocus_ == channel + 1) {
    view_.RedrawChannel(channel);
  } else {
    RedrawShowAll();
  }
}

void EditingSession::PlaceBand(int band) {
  graph_.points[band] = BandPoint(curves_.Geometry(), settings(), band);
  curves_.ComputeBandCurve(band, settings(), graph_.points);
}

void EditingSession::ShowBand(int band) {
  graph_.selectedBand = band;
  PlaceBand(band);
  view_.RedrawChannel(band / kBandsPerChannel);
}

void EditingSession::RedrawShowAll() { view_.RedrawShowAll(); }

}  // namespace korvel
