// The fault matrix: each row strikes the link with one fault of the
// processor or its cable at one moment (connecting, idle, sending, or in
// the middle of a preset exchange), and the link must end exactly as its
// failure rules say and in nothing else: its messages (or none) at their
// times, no other message, no wait box or disabled area, no file written,
// no timer left running, and the next connect works. The serial and USB
// rows run on simulated time against the in-process simulated processor;
// the pty case, last, against korvel-sim.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <string>
#include <vector>

#include "clock/qt_clock.h"
#include "model/settings_image.h"
#include "preset_exchanges/preset_exchanges.h"
#include "presets/preset_file.h"
#include "serial/serial_link.h"
#include "support/held_settings.h"
#include "support/korvel_sim_process.h"
#include "support/memory_file_store.h"
#include "support/processor_rig.h"
#include "support/qt_application.h"
#include "support/usb_processor_rig.h"

namespace korvel {
namespace {

enum class Over { Serial, Usb };

class FaultMatrix;

// A message the row must show, and when: after the moment its strike returns.
struct Shown {
  std::string_view text;
  Milliseconds earliest;
  Milliseconds latest;
};

struct FaultRow {
  const char* name;
  Over over;
  // Brings the link to the moment of the fault and strikes; returns the
  // moment the messages' times are measured from.
  std::function<Microseconds(FaultMatrix&)> strike;
  // Every message shown, in order; none: the link stays up.
  std::vector<Shown> shown;
};

class FaultMatrix : public UsbProcessorRig, public ::testing::WithParamInterface<FaultRow> {
 public:
  FaultMatrix() { serial.peer = &peer; }

  // What the rows strike and watch.
  using LinkFixture::clock;
  using LinkFixture::kPoll;
  using LinkFixture::link;
  using LinkFixture::settings;
  using LinkFixture::ui;
  using UsbProcessorRig::bus;
  using UsbProcessorRig::engine;
  using UsbProcessorRig::LastFrameWritten;
  using UsbProcessorRig::reportsDelivered;

  // Clicks connect and waits until the status reply has been shown and the
  // first poll has gone out, over whichever link is in use.
  bool Connect() {
    const std::size_t selections = ui.selections.size();
    link.OnConnectButton();
    return clock.AdvanceUntil([&] { return ui.selections.size() == selections + 2; }, 5s) &&
           clock.AdvanceUntil([&] { return LastSent() == kPoll; }, 1s);
  }

  std::string LastSent() const {
    if (usb.DeviceSelected()) return LastFrameWritten();
    return serial.sent.empty() ? std::string() : serial.sent.back().text;
  }

  // An edit now reaches the processor within a second.
  void ExpectAnEditArrives() {
    const int gain = (engine.settings().gainIndex[3] + 37) % 241;
    settings.gainIndex[3] = gain;
    link.BuildAndRaise(ChannelSettingsSlot(3));
    clock.AdvanceBy(1s);
    EXPECT_EQ(engine.settings().gainIndex[3], gain);
  }

  void Unplug() { bus.Unplug(kProcessorHid.path, {5, "Input/output error"}); }

  // A file of the default settings, or of 20 of them, for the open dialog.
  void OfferPresetFile(std::size_t records) {
    files.files["/presets.txt"] =
        FormatPresetFile(std::vector<std::string>(records, EncodeSettingsImage(DspSettings{})));
    ui.openFileName = "/presets.txt";
  }

