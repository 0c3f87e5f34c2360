/*
 * Writes edits into one referenced DspSettings and turns them into messages for the changed slots,
 * notices to the listeners and steps of the undo history. The setters store their values first and
 * then go through Changed, which sends and tells in an order set by the origin. Steps nest by a
 * counter, and the history records when the outermost one closes; a gesture is a step held open
 * until its release. Undo, Redo and ReplaceAll end a held gesture first and refuse while another
 * step is open. TakeImage and RoutingOffBecomesIn1 write the settings without sending.
 */
#include "editing/settings_editor.h"

#include <set>
#include <utility>

#include "editing/settings_values.h"
#include "model/value_lists.h"

namespace korvel {

namespace {

constexpr int kOut4 = kOutputCount - 1;

// The slots whose messages carry the values that differ, ascending.
std::vector<int> ChangedSlots(const DspSettings& before, const DspSettings& after) {
  const SettingsValues from = ValuesOf(before);
  const SettingsValues to = ValuesOf(after);
  // Several values can share a slot; the set keeps one entry for each slot and puts them in order.
  std::set<int> slots;
  for (int position = 0; position < kSettingsValueCount; ++position) {
    if (from[position] != to[position]) slots.insert(SlotOfValue(position));
  }
  return {slots.begin(), slots.end()};
}

}  // namespace

// Returns a reference, so callers can write through it. The gain not in force stays stored, and a
// change of type brings it back.
int& BandValues::activeGainIndex() { return type == kPeakingBand ? peqGainIndex : shelfGainIndex; }

BandValues BandValuesOf(const DspSettings& s, int band) {
  return {s.bandFreqIndex[band], s.bandType[band], s.bandPeqGainIndex[band],
          s.bandShelfGainIndex[band], s.bandQIndex[band]};
}

CrossoverValues CrossoverValuesOf(const DspSettings& s, int channel, CrossoverSide side) {
  if (side == CrossoverSide::HighPass) return {s.hpfFreqIndex[channel], s.hpfType[channel]};
  return {s.lpfFreqIndex[channel], s.lpfType[channel]};
}

SettingsEditor::SettingsEditor(DspSettings& settings, const Clock* clock, Send send)
    : send(std::move(send)),
      settings_(settings),
      clock_(clock),
      history_(settings),
      replaced_(settings) {}

void SettingsEditor::SetBand(int band, const BandValues& values, const std::string& mergeKey) {
  settings_.bandFreqIndex[band] = values.frequencyIndex;
  settings_.bandType[band] = values.type;
  settings_.bandPeqGainIndex[band] = values.peqGainIndex;
  settings_.bandShelfGainIndex[band] = values.shelfGainIndex;
  settings_.bandQIndex[band] = values.qIndex;
  Changed(SettingsChange(SettingsChange::Part::Band, band), {BandSlot(band)}, ChangeOrigin::Control,
          mergeKey);
}

void SettingsEditor::SetCrossover(int channel, CrossoverSide side, const CrossoverValues& values) {
  const bool high = side == CrossoverSide::HighPass;
  (high ? settings_.hpfFreqIndex : settings_.lpfFreqIndex)[channel] = values.frequencyIndex;
  (high ? settings_.hpfType : settings_.lpfType)[channel] = values.type;
  // High-pass and low-pass of a channel share one slot, so the side is carried only in the change
  // the listeners get.
  Changed(SettingsChange(SettingsChange::Part::Crossover, channel, side), {CrossoverSlot(channel)},
          ChangeOrigin::Control);
}

void SettingsEditor::SetChannelField(int channel, ChannelField field, int value,
                                     const std::string& mergeKey) {
  switch (field) {
    case ChannelField::Mute:
      settings_.mute[channel] = value;
      break;
    case ChannelField::Polarity:
      settings_.polarity[channel] = value;
      break;
    case ChannelField::Gain:
      settings_.gainIndex[channel] = value;
      break;
    case ChannelField::Delay:
      settings_.SetDelay(channel, value);
      break;
  }
  SettingsChange change(SettingsChange::Part::ChannelField, channel);
  change.field = field;
  Changed(change, {ChannelSettingsSlot(channel)}, ChangeOrigin::Control, mergeKey);
}

void SettingsEditor::SetMuteWithoutStep(int channel, bool muted) {
  // Taken before the write, because Absorb below needs the values from both sides of it.
  // Refreshing only keeps Changed from recording a step; the message and the notice still go out.
  const SettingsValues before = ValuesOf(settings_);
  settings_.mute[channel] = muted ? 1 : 0;
  SettingsChange change(SettingsChange::Part::ChannelField, channel);
  change.field = ChannelField::Mute;
  Refreshing([&] { Changed(change, {ChannelSettingsSlot(channel)}, ChangeOrigin::Control); });
  // The history takes this value as it is, and only it: a step open meanwhile
  // keeps what else it changed.
  history_.Absorb(before, ValuesOf(settings_));
}

void SettingsEditor::SetRouting(int output, int mixSource) {
  settings_.mixSource[output] = mixSource;
  // An output's routing travels in the same slot as its mute, polarity, gain and delay, which is
  // numbered by channel, hence the conversion.
  Changed(SettingsChange(SettingsChange::Part::Routing, output),
          {ChannelSettingsSlot(OutputToChannel(output))}, ChangeOrigin::Control);
}

void SettingsEditor::SetLimiter(int output, LimiterField field, int index) {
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
  Changed(SettingsChange(SettingsChange::Part::Limiter, output), {LimiterSlot(output)},
          ChangeOrigin::Control);
}

void SettingsEditor::ReplaceChannelFilters(int channel, const DspSettings& from) {
  DspSettings next = settings_;
  for (int n = 0; n < kBandsPerChannel; ++n) {
    const int b = BandIndexOf(channel, n);
    next.bandFreqIndex[b] = from.bandFreqIndex[b];
    next.bandType[b] = from.bandType[b];
    next.bandPeqGainIndex[b] = from.bandPeqGainIndex[b];
    next.bandShelfGainIndex[b] = from.bandShelfGainIndex[b];
    next.bandQIndex[b] = from.bandQIndex[b];
  }
  next.hpfFreqIndex[channel] = from.hpfFreqIndex[channel];
  next.hpfType[channel] = from.hpfType[channel];
  next.lpfFreqIndex[channel] = from.lpfFreqIndex[channel];
  next.lpfType[channel] = from.lpfType[channel];
  next.gainIndex[channel] = from.gainIndex[channel];
  const EditStepScope step(*this, "Import into " + std::string(ChannelNames[channel]));
  // Must come before the assignment: afterwards both sides would be equal, the list empty and
  // nothing sent.
  std::vector<int> slots = ChangedSlots(settings_, next);
  settings_ = next;
  Changed(SettingsChange(SettingsChange::Part::Filters, channel), std::move(slots),
          ChangeOrigin::Control);
}

void SettingsEditor::CopyChannel(CopyKind kind, int source, int destination) {
  // Source and destination count within their own group, while ChannelNames lists the inputs
  // first: output 1 is named at kInputCount + 1.
  const int first = kind == CopyKind::Inputs ? 0 : kInputCount;
  const EditStepScope step(*this, "Copy " + std::string(ChannelNames[first + source]) + " to " +
                                      std::string(ChannelNames[first + destination]));
  if (kind == CopyKind::Inputs) {
    settings_.CopyInputChannel(source, destination);
  } else {
    settings_.CopyOutputChannel(source, destination);
  }
  // With no slots listed, Changed sends nothing for the copy and only tells the listeners.
  Changed(SettingsChange(SettingsChange::Part::Copy), {}, ChangeOrigin::Control);
}

void SettingsEditor::ReplaceAll(const DspSettings& settings, std::string name) {
  EndGesture();
  if (openSteps_ > 0) return;
  std::vector<int> slots = ChangedSlots(settings_, settings);
  // Settings with the same values end here, without a message, a notice or a step.
  if (slots.empty()) return;
  const EditStepScope step(*this, std::move(name));
  settings_ = settings;
  Changed(SettingsChange(SettingsChange::Part::Whole), std::move(slots),
          ChangeOrigin::WholeSettings);
}

void SettingsEditor::TakeImage(const DspSettings& image) {
  EndGesture();
  settings_ = image;
  StartNewHistory();
}

void SettingsEditor::StartNewHistory() {
  // Read before Restart, which puts the history on the new settings; the other order would lose
  // the replaced ones.
  replaced_ = history_.Settings();
  history_.Restart(settings_);
  HistoryChanged();
}

void SettingsEditor::RoutingOffBecomesIn1(bool includingOut4) {
  // kOut4 is the last output's index and so also the count of the outputs before it: the loop then
  // stops short of Out 4.
  const int outputs = includingOut4 ? kOutputCount : kOut4;
  for (int output = 0; output < outputs; ++output) {
    if (settings_.mixSource[output] == kUnrouted) settings_.mixSource[output] = kRoutedFromIn1;
  }
}

void SettingsEditor::Changed(SettingsChange change, std::vector<int> changedSlots,
                             ChangeOrigin origin, const std::string& mergeKey) {
  change.changedSlots = std::move(changedSlots);
  // A whole change is shown before it goes out: what the views' refresh
  // raises then is carried by the route the change takes.
  if (origin == ChangeOrigin::WholeSettings) Tell(change);
  if (send && !change.changedSlots.empty()) send(change.changedSlots, origin);
  if (origin == ChangeOrigin::Control) Tell(change);
  // During a refresh the outermost Refreshing settles the history, and inside an open step the
  // closing EndStep does.
  if (refreshing_ || openSteps_ > 0) return;
  // A lone edit is a step of its own: the counter goes from 0 to 1 and back, so EndStep records it
  // at once.
  BeginStep({}, mergeKey);
  EndStep();
}

void SettingsEditor::Tell(const SettingsChange& change) {
  for (const Listener& listener : listeners_) listener(change);
}

void SettingsEditor::BeginStep(std::string name, std::string mergeKey) {
  // Only the outermost step sets the name and merge key; an inner one just raises the counter, say
  // from 1 to 2.
  if (openSteps_++ > 0) return;
  stepName_ = std::move(name);
  stepMergeKey_ = std::move(mergeKey);
}

void SettingsEditor::EndStep() {
  // Testing for 0 first keeps an unmatched call from driving the counter negative. From 2 it drops
  // to 1 and returns; from 1 it drops to 0 and records.
  if (openSteps_ == 0 || --openSteps_ > 0) return;
  const bool recorded = history_.Record(settings_, stepName_, clock_ ? stepMergeKey_ : "",
                                        clock_ ? clock_->Now() : Microseconds{});
  if (recorded) HistoryChanged();
}

void SettingsEditor::BeginGesture(std::function<void()> release) {
  // An earlier gesture still held is closed first, so that its step does not swallow the new one.
  EndGesture();
  BeginStep();
  releaseGesture_ = std::move(release);
  gestureHeld_ = true;
}

void SettingsEditor::GestureReleased() {
  // The flag is cleared before the step ends, so a second call for the same gesture cannot close
  // someone else's step.
  if (!std::exchange(gestureHeld_, false)) return;
  releaseGesture_ = {};
  EndStep();
}

void SettingsEditor::EndGesture() {
  if (!gestureHeld_) return;
  // The gesture's own release, which ends the step through GestureReleased.
  if (const auto release = releaseGesture_) release();
  // Ends the step when the release only dropped its own state, as the point drag's does; otherwise
  // the flag is already false and nothing happens.
  GestureReleased();
}

bool SettingsEditor::Undo() {
  // A drag in progress is closed into its own step first, so the undo starts from a finished
  // history.
  EndGesture();
  if (openSteps_ > 0) return false;
  const EditStep* step = history_.Undo(settings_);
  if (step == nullptr) return false;
  Replay(*step);
  return true;
}

bool SettingsEditor::Redo() {
  EndGesture();
  if (openSteps_ > 0) return false;
  const EditStep* step = history_.Redo(settings_);
  if (step == nullptr) return false;
  Replay(*step);
  return true;
}

void SettingsEditor::Replay(const EditStep& step) {
  SettingsChange change(SettingsChange::Part::Whole);
  change.changedSlots = SlotsOf(step);
  // Goes around Changed, so replaying a step does not record another.
  Tell(change);
  if (send && !change.changedSlots.empty()) send(change.changedSlots, ChangeOrigin::WholeSettings);
  HistoryChanged();
}

void SettingsEditor::Refreshing(const std::function<void()>& refresh) {
  // Keeps the outer state, so an inner refresh leaves the flag set and only the outermost one
  // absorbs.
  const bool nested = std::exchange(refreshing_, true);
  refresh();
  refreshing_ = nested;
  // Inside an open step what the refresh changed belongs to the step.
  if (!nested && openSteps_ == 0) history_.Absorb(settings_);
}

void SettingsEditor::HistoryChanged() {
  if (onHistoryChanged) onHistoryChanged();
}

}  // namespace korvel
