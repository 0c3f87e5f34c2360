// The soak: thousands of random edits of every kind the windows offer,
// made faster than the send chain can carry them, against the in-process
// simulated processor on simulated time. Afterwards nothing may be lost:
// the processor holds the program's model field for field (the latest value
// of each parameter arrived) and nothing is left queued.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editing/channel_editing.h"
#include "editing/editing_session.h"
#include "editing/field_editor.h"
#include "editing/filter_reset.h"
#include "editing/point_drag.h"
#include "editing/recording_view.h"
#include "eq/graph_geometry.h"
#include "model/settings_fields.h"
#include "model/value_lists.h"
#include "model/value_tables.h"
#include "support/processor_rig.h"

namespace korvel {
namespace {

constexpr int kEdits = 10'000;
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

class EditSoak : public ProcessorRig {
 protected:
  std::mt19937 random{20261222};
  RecordingView view;
  EditingSession session{settings, view, [this](int slot) { link.BuildAndRaise(slot); }};
  FieldEditor fields{session};
  PointDrag drag{session};
  FilterReset reset{session, clock, {[](bool) {}, [](int) {}}};
  int resets = 0;
  int copies = 0;

  int Pick(int first, int last) { return std::uniform_int_distribution(first, last)(random); }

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

  void EditOnce() {
    const int channel = Pick(0, kShownChannels - 1);
    const int output = Pick(0, kShownOutputs - 1);
    switch (Pick(0, 13)) {
      case 0:
        session.ToggleMute(channel);
        break;
      case 1:
        session.TogglePolarity(channel);
        break;
      case 2:
        session.SetGain(channel, Pick(0, kLastChannelGain));
        break;
      case 3:
        session.SetDelay(channel, Pick(0, IsOutputChannel(channel) ? kMaxOutputDelaySteps
                                                                   : kMaxInputDelaySteps));
        break;
      case 4:
        session.SetLimiter(output, static_cast<LimiterField>(Pick(0, 3)), Pick(0, 5));
        break;
      case 5:
        session.SetRouting(output, Pick(0, 2));
        break;
      case 6: {  // typed into a field and left with Enter or a focus change
        const FieldId field = AnyField();
        fields.FocusEntered(FieldText(settings, field));
        const std::string typed = TypedNumber(field.kind);
        if (Pick(0, 1) == 0) {
          fields.CommitOnEnter(field, typed);
        } else {
          fields.CommitOnFocusExit(field, typed);
        }
        break;
      }
      case 7:  // a spin arrow
        fields.Spin(AnyField(), Pick(0, 1) == 0 ? -1 : 1);
        break;
      case 8:
        SetBandType(session, BandIndexOf(channel, Pick(0, kBandsPerChannel - 1)),
                    Pick(0, kLastBandType));
        break;
      case 9:
        SetCrossoverType(session, channel,
                         Pick(0, 1) == 0 ? CrossoverSide::HighPass : CrossoverSide::LowPass,
                         Pick(0, kLastCrossoverType));
        break;
      case 10: {  // a point dragged on the plot in a few moves
        session.ChooseChannel(channel);
        const GraphPoint point = session.graph().points[BandIndexOf(channel, Pick(0, 7))];
        if (drag.Press(point.x, point.y)) {
          for (int move = Pick(1, 5); move > 0; --move) {
            drag.Move(Pick(0, kGraphGeometry.width - 1), Pick(0, kGraphGeometry.height - 1));
          }
        }
        drag.Release();
        break;
      }
      case 11:  // a channel's filter reset, rarely: its box covers the windows for 6 s
        if (Pick(0, 40) != 0) break;
        reset.Start(channel);
        ASSERT_TRUE(clock.AdvanceUntil([&] { return !reset.running(); }, 10s));
        ++resets;
        break;
      case 12:
        session.ChooseChannel(channel);
        break;
      case 13:  // a channel copy, once what is queued has gone out (see below)
        if (Pick(0, 20) != 0) break;
        Copy(output);
        break;
    }
  }

  // The copy message has the highest send slot, so edits raised after a
  // copy go out before it: the processor then copies newer source values
  // than the model did, and overwrites newer destination values. Until the
  // send chain keeps a copy's order, the soak copies only with nothing
  // queued and edits again once the copy has gone out.
  void Copy(int output) {
    ASSERT_TRUE(SendQueueDrained(60s));  // every slot raised: 34 s
    const int destination = (output + Pick(1, kShownOutputs - 1)) % kShownOutputs;
    if (Pick(0, 1) == 0) {
      settings.CopyInputChannel(0, 1);
      link.SendCopyCommand(CopyKind::Inputs, 0, 1);
    } else {
      settings.CopyOutputChannel(output, destination);
      link.SendCopyCommand(CopyKind::Outputs, output, destination);
    }
    ASSERT_TRUE(SendQueueDrained(2s));
    ++copies;
  }

  bool NothingQueued() const {
    if (link.slotInFlight() != 0) return false;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      if (link.sendQueue().IsRaised(slot)) return false;
    }
    return true;
  }
  bool SendQueueDrained(Microseconds limit) {
    return clock.AdvanceUntil([&] { return NothingQueued(); }, limit);
  }
};

TEST_F(EditSoak, EveryEditReachesTheProcessorAndNothingIsLeftQueued) {
  ASSERT_TRUE(ConnectToProcessor());
  session.EditorShown();
  for (int edit = 0; edit < kEdits; ++edit) {
    EditOnce();
    if (HasFatalFailure()) return;
    // Faster than the send chain's two messages a second, often much faster.
    clock.AdvanceBy(Milliseconds(Pick(0, 3) == 0 ? Pick(0, 600) : Pick(0, 40)));
  }
  ASSERT_TRUE(SendQueueDrained(120s));
  clock.AdvanceBy(1s);

  EXPECT_EQ(Differences(settings, engine.settings()), std::vector<std::string>{});
  EXPECT_TRUE(NothingQueued());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.caption, "Connect");
  EXPECT_GT(resets, 0);
  EXPECT_GT(copies, 0);
}

}  // namespace
}  // namespace korvel
