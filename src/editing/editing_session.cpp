/*
 * Carries out the edits of the DSP settings. An edit writes the model, redraws what depends on it,
 * raises the slot of its message and ends in Edited, where the history compares the settings with
 * those it knew last. That comparison is how a step finds its changes, so the model must be
 * written before Edited or EndStep runs. Undo, Redo and ApplySettings go the other way: they write
 * many values, refresh every view and send the changed slots together. Two members steer all this:
 * openSteps_ gathers edits into one step, and refreshing_ keeps the program's own writes from
 * becoming steps.
 */
#include "editing/editing_session.h"

#include <set>
#include <utility>

#include "eq/measurement_overlay.h"
#include "model/value_lists.h"
#include "protocol/message_catalogue.h"

namespace korvel {

EditingSession::EditingSession(DspSettings& settings, EditingView& view, RaiseSlot raise,
                               const Clock* clock)
    : settings_(settings),
      view_(view),
      raise_(std::move(raise)),
      clock_(clock),
      history_(settings) {}

int EditingSession::ToggleMute(int channel) {
  settings_.mute[channel] = settings_.mute[channel] != 0 ? 0 : 1;
  raise_(ChannelSettingsSlot(channel));
  Edited();
  return settings_.mute[channel];
}

int EditingSession::TogglePolarity(int channel) {
  // Anything but 1 (an image may carry any byte) becomes 1.
  settings_.polarity[channel] = settings_.polarity[channel] == 1 ? 0 : 1;
  raise_(ChannelSettingsSlot(channel));
  Edited();
  return settings_.polarity[channel];
}

// The merge key holds the control and the channel, so moves of "gain 2" join each other but not
// those of "gain 3" or "delay 2".
void EditingSession::SetGain(int channel, int position) {
  settings_.gainIndex[channel] = position;
  RedrawShowAll();
  raise_(ChannelSettingsSlot(channel));
  Edited("gain " + std::to_string(channel));
}

void EditingSession::SetDelay(int channel, int position) {
  settings_.SetDelay(channel, position);
  raise_(ChannelSettingsSlot(channel));
  Edited("delay " + std::to_string(channel));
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
  Edited();
}

void EditingSession::SetRouting(int output, int itemIndex) {
  constexpr int kOut4 = kOutputCount - 1;
  // Out 1 .. Out 3 have no "OFF" item, so their list starts at source 1: item 2 is stored as 3
  // there, but as 2 for Out 4.
  settings_.mixSource[output] = output == kOut4 ? itemIndex : itemIndex + 1;
  view_.RedrawRoutingDiagram();
  raise_(ChannelSettingsSlot(OutputToChannel(output)));
  Edited();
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
  // In channel mode the plot stays as it is; the flag set above takes effect when EditorHidden
  // draws show-all again.
  if (graph_.mode == GraphMode::ShowAll) RedrawShowAll();
}

void EditingSession::EditorShown() {
  view_.SetLegendEnabled(false);
  graph_.mode = GraphMode::Channel;
}

void EditingSession::EditorHidden() {
  view_.SetLegendEnabled(true);
  // Set before the redraw, because the view draws from the graph state.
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
  Edited();
}

void EditingSession::CrossoverChanged(int channel, CrossoverSide side) {
  graph_.selectedCrossoverChannel = channel;
  // Only the side that changed is computed again; the other curve still matches the model.
  if (side == CrossoverSide::HighPass) {
    curves_.ComputeHighPassCurve(channel, settings_);
  } else {
    curves_.ComputeLowPassCurve(channel, settings_);
  }
  view_.RedrawChannel(channel);
  raise_(CrossoverSlot(channel));
  Edited();
}

void EditingSession::RefreshViews(RefreshCause cause) {
  ShowModel(cause == RefreshCause::CopyAcknowledgement);
  // An image replaced the whole settings: no step before it can be undone.
  if (cause == RefreshCause::SettingsImage) StartNewHistory();
}

void EditingSession::ShowModel(bool out4OffBecomesIn1) {
  Refreshing([&] {
    view_.ShowBandsAndCrossovers();
    RecomputeGraph();
    view_.ShowSliders();
    view_.ShowMuteAndPolarity();
    RoutingOffBecomesIn1(out4OffBecomesIn1);
    view_.ShowLimitersAndRouting();
    view_.RedrawRoutingDiagram();
  });
}

void EditingSession::RecomputeGraph() {
  RecomputeAfterImage(graph_, curves_, settings_);
  RedrawShowAll();
}

void EditingSession::RoutingOffBecomesIn1(bool includingOut4) {
  // Out 4 is the last output, so the shorter loop leaves it out: for it 0 is a real list item and
  // must survive an ordinary refresh.
  const int outputs = includingOut4 ? kOutputCount : kOutputCount - 1;
  for (int output = 0; output < outputs; ++output) {
    if (settings_.mixSource[output] == 0) settings_.mixSource[output] = 1;
  }
}

void EditingSession::BeginStep(std::string name, std::string mergeKey) {
  // Only the outermost call sets the name and key. With a step open the count goes from 1 to 2 and
  // the inner name is dropped.
  if (openSteps_++ > 0) return;
  stepName_ = std::move(name);
  stepMergeKey_ = std::move(mergeKey);
}

void EditingSession::EndStep() {
  // An EndStep without a BeginStep does nothing, and an inner one only lowers the count (2 to 1).
  // The step is recorded when the count reaches 0.
  if (openSteps_ == 0 || --openSteps_ > 0) return;
  // Without a clock every step ends at time zero and would fall within the merge window of the
  // last, so the key is emptied to keep them apart.
  const bool recorded = history_.Record(settings_, stepName_, clock_ ? stepMergeKey_ : "",
                                        clock_ ? clock_->Now() : Microseconds{});
  if (recorded) HistoryChanged();
}

void EditingSession::Edited(const std::string& mergeKey) {
  // During a refresh, Absorb takes the change over or an open step keeps it. Inside an open step,
  // the outer EndStep finds it by comparing the settings.
  if (refreshing_ || openSteps_ > 0) return;
  BeginStep({}, mergeKey);
  EndStep();
}

bool EditingSession::Undo() {
  // With a step open the model holds edits not yet recorded; writing old values over them would
  // mix the two in the comparison EndStep makes.
  if (openSteps_ > 0) return false;
  const EditStep* step = history_.Undo(settings_);
  if (step == nullptr) return false;
  Replay(*step);
  return true;
}

bool EditingSession::Redo() {
  if (openSteps_ > 0) return false;
  const EditStep* step = history_.Redo(settings_);
  if (step == nullptr) return false;
  Replay(*step);
  return true;
}

void EditingSession::Replay(const EditStep& step) {
  // The step belongs to the history, so its slots are taken out before any view or callback runs.
  const std::vector<int> slots = SlotsOf(step);
  // False keeps an "OFF" of Out 4 that the step has just brought back.
  ShowModel(false);
  RedrawEditedChannel();
  SendChanges(slots);
  HistoryChanged();
}

void EditingSession::ApplySettings(const DspSettings& settings, std::string name) {
  if (openSteps_ > 0) return;
  const SettingsValues before = ValuesOf(settings_);
  const SettingsValues after = ValuesOf(settings);
  // A set, because several values can share a slot: each slot is sent once, in ascending order.
  std::set<int> slots;
  for (int position = 0; position < kSettingsValueCount; ++position) {
    if (before[position] != after[position]) slots.insert(SlotOfValue(position));
  }
  // Equal settings leave no step, redraw nothing and send nothing.
  if (slots.empty()) return;
  // Opened before the model is written and closed on return, so values that the sliders pull into
  // range during ShowModel belong to this step too.
  const EditStepScope step(*this, std::move(name));
  settings_ = settings;
  ShowModel(false);
  RedrawEditedChannel();
  SendChanges({slots.begin(), slots.end()});
}

void EditingSession::RedrawEditedChannel() {
  if (graph_.mode == GraphMode::Channel && graphFocus_ >= 1 && graphFocus_ <= kChannelCount) {
    view_.RedrawChannel(graphFocus_ - 1);
  }
}

void EditingSession::SendChanges(const std::vector<int>& slots) {
  if (sendChanges) {
    sendChanges(slots);
  } else {
    for (const int slot : slots) raise_(slot);
  }
}

DspSettings EditingSession::StartNewHistory() {
  // Copied first, as Restart makes the current settings the new start.
  DspSettings before = history_.Settings();
  history_.Restart(settings_);
  HistoryChanged();
  return before;
}

// The earlier flag is put back, so a nested refresh does not end the outer one. Only the outermost
// call absorbs; without that, the next edit's step would also contain what the refresh changed.
void EditingSession::Refreshing(const std::function<void()>& refresh) {
  const bool nested = std::exchange(refreshing_, true);
  refresh();
  refreshing_ = nested;
  // Inside an open step what the refresh changed belongs to the step.
  if (!nested && openSteps_ == 0) history_.Absorb(settings_);
}

void EditingSession::HistoryChanged() {
  if (onHistoryChanged) onHistoryChanged();
}

void EditingSession::ReplaceChannelFilters(int channel, const DspSettings& from) {
  const EditStepScope step(*this, "Import into " + std::string(ChannelNames[channel]));
  DspSettings& to = settings_;
  for (int n = 0; n < kBandsPerChannel; ++n) {
    const int b = BandIndexOf(channel, n);
    const auto band = [b](const DspSettings& s) {
      return std::array{s.bandFreqIndex[b], s.bandType[b], s.bandPeqGainIndex[b],
                        s.bandShelfGainIndex[b], s.bandQIndex[b]};
    };
    // An equal band is skipped, so it costs no message and no curve.
    if (band(to) == band(from)) continue;
    to.bandFreqIndex[b] = from.bandFreqIndex[b];
    to.bandType[b] = from.bandType[b];
    to.bandPeqGainIndex[b] = from.bandPeqGainIndex[b];
    to.bandShelfGainIndex[b] = from.bandShelfGainIndex[b];
    to.bandQIndex[b] = from.bandQIndex[b];
    PlaceBand(b);
    raise_(BandSlot(b));
  }
  const auto crossover = [channel](const DspSettings& s) {
    return std::array{s.hpfFreqIndex[channel], s.hpfType[channel], s.lpfFreqIndex[channel],
                      s.lpfType[channel]};
  };
  if (crossover(to) != crossover(from)) {
    to.hpfFreqIndex[channel] = from.hpfFreqIndex[channel];
    to.hpfType[channel] = from.hpfType[channel];
    to.lpfFreqIndex[channel] = from.lpfFreqIndex[channel];
    to.lpfType[channel] = from.lpfType[channel];
    curves_.ComputeHighPassCurve(channel, to);
    curves_.ComputeLowPassCurve(channel, to);
    raise_(CrossoverSlot(channel));
  }
  if (to.gainIndex[channel] != from.gainIndex[channel]) {
    to.gainIndex[channel] = from.gainIndex[channel];
    raise_(ChannelSettingsSlot(channel));
  }
  // The step is still open here, so a value that a slider pulls into range is undone together with
  // the import.
  Refreshing([this] {
    view_.ShowBandsAndCrossovers();
    view_.ShowSliders();
  });
  RedrawMeasured(channel);
}

// A measurement is kept in the graph state and not in the settings, so it raises no slot and makes
// no step.
void EditingSession::SetMeasurement(int channel, const Measurement& measurement, std::string file) {
  graph_.measured[channel] = MeasuredColumnLevels(curves_.Geometry(), measurement);
  measurementFiles_[channel] = std::move(file);
  RedrawMeasured(channel);
}

void EditingSession::ClearMeasurement(int channel) {
  graph_.measured[channel].clear();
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

// The point comes first, because the curve is computed from the points.
void EditingSession::PlaceBand(int band) {
  graph_.points[band] = BandPoint(curves_.Geometry(), settings_, band);
  curves_.ComputeBandCurve(band, settings_, graph_.points);
}

void EditingSession::ShowBand(int band) {
  graph_.selectedBand = band;
  PlaceBand(band);
  // Bands are numbered channel by channel, so the division gives the channel: band
  // kBandsPerChannel is the first band of channel 1.
  view_.RedrawChannel(band / kBandsPerChannel);
}

void EditingSession::RedrawShowAll() { view_.RedrawShowAll(); }

}  // namespace korvel
