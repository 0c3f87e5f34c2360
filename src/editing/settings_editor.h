#pragma once

#include <functional>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "editing/edit_history.h"
#include "model/dsp_settings.h"
#include "model/settings_writer.h"
#include "protocol/message_catalogue.h"

namespace korvel {

enum class ChannelField { Mute, Polarity, Gain, Delay };
enum class LimiterField { Threshold, Attack, Release, Ratio };
enum class CrossoverSide { HighPass, LowPass };

// One band's record, as a band change writes it.
struct BandValues {
  int frequencyIndex;
  int type;
  int peqGainIndex;
  int shelfGainIndex;
  int qIndex;

  // The gain in force: the peaking gain for "PEQ", the shelf gain otherwise.
  int& activeGainIndex();
  bool operator==(const BandValues&) const = default;
};
BandValues BandValuesOf(const DspSettings& settings, int band);

// One side of a channel's crossover.
struct CrossoverValues {
  int frequencyIndex;
  int type;
};
CrossoverValues CrossoverValuesOf(const DspSettings& settings, int channel, CrossoverSide side);

// What a change wrote, for the views that follow it.
struct SettingsChange {
  enum class Part {
    Band,          // index: the band
    Crossover,     // index: the channel; side
    ChannelField,  // index: the channel; field
    Routing,       // index: the output
    Limiter,       // index: the output
    Filters,       // index: the channel, whose bands, crossover and gain were replaced
    Copy,          // a channel copy: the views follow the processor's acknowledgement
    Whole,         // an undo, a redo, a restore: anything may have changed
  };
  explicit SettingsChange(Part part, int index = 0, CrossoverSide side = CrossoverSide::HighPass)
      : part(part), index(index), side(side) {}

  Part part;
  int index;
  CrossoverSide side;
  ChannelField field = ChannelField::Mute;
  // The parameter slots of the groups written, ascending.
  std::vector<int> changedSlots;
};

// The only code that writes the settings. Each typed change writes, hands
// the slots of what it wrote to `send` (a control's edit raises its slot
// even when the value stays, as the processor expects the message), tells
// every listener what changed and records the step of the edit history,
// once: on its own, or, between BeginStep and EndStep (see EditStepScope),
// together with the changes made meanwhile.
class SettingsEditor final : public SettingsWriter {
 public:
  using Send = std::function<void(const std::vector<int>& changedSlots, ChangeOrigin origin)>;
  using Listener = std::function<void(const SettingsChange& change)>;

  // clock: the time that joins the keyboard steps of one slider; without it
  // no two steps join.
  explicit SettingsEditor(DspSettings& settings, const Clock* clock = nullptr, Send send = {});

  const DspSettings& settings() const override { return settings_; }

  // How the slots of a change go out; until set, nothing is sent.
  Send send;
  // Hears every change after it is written and sent.
  void Listen(Listener listener) { listeners_.push_back(std::move(listener)); }
  // Called whenever what Undo and Redo would do changes (for their buttons).
  std::function<void()> onHistoryChanged;

  // --- typed changes ---
  // mergeKey: a step that ends within a second of the last one under the
  // same key joins it (the keyboard steps of one slider).
  void SetBand(int band, const BandValues& values, const std::string& mergeKey = {});
  void SetCrossover(int channel, CrossoverSide side, const CrossoverValues& values);
  void SetChannelField(int channel, ChannelField field, int value,
                       const std::string& mergeKey = {});
  // The program mutes a channel for a while on its own (the other outputs
  // during a measurement) and restores it after: written, sent and told as
  // a control's change, but never a step of the history, not even one open.
  void SetMuteWithoutStep(int channel, bool muted);
  // The stored mixSource of the output.
  void SetRouting(int output, int mixSource);
  void SetLimiter(int output, LimiterField field, int index);
  // The channel's bands, crossover and gain become those of `from`, as one
  // step named after the import; the message of each group that changed is
  // raised. Nothing else of `from` is read.
  void ReplaceChannelFilters(int channel, const DspSettings& from);
  // The processor copies a channel on its own command: the model copies as
  // it does, as one step, and nothing is raised.
  void CopyChannel(CopyKind kind, int source, int destination);
  // The whole settings become these, as one step under the name (a
  // restore, an import), compared field by field: the changed groups go out
  // by the faster route. Nothing while a step is open or nothing differs.
  void ReplaceAll(const DspSettings& settings, std::string name);
  void TakeImage(const DspSettings& image) override;

  // A refresh shows Out 1 .. Out 3 unrouted (0, which their lists cannot
  // show) as "In 1"; Out 4 too after a copy acknowledgement. No step.
  void RoutingOffBecomesIn1(bool includingOut4);

  // --- the edit history ---

  // Opens a step: every change until the matching EndStep is one step
  // (inner pairs join the outer one). name: what the Undo button names it;
  // empty, it is named by what it changed.
  void BeginStep(std::string name = {}, std::string mergeKey = {});
  void EndStep();
  bool stepOpen() const { return openSteps_ > 0; }

  // A gesture that spans events (a point dragged, a slider held) holds its
  // step open from press to release. Whatever needs the history whole (an
  // undo, a redo, a restore, an image, a box that opens) ends it first with
  // `release`, as the lost release would have; the gesture then tells
  // GestureReleased, as on its own release (again: nothing).
  void BeginGesture(std::function<void()> release);
  void GestureReleased();
  void EndGesture();

  // Nothing while a step is open. True when a step was undone or redone:
  // the listeners hear a whole change, then its groups go out.
  bool Undo();
  bool Redo();
  const EditHistory& history() const { return history_; }

  // The whole settings are about to be replaced without an image into the
  // model (a 20-group load): the steps before can no longer be undone.
  void StartNewHistory();
  // The settings as the last step left them when the history last started
  // anew: the ones an image or a group load replaced.
  const DspSettings& replacedSettings() const { return replaced_; }

  // Runs the program's own writing of the views: no step is made of what it
  // changes (a slider pulling its value into range).
  void Refreshing(const std::function<void()>& refresh);

 private:
  // A change was written: its slots go out, the listeners hear it, and it is
  // a step of its own unless one is open.
  void Changed(SettingsChange change, std::vector<int> changedSlots, ChangeOrigin origin,
               const std::string& mergeKey = {});
  void Tell(const SettingsChange& change);
  void Replay(const EditStep& step);
  void HistoryChanged();

  DspSettings& settings_;
  const Clock* clock_;
  EditHistory history_;
  DspSettings replaced_;
  std::vector<Listener> listeners_;
  int openSteps_ = 0;
  std::function<void()> releaseGesture_;
  bool gestureHeld_ = false;
  std::string stepName_;
  std::string stepMergeKey_;
  bool refreshing_ = false;
};

// One step for as long as it lives: an edit made of several (a filter
// reset, a spin) opens one and lets it go when done.
class EditStepScope {
 public:
  explicit EditStepScope(SettingsEditor& editor, std::string name = {}, std::string mergeKey = {})
      : editor_(editor) {
    editor_.BeginStep(std::move(name), std::move(mergeKey));
  }
  ~EditStepScope() { editor_.EndStep(); }
  EditStepScope(const EditStepScope&) = delete;
  EditStepScope& operator=(const EditStepScope&) = delete;

 private:
  SettingsEditor& editor_;
};

}  // namespace korvel
