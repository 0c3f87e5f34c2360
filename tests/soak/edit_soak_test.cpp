// The soak: thousands of random edits of every kind the windows offer,
// undos and redos among them,
// made faster than the send chain can carry them and mixed with preset
// recalls and stores, against the in-process simulated processor on
// simulated time. Afterwards nothing may be lost:
// the processor holds the program's model field for field (the latest value
// of each parameter arrived) and nothing is left queued.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "clock/qt_clock.h"
#include "editing/channel_editing.h"
#include "editing/editing_session.h"
#include "editing/field_editor.h"
#include "editing/filter_reset.h"
#include "editing/point_drag.h"
#include "editing/recording_view.h"
#include "eq/graph/graph_geometry.h"
#include "model/settings_fields.h"
#include "model/value_lists.h"
#include "model/value_tables.h"
#include "preset_exchanges/preset_exchanges.h"
#include "serial/serial_link.h"
#include "support/each_slot.h"
#include "support/held_settings.h"
#include "support/korvel_sim_process.h"
#include "support/memory_file_store.h"
#include "support/processor_rig.h"
#include "support/qt_application.h"
#include "ui/window_texts.h"

namespace korvel {
namespace {

constexpr int kEdits = 10'000;
constexpr int kEditsOverAPty = 60;
// The channels the windows offer: In 1, In 2, Out 1 .. Out 3.
constexpr int kShownChannels = 5;
constexpr int kShownOutputs = 3;

// Every field in which the two settings differ, as "name[index] a != b".
std::vector<std::string> Differences(const DspSettings& program, const DspSettings& processor) {
  std::vector<std::vector<int>> theirs;
  ForEachSettingsField(processor, [&](std::string_view, auto values, int) {
    theirs.emplace_back(values.begin(), values.end());
  });
  std::vector<std::string> differences;
  std::size_t field = 0;
  ForEachSettingsField(program, [&](std::string_view name, auto values, int) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (values[i] == theirs[field][i]) continue;
      differences.push_back(std::string(name) + "[" + std::to_string(i) + "] " +
                            std::to_string(values[i]) + " != " + std::to_string(theirs[field][i]));
    }
    ++field;
  });
  return differences;
}

// Random edits of every kind the windows offer, made through the editing
// operations on the link's model; the same for every clock (the seed fixes
// the edits, not their timing).
class RandomEdits {
 public:
  // Runs the clock until the condition holds or the limit has passed.
  using AdvanceUntil = std::function<bool(const std::function<bool()>&, Microseconds)>;

  RandomEdits(DspSettings& settings, LinkController& link, PresetExchanges& presets, Clock& clock,
              AdvanceUntil advance)
      : settings_(settings),
        link_(link),
        presets_(presets),
        advance_(std::move(advance)),
        clock_(clock),
        reset_(session_, clock, {[](bool) {}, [](int) {}}) {
    session_.EditorShown();
  }

  int resets = 0;
  int copies = 0;
  int recalls = 0;
  int stores = 0;
  int undos = 0;
  int redos = 0;

  int Pick(int first, int last) { return std::uniform_int_distribution(first, last)(random_); }

