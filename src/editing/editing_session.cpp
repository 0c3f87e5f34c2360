/*
 * Carries control actions to the settings editor and keeps the plot and the views in step with
 * what the editor then reports. The methods that write settings draw nothing themselves; Follow,
 * registered in the constructor, receives the change and updates the curves and pictures it
 * touches, so an undo is shown by the same path as a slider. Choices about the plot alone, such as
 * legend boxes, pages and measurements, change plot_ and redraw directly. A refresh of everything
 * goes through ShowModel, inside the editor's Refreshing.
 */
#include "editing/editing_session.h"

#include <algorithm>
#include <utility>

#include "eq/measurement_overlay.h"
#include "model/value_lists.h"
#include "protocol/message_catalogue.h"

namespace korvel {

EditingSession::EditingSession(SettingsEditor& editor, EditingView& view)
    : editor_(editor), view_(view) {
  // The listener holds `this`, so the session must stay in place for as long as the editor can
  // report changes.
  editor_.Listen([this](const SettingsChange& change) { Follow(change); });
}

int EditingSession::ToggleMute(int channel) {
  // Any non-zero byte counts as muted and becomes 0.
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
  // The channel is part of the key, so moves of one gain slider can merge into one step but not
  // with another channel's.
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
  // Item 2 of Out 1 stores 3, the same value as item 3 of Out 4, whose list has "OFF" in front.
  editor_.SetRouting(output, output == kOut4 ? itemIndex : itemIndex + 1);
}

void EditingSession::Follow(const SettingsChange& change) {
  using Part = SettingsChange::Part;
  switch (change.part) {
    case Part::Band:
      ShowBand(change.index);
      return;
    case Part::Crossover:
      plot_.graph.selectedCrossoverChannel = change.index;
      if (change.side == CrossoverSide::HighPass) {
        curves_.ComputeHighPassCurve(change.index, settings());
      } else {
        curves_.ComputeLowPassCurve(change.index, settings());
      }
      view_.RedrawChannel(change.index);
      return;
    case Part::ChannelField:
      if (change.field == ChannelField::Gain) RedrawShowAll();
      // The strip shows what was written, also when no button of it wrote
      // it (a measurement mutes the other outputs for its sweep).
      if (change.field == ChannelField::Mute) view_.ShowMuteAndPolarity();
      return;
    case Part::Routing:
      view_.RedrawRoutingDiagram();
      return;
    case Part::Filters:
      // One edit may change several slots; only the bands among them get new points and curves
      // here, and the crossover is handled below.
      for (const int slot : change.changedSlots) {
        const SlotTarget target = ParameterSlotTarget(slot);
        if (target.content == ParameterGroup::Band) PlaceBand(target.band);
      }
      // One slot stands for both sides of the crossover, so both curves are recomputed.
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
      // ShowModel draws the show-all picture, so an open channel page has to be drawn again after
      // it. The false leaves an Out 4 that is "OFF" as it is.
      ShowModel(false);
      RedrawPlottedChannel();
      return;
    case Part::Limiter:
    case Part::Copy:
      // The lists show what was chosen; a copy is shown once the processor
      // acknowledges it.
      return;
  }
}

void EditingSession::SetCurveVisible(int channel, bool visible) {
  if (plot_.graph.mode == GraphMode::Channel) return;
  plot_.graph.visible[channel] = visible;
  RedrawShowAll();
}

void EditingSession::ShowOut4(bool shown) {
  // Out 4 as an index among all channels; SetRouting counts it among the outputs alone.
  constexpr int kOut4 = kChannelCount - 1;
  plot_.out4Shown = shown;
  plot_.graph.visible[kOut4] = shown;
  view_.RedrawRoutingDiagram();
  // In channel mode the curve waits for a later show-all redraw, such as EditorHidden's.
  if (plot_.graph.mode == GraphMode::ShowAll) RedrawShowAll();
}

void EditingSession::EditorShown() {
  view_.SetLegendEnabled(false);
  plot_.graph.mode = GraphMode::Channel;
}

void EditingSession::EditorHidden() {
  view_.SetLegendEnabled(true);
  plot_.graph.mode = GraphMode::ShowAll;
  view_.SetGraphCaption(kShowAllCaption);
  RedrawShowAll();
}

void EditingSession::ChooseChannel(int channel) {
  plot_.focusedChannel = channel;
  view_.SetGraphCaption(ChannelNames[channel]);
  ShowBand(BandIndexOf(channel, 0));
}

void EditingSession::ChooseGainPage() {
  plot_.focusedChannel.reset();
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
  RecomputeAfterImage(plot_.graph, curves_, settings());
  RedrawShowAll();
}

void EditingSession::RedrawPlottedChannel() {
  if (const auto channel = plot_.PlottedChannel()) view_.RedrawChannel(*channel);
}

void EditingSession::SetMeasurement(int channel, const Measurement& measurement, std::string file) {
  // The levels at the plot's columns are kept, not the measurement itself.
  plot_.graph.measured[channel] = MeasuredColumnLevels(curves_.Geometry(), measurement);
  plot_.measurementFiles[channel] = std::move(file);
  RedrawMeasured(channel);
}

void EditingSession::ShowFit(int channel, std::vector<double> levels) {
  plot_.graph.fitted[channel] = std::move(levels);
  RedrawMeasured(channel);
}

void EditingSession::ClearMeasurement(int channel) {
  plot_.graph.measured[channel].clear();
  plot_.graph.fitted[channel].clear();
  plot_.measurementFiles[channel].clear();
  RedrawMeasured(channel);
}

void EditingSession::RedrawMeasured(int channel) {
  // An optional without a value equals no channel, so with no channel plotted the show-all picture
  // is drawn.
  if (plot_.PlottedChannel() == channel) {
    view_.RedrawChannel(channel);
  } else {
    RedrawShowAll();
  }
}

void EditingSession::PlaceBand(int band) {
  // The point is placed first because the curve computation is handed the points.
  plot_.graph.points[band] = BandPoint(curves_.Geometry(), settings(), band);
  curves_.ComputeBandCurve(band, settings(), plot_.graph.points);
}

void EditingSession::ShowBand(int band) {
  plot_.graph.selectedBand = band;
  PlaceBand(band);
  // Bands are numbered through all channels, eight to each: band 19 belongs to channel 2.
  view_.RedrawChannel(band / kBandsPerChannel);
}

void EditingSession::RedrawShowAll() { view_.RedrawShowAll(); }

}  // namespace korvel