  EnginePeer peer{engine};
  MemoryFileStore files;
  PresetExchanges presets{settings, link, clock, ui, files};
};

// Connect deadlines, each followed by the Disconnect action's 50 ms pause
// before the message.
constexpr Milliseconds kFirstDataDeadline = 850ms;
constexpr Milliseconds kImageDeadline = 1550ms;
constexpr Milliseconds kNamesDeadline = 2550ms;
// From the poll's return to "interrupt.": its first poll 500 ms later, 2 s
// unanswered, the Disconnect action's 50 ms pause.
constexpr Milliseconds kPollResumedToInterrupt = 2550ms;

constexpr std::string_view kOvertime = "overtime,please try again.";
constexpr std::string_view kExchangeOvertime = "overtime\xEF\xBC\x8Ctry again.";
constexpr std::string_view kInterrupt = "interrupt.";

// Silent from the moment an exchange starts on a connected link.
Microseconds SilentThen(FaultMatrix& m, const std::function<void()>& exchange) {
  EXPECT_TRUE(m.Connect());
  m.engine.faults().silent = true;
  exchange();
  return m.clock.Now();
}

const FaultRow kRows[] = {
    {"SilenceWhileIdle",
     Over::Serial,
     [](FaultMatrix& m) {
       EXPECT_TRUE(m.Connect());
       m.clock.AdvanceBy(3s);
       m.engine.faults().silent = true;
       return m.clock.Now();
     },
     // The next poll is at most 500 ms away; 2 s after it.
     {{kInterrupt, 2050ms, 2550ms}}},
    {"SilenceDuringTheImage",
     Over::Serial,
     [](FaultMatrix& m) {
       m.engine.faults().cutNextReplyTo = 300;  // of 564 bytes; the rest never comes
       m.link.OnConnectButton();
       m.clock.AdvanceBy(100ms);
       return m.clock.Now();  // the request has just gone out
     },
     {{kOvertime, kImageDeadline, kImageDeadline}}},
    {"SilenceDuringTheNames",
     Over::Serial,
     [](FaultMatrix& m) {
       m.link.OnConnectButton();
       m.clock.AdvanceBy(100ms);                // the image is on its way
       m.engine.faults().cutNextReplyTo = 100;  // the names reply, of 412 bytes
       return m.clock.Now();
     },
     {{kOvertime, kNamesDeadline, kNamesDeadline}}},
    {"SilenceDuringASlotWrite",
     Over::Serial,
     [](FaultMatrix& m) {
       EXPECT_TRUE(m.Connect());
       m.settings.gainIndex[2] = 50;
       m.link.BuildAndRaise(ChannelSettingsSlot(2));
       EXPECT_TRUE(m.clock.AdvanceUntil([&] { return m.link.slotInFlight() != 0; }, 1s));
       m.engine.faults().silent = true;
       return m.clock.Now();
     },
     // Sent 200 ms after the pick, the poll resumes 300 ms later, polls
     // 500 ms after that, and 2 s later gives up.
     {{kInterrupt, 3050ms, 3050ms}}},
    {"GarbageBetweenReplies",
     Over::Serial,
     [](FaultMatrix& m) {
       EXPECT_TRUE(m.Connect());
       const Microseconds from = m.clock.Now();
       for (int i = 0; i < 10; ++i) {
         m.engine.SendGarbage(1 + 97 * i % 700, m.clock.Now());
         m.clock.AdvanceBy(1s);
       }
       return from;
     },
     {}},
    {"AReplyCutShort",
     Over::Serial,
     [](FaultMatrix& m) {
       EXPECT_TRUE(m.Connect());
       m.engine.faults().cutNextReplyTo = 10;  // the next poll reply
       return m.clock.Now();
     },
     {}},
    {"LongPollReplies",
     Over::Serial,
     [](FaultMatrix& m) {
       EXPECT_TRUE(m.Connect());
       m.engine.faults().longPoll = true;
       return m.clock.Now();
     },
     {}},
    {"ShortPollRepliesAfterLongOnes",
     Over::Serial,
     [](FaultMatrix& m) {
       m.engine.faults().longPoll = true;
       EXPECT_TRUE(m.Connect());
       m.clock.AdvanceBy(3s);
       m.engine.faults().longPoll = false;
       return m.clock.Now();
     },
     {}},
    {"UsbRemovedHalfwayThroughTheImage",
     Over::Usb,
     [](FaultMatrix& m) {
       m.link.OnConnectButton();
       m.clock.AdvanceBy(100ms);
       const Microseconds requested = m.clock.Now();
       const int before = m.reportsDelivered;
       EXPECT_TRUE(m.clock.AdvanceUntil([&] { return m.reportsDelivered == before + 5; }, 1s))
           << "five of the image's ten reports";
       m.Unplug();
       return requested;
     },
     // Over USB only a whole frame counts as data, so no data came at all.
     {{kOvertime, kFirstDataDeadline, kFirstDataDeadline}}},
    {"UsbRemovedHalfwayThroughAPollReply",
     Over::Usb,
     [](FaultMatrix& m) {
       m.engine.faults().longPoll = true;  // a header report and a last report
       EXPECT_TRUE(m.Connect());
       const std::size_t written = m.bus.written.size();
       EXPECT_TRUE(m.clock.AdvanceUntil(
           [&] {
             return m.bus.written.size() > written && m.LastFrameWritten() == FaultMatrix::kPoll;
           },
           1s));
       const int before = m.reportsDelivered;
       EXPECT_TRUE(m.clock.AdvanceUntil([&] { return m.reportsDelivered == before + 1; }, 100ms));
       m.Unplug();
       return m.clock.Now();
     },
     // 2 s after the poll, whose reply began some 13 ms before the strike.
     {{kInterrupt, 2000ms, 2050ms}}},
    {"SilenceDuringARecall",
     Over::Serial,
     [](FaultMatrix& m) { return SilentThen(m, [&] { m.presets.OnRecallButton(4); }); },
     // The recall's 10 s from its request 50 ms after the press, then the
     // poll resumes unanswered.
     {{kExchangeOvertime, 10050ms, 10050ms},
      {kInterrupt, 10050ms + kPollResumedToInterrupt, 10050ms + kPollResumedToInterrupt}}},
    {"SilenceDuringAStore",
     Over::Serial,
     [](FaultMatrix& m) { return SilentThen(m, [&] { m.presets.OnStoreButton(6, "Night"); }); },
     // A store has no time limit; the poll resumes after its 500 ms.
     {{kInterrupt, 500ms + kPollResumedToInterrupt, 500ms + kPollResumedToInterrupt}}},
    {"SilenceDuringASingleSave",
     Over::Serial,
     [](FaultMatrix& m) {
       m.ui.saveFileName = "/saved.txt";
       return SilentThen(m, [&] { m.presets.OnSingleStoreButton(); });
     },
     // 10 s for the image, from its request 50 ms after the press.
     {{kExchangeOvertime, 10050ms, 10050ms},
      {kInterrupt, 10050ms + kPollResumedToInterrupt, 10050ms + kPollResumedToInterrupt}}},
    {"SilenceDuringASingleLoad",
     Over::Serial,
     [](FaultMatrix& m) {
       m.OfferPresetFile(1);
       return SilentThen(m, [&] { m.presets.OnSingleLoadButton(); });
     },
     // The upload's 25 ticks of 350 ms from the press.
     {{kInterrupt, 8750ms + kPollResumedToInterrupt, 8750ms + kPollResumedToInterrupt}}},
    {"SilenceDuringAGroupSave",
     Over::Serial,
     [](FaultMatrix& m) {
       m.ui.saveFileName = "/group.txt";
       return SilentThen(m, [&] { m.presets.OnGroupSaveButton(); });
     },
     // 16 s from the collection's start, 50 ms after the press.
     {{kExchangeOvertime, 16050ms, 16050ms},
      {kInterrupt, 16050ms + kPollResumedToInterrupt, 16050ms + kPollResumedToInterrupt}}},
    {"SilenceDuringAGroupLoad",
     Over::Serial,
     [](FaultMatrix& m) {
       m.OfferPresetFile(kGroupRecords);
       return SilentThen(m, [&] { m.presets.OnGroupLoadButton(); });
     },
     // 20 writes a second apart, each with its 50 ms pause, then 1 s and
     // 50 ms around the names request.
     {{kInterrupt, 22050ms + kPollResumedToInterrupt, 22050ms + kPollResumedToInterrupt}}},
};

TEST_P(FaultMatrix, EndsAsTheFailureRulesSayAndTheNextConnectWorks) {
  const FaultRow& row = GetParam();
  if (row.over == Over::Usb) PlugProcessor();
  const Microseconds struck = row.strike(*this);
  clock.AdvanceBy(30s);

  if (row.shown.empty()) {
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.caption, "Connect");
    ExpectAnEditArrives();
    link.OnConnectButton();
    clock.AdvanceBy(1s);
  } else {
    std::vector<std::string> expected;
    for (const Shown& s : row.shown) expected.emplace_back(s.text);
    ASSERT_EQ(ui.messages, expected);
    for (std::size_t k = 0; k < row.shown.size(); ++k) {
      SCOPED_TRACE(row.shown[k].text);
      EXPECT_GE(ui.messageTimes[k] - struck, row.shown[k].earliest);
      EXPECT_LE(ui.messageTimes[k] - struck, row.shown[k].latest);
    }
    EXPECT_EQ(ui.caption, "Disconnect");
  }
  EXPECT_FALSE(link.linkReady());
  EXPECT_FALSE(serial.isOpen());
  EXPECT_FALSE(ui.overlayShown);
  EXPECT_FALSE(ui.progressBoxShown);
  EXPECT_TRUE(ui.AllPanelsEnabled());
  EXPECT_FALSE(presets.busy());
  // No file written: an exchange that failed saves nothing.
  for (const auto& [path, content] : files.files) EXPECT_EQ(path, "/presets.txt");
  // Down and quiet: only the lamp, the port list refresh and the HID scan.
  EXPECT_EQ(clock.RunningTimers(),
            (std::vector<std::string>{"TimerONOFF", "hidScan", "refurbish"}));