  // One edit; false if the link did not carry what it had to meanwhile.
  bool Once() {
    const int channel = Pick(0, kShownChannels - 1);
    const int output = Pick(0, kShownOutputs - 1);
    switch (Pick(0, 19)) {
      case 0:
        session_.ToggleMute(channel);
        break;
      case 1:
        session_.TogglePolarity(channel);
        break;
      case 2:
        session_.SetGain(channel, Pick(0, kLastChannelGain));
        break;
      case 3:
        session_.SetDelay(channel, Pick(0, IsOutputChannel(channel) ? kMaxOutputDelaySteps
                                                                    : kMaxInputDelaySteps));
        break;
      case 4:
        session_.SetLimiter(output, static_cast<LimiterField>(Pick(0, 3)), Pick(0, 5));
        break;
      case 5:
        session_.SetRouting(output, Pick(0, 2));
        break;
      case 6: {  // typed into a field and left with Enter or a focus change
        const FieldId field = AnyField();
        fields_.FocusEntered(FieldText(settings_, field));
        const std::string typed = TypedNumber(field.kind);
        if (Pick(0, 1) == 0) {
          fields_.CommitOnEnter(field, typed);
        } else {
          fields_.CommitOnFocusExit(field, typed);
        }
        break;
      }
      case 7:  // a spin arrow
        fields_.Spin(AnyField(), Pick(0, 1) == 0 ? -1 : 1);
        break;
      case 8:
        SetBandType(session_, BandIndexOf(channel, Pick(0, kBandsPerChannel - 1)),
                    Pick(0, kLastBandType));
        break;
      case 9:
        SetCrossoverType(session_, channel,
                         Pick(0, 1) == 0 ? CrossoverSide::HighPass : CrossoverSide::LowPass,
                         Pick(0, kLastCrossoverType));
        break;
      case 10: {  // a point dragged on the plot in a few moves
        session_.ChooseChannel(channel);
        const GraphPoint point = session_.graph().points[BandIndexOf(channel, Pick(0, 7))];
        if (drag_.Press(point.x, point.y)) {
          for (int move = Pick(1, 5); move > 0; --move) {
            drag_.Move(Pick(0, kGraphGeometry.width - 1), Pick(0, kGraphGeometry.height - 1));
          }
        }
        drag_.Release();
        break;
      }
      case 11:  // a channel's filter reset, rarely: its box covers the windows for 6 s
        if (Pick(0, 40) != 0) break;
        reset_.Start(channel);
        ++resets;
        return advance_([&] { return !reset_.running(); }, 10s);
      case 12:
        session_.ChooseChannel(channel);
        break;
      case 13:
        if (Pick(0, 20) != 0) break;
        return Copy(output);
      case 14:  // a preset recalled: its image replaces the model and what is queued
        if (Pick(0, 20) != 0) break;
        presets_.OnRecallButton(Pick(0, kPresetSlotCount - 1));
        ++recalls;
        if (!advance_([&] { return !presets_.busy(); }, 12s)) return false;
        editor_.StartNewHistory();  // as the windows do when an image arrives
        return true;
      case 15:  // the processor's current settings stored in a slot under a new name
        if (Pick(0, 20) != 0) break;
        presets_.OnStoreButton(Pick(0, kPresetSlotCount - 1), "Soak " + std::to_string(stores));
        ++stores;
        break;
      case 16:
      case 17:
        undos += session_.Undo() ? 1 : 0;
        break;
      case 18:
      case 19:
        redos += session_.Redo() ? 1 : 0;
        break;
    }
    return true;
  }

  bool NothingQueued() const { return link_.Idle(); }
  bool SendQueueDrained(Microseconds limit) {
    return advance_([&] { return NothingQueued(); }, limit);
  }

 private:
  // A number as a person might type it into a field: in range or not, with
  // or without a fraction.
  std::string TypedNumber(NumericField kind) {
    switch (kind) {
      case NumericField::BandGain:
        return std::to_string(Pick(-300, 300) / 10.0);
      case NumericField::BandQ:
        return std::to_string(Pick(1, 400) / 10.0);
      default:
        return std::to_string(Pick(5, 30000));
    }
  }

  FieldId AnyField() {
    const auto kind = static_cast<NumericField>(Pick(0, 4));
    const int channel = Pick(0, kShownChannels - 1);
    if (!IsBandField(kind)) return {kind, channel};
    return {kind, BandIndexOf(channel, Pick(0, kBandsPerChannel - 1))};
  }

  // The copy message has the highest send slot, so edits raised after a
  // copy go out before it: the processor then copies newer source values
  // than the model did, and overwrites newer destination values. Until the
  // send chain keeps a copy's order, copies wait for an empty queue, and
  // the next edit for the copy to have gone out.
  bool Copy(int output) {
    if (!SendQueueDrained(60s)) return false;  // every slot raised: 34 s
    const int destination = (output + Pick(1, kShownOutputs - 1)) % kShownOutputs;
    const EditStepScope step(editor_, "copy");
    if (Pick(0, 1) == 0) {
      settings_.CopyInputChannel(0, 1);
      link_.SendCopyCommand(CopyKind::Inputs, 0, 1);
    } else {
      settings_.CopyOutputChannel(output, destination);
      link_.SendCopyCommand(CopyKind::Outputs, output, destination);
    }
    ++copies;
    return SendQueueDrained(2s);
  }

  DspSettings& settings_;
  LinkController& link_;
  PresetExchanges& presets_;
  AdvanceUntil advance_;
  Clock& clock_;
  std::mt19937 random_{20261222};
  RecordingView view_;
  SettingsEditor editor_{settings_, &clock_,
                         EachSlot([this](int slot) { link_.BuildAndRaise(slot); })};
  EditingSession session_{editor_, view_};
  FieldEditor fields_{session_};
  PointDrag drag_{session_};
  FilterReset reset_;
};

// Each store's acknowledgement was shown, and nothing else.
void ExpectOnlyStoreMessages(const RecordingUi& ui, int stores) {
  EXPECT_EQ(ui.messages,
            std::vector<std::string>(stores, std::string(EnglishText(WindowText::Stored))));
}

class EditSoak : public ProcessorRig {
 protected:
  MemoryFileStore files;
  PresetExchanges presets{settings, link, clock, ui, files};
  RandomEdits edits{settings, link, presets, clock,
                    [this](const auto& condition, Microseconds limit) {
                      return clock.AdvanceUntil(condition, limit);
                    }};
};

TEST_F(EditSoak, EveryEditReachesTheProcessorAndNothingIsLeftQueued) {
  ASSERT_TRUE(ConnectToProcessor());
  for (int edit = 0; edit < kEdits; ++edit) {
    ASSERT_TRUE(edits.Once()) << "edit " << edit;
    // Faster than the send chain's two messages a second, often much faster.
    clock.AdvanceBy(Milliseconds(edits.Pick(0, 3) == 0 ? edits.Pick(0, 600) : edits.Pick(0, 40)));
  }
  ASSERT_TRUE(edits.SendQueueDrained(120s));
  clock.AdvanceBy(1s);

  EXPECT_EQ(Differences(settings, engine.settings()), std::vector<std::string>{});
  for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
    EXPECT_EQ(link.presetNames()[slot - 1], sim::PresetNameText(engine.preset(slot).name));
  }
  EXPECT_TRUE(edits.NothingQueued());
  ExpectOnlyStoreMessages(ui, edits.stores);
  EXPECT_EQ(ui.caption, "Connect");
  EXPECT_GT(edits.resets, 0);
  EXPECT_GT(edits.copies, 0);
  EXPECT_GT(edits.recalls, 0);
  EXPECT_GT(edits.stores, 0);
  EXPECT_GT(edits.undos, 0);
  EXPECT_GT(edits.redos, 0);
}

// The same over a real pty against korvel-sim at its fast pace, with fewer
// edits (the send chain's pace is real now); what the processor holds is
// read back by a second connect.
TEST(EditSoakOverAPty, EveryEditReachesKorvelSim) {
  EnsureQtApplication<QCoreApplication>();
  KorvelSimProcess sim;
  ASSERT_FALSE(sim.Start({"--fast"}).isEmpty());
  QtClock clock;
  const auto pumpUntil = [&](const std::function<bool()>& condition, Microseconds limit) {
    return PumpUntil(clock, condition, std::chrono::duration_cast<Milliseconds>(limit));
  };
  DspSettings settings;
  SerialLink serial(clock);
  RecordingUi ui(clock);
  HeldSettings heldSettings(settings);
  LinkController link(heldSettings, clock, serial, ui);
  link.OnConnectButton();
  ASSERT_TRUE(pumpUntil([&] { return ui.selections.size() == 2; }, 5s));

  MemoryFileStore files;
  PresetExchanges presets(settings, link, clock, ui, files);
  RandomEdits edits(settings, link, presets, clock, pumpUntil);
  for (int edit = 0; edit < kEditsOverAPty; ++edit) {
    ASSERT_TRUE(edits.Once()) << "edit " << edit;
    clock.RunFor(Milliseconds(edits.Pick(0, 40)));
  }
  ASSERT_TRUE(edits.SendQueueDrained(60s));
  clock.RunFor(500ms);
  ExpectOnlyStoreMessages(ui, edits.stores);
  link.OnConnectButton();

  DspSettings readBack;
  HeldSettings heldReadBack(readBack);
  RecordingUi ui2(clock);
  LinkController link2(heldReadBack, clock, serial, ui2);
  link2.OnConnectButton();
  ASSERT_TRUE(pumpUntil([&] { return ui2.selections.size() == 2; }, 5s));
  EXPECT_EQ(Differences(settings, readBack), std::vector<std::string>{});
  EXPECT_TRUE(ui2.messages.empty());
}

}  // namespace
}  // namespace korvel