  const std::size_t shown = ui.messages.size();
  engine.faults() = {};
  engine.Disconnect();  // as when the host closes the line
  if (row.over == Over::Usb && !usb.DeviceSelected()) PlugProcessor();
  ASSERT_TRUE(Connect());
  EXPECT_EQ(usb.DeviceSelected(), row.over == Over::Usb);
  ExpectAnEditArrives();
  clock.AdvanceBy(5s);
  EXPECT_EQ(ui.messages.size(), shown);
  EXPECT_EQ(ui.caption, "Connect");
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultMatrix, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The pty closed under the program: korvel-sim ends while the link polls
// it, over a real pseudo-terminal at the true pace.
class PtyClosedUnderTheProgram : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication<QCoreApplication>(); }

  bool PumpUntil(const std::function<bool()>& condition, Milliseconds limit) {
    return korvel::PumpUntil(clock_, condition, limit);
  }

  QtClock clock_;
  KorvelSimProcess sim_;
};

TEST_F(PtyClosedUnderTheProgram, InterruptsOnceAndConnectsToTheNextOne) {
  ASSERT_FALSE(sim_.Start({"--fast"}).isEmpty());
  DspSettings settings;
  HeldSettings heldSettings{settings};
  SerialLink serial(clock_);
  RecordingUi ui(clock_);
  LinkController link(heldSettings, clock_, serial, ui);
  const auto connect = [&] {
    ui.selections.clear();
    link.OnConnectButton();
    return PumpUntil([&] { return ui.selections.size() == 2; }, 5s);
  };
  ASSERT_TRUE(connect());

  ASSERT_TRUE(sim_.Kill());
  // About 2.5 s at most (the next poll, then 2 s), on a real clock.
  ASSERT_TRUE(PumpUntil([&] { return !ui.messages.empty(); }, 4s));
  clock_.RunFor(3s);
  EXPECT_EQ(ui.messages, std::vector<std::string>{"interrupt."});
  EXPECT_EQ(ui.caption, "Disconnect");
  EXPECT_FALSE(serial.isOpen());

  // A processor on a new pty: the port list follows within its 2 s refresh.
  const std::string next = sim_.Start({"--fast"}).toStdString();
  ASSERT_FALSE(next.empty());
  ASSERT_TRUE(PumpUntil([&] { return link.ports().names() == std::vector{next}; }, 3s));
  ASSERT_TRUE(connect());
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.caption, "Connect");
}

}  // namespace
}  // namespace korvel
