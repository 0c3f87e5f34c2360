/*
 * Saves and loads preset files, single and group, through the exchange buttons, with files and
 * dialogs held in memory by the rig. A save with a processor connected collects images over the
 * link and then asks for a file name; a load checks the whole file first and then writes each
 * image as a header frame and a payload frame. Without a processor, the single buttons work on the
 * model alone. Tests mark the count of sent frames before a press and judge only what follows.
 * Sizes recur throughout: an image is 564 bytes, or 1128 hexadecimal digits, and its line in a
 * file is 1130 characters with the line end.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "presets/preset_file.h"
#include "support/preset_rig.h"

namespace korvel {
namespace {

constexpr std::string_view kOvertime = "overtime\xEF\xBC\x8Ctry again.";
constexpr std::string_view kDamaged = "File damaged.";

// Exclusive-or of bytes 3..561: the checksum the processor sends.
std::uint8_t FrameChecksum(std::string_view imageText) {
  // The text must be valid hexadecimal of at least 562 bytes, as the result is used without a
  // check.
  const Bytes bytes = *BytesFromHexText(imageText);
  std::uint8_t x = 0;
  // The sum stops before byte 562, where the checksum itself stands, at digits 1124 and 1125. Byte
  // 563 is the closing AA.
  for (std::size_t i = 3; i < 562; ++i) x ^= bytes[i];
  return x;
}

// Distinct settings for stored slot n.
DspSettings SlotSettings(int n) {
  // Two fields far apart both depend on n, so a mix-up of slots or a shifted image shows when
  // settings are compared.
  DspSettings s;
  s.gainIndex[0] = n;
  s.bandQIndex[47] = 100 + n;
  return s;
}

std::string GroupFile() {
  std::vector<std::string> records;
  for (int n = 1; n <= 20; ++n) records.push_back(ImageReplyText(SlotSettings(n), n));
  // Record 7, characters 1045 to 1048 counted from 1, which are bytes 522 and 523 counted from 0.
  // The group load test compares payload bytes, so it notices if a load decodes and encodes the
  // records again instead of passing them on.
  records[6].replace(1045 - 1, 4, "C0DE");  // reserved bytes travel as they stand
  return FormatPresetFile(records);
}

class PresetFilesTest : public PresetRig {
 protected:
  // The frames of image writes from the given write on: header, then payload.
  std::vector<std::string> WritesFrom(std::size_t first) const {
    std::vector<std::string> writes;
    for (const std::string& text : ExchangeFramesFrom(first)) {
      // A header frame is known by A1 in its fifth byte. A payload frame carries no such mark and
      // is known by its length: 552 bytes of settings, the checksum and AA make 554 bytes, or 1108
      // digits.
      if (text.substr(8, 2) == "A1" || text.size() == 2 * 554) writes.push_back(text);
    }
    return writes;
  }
};

TEST_F(PresetFilesTest, SingleSaveWithAProcessorWritesItsImageAsReceived) {
  ASSERT_TRUE(ConnectAndSettle());
  const DspSettings model = settings;
  // Model and processor now differ, so the comparisons at the end can tell which of the two was
  // saved.
  engine.settings().gainIndex[4] = 99;  // changed on the processor only
  ui.saveFileName = "current";
  const Microseconds pressed = clock.Now();
  const std::size_t first = serial.sent.size();
  presets.OnSingleStoreButton();
  ASSERT_TRUE(clock.AdvanceUntil([&] { return !ui.dialogs.empty(); }, 2s));
  EXPECT_EQ(ExchangeFramesFrom(first),
            std::vector<std::string>{std::string(kCurrentSettingsRequest)});
  EXPECT_EQ(ui.dialogs[0].kind, "save");
  EXPECT_EQ(ui.dialogs[0].defaultName, "CurData Name");
  EXPECT_EQ(ui.dialogs[0].filterLabel, "Current Data");

  const std::string& file = files.files.at("current");
  // 564 bytes as two digits each, then CR and LF: 1128 + 2.
  ASSERT_EQ(file.size(), 1130u);
  EXPECT_EQ(file.substr(1128), "\r\n");
  const std::string line = file.substr(0, 1128);
  EXPECT_EQ(line.substr(12, 2), "28");
  // Unlike a file saved from the model, this one keeps the checksum the processor sent.
  EXPECT_EQ(*HexToInt(line.substr(1124, 2)), FrameChecksum(line));
  DspSettings saved;
  DecodeAndLimitSettingsImage(line, saved);
  EXPECT_EQ(saved, engine.settings());
  EXPECT_EQ(settings, model) << "the model is not touched";
  EXPECT_TRUE(PollsAfter(clock.Now()));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PresetFilesTest, SingleSaveGivesUpAfter10sWithoutTheImage) {
  ASSERT_TRUE(ConnectAndSettle());
  engine.faults().unanswered.set(static_cast<std::size_t>(sim::RequestKind::CurrentSettings));
  presets.OnSingleStoreButton();
  clock.AdvanceBy(50ms);
  // The time-out counts from this frame, not from the press before it.
  const Microseconds requested = serial.sent.back().time;
  EXPECT_EQ(serial.sent.back().text, kCurrentSettingsRequest);
  clock.AdvanceTo(requested + 10s);
  ASSERT_EQ(ui.messages, std::vector<std::string>{std::string(kOvertime)});
  EXPECT_EQ(ui.messageTimes[0], requested + 10s);
  // The save dialog comes only after the image, so a time-out must leave no dialog and no file.
  EXPECT_TRUE(ui.dialogs.empty());
  EXPECT_TRUE(PollsAfter(requested + 10s));
  EXPECT_TRUE(files.files.empty());
}

TEST_F(PresetFilesTest, SingleSaveWithoutAProcessorWritesTheModel) {
  settings.gainIndex[1] = 7;
  settings.SetDelay(3, 8191);
  // No file name is set yet, which stands for a dialog closed without a choice.
  presets.OnSingleStoreButton();  // cancelled
  EXPECT_TRUE(files.files.empty());
  ui.saveFileName = "model";
  presets.OnSingleStoreButton();
  EXPECT_EQ(files.files.at("model"), EncodeSettingsImage(settings) + "\r\n");
  // A file made from the model has 00 in the place of the checksum. Such files still load, so the
  // pair in the file cannot be what decides whether it is damaged.
  EXPECT_TRUE(files.files.at("model").ends_with("00AA\r\n"));
  EXPECT_TRUE(serial.sent.empty());

  // A file that cannot be written is said so, and what was there stays.
  files.files["kept"] = "old";
  files.unwritable.insert("kept");
  ui.saveFileName = "kept";
  presets.OnSingleStoreButton();
  EXPECT_EQ(files.files.at("kept"), "old");
  EXPECT_EQ(ui.messages, std::vector<std::string>{"The file was not saved: No space left on "
                                                  "device. A file already there is unchanged."});
}

TEST_F(PresetFilesTest, SingleLoadWithAProcessorWritesItInTwoPieces) {
  DspSettings loaded;
  loaded.gainIndex[5] = 33;
  loaded.lpfType[2] = 4;
  // Lower-case digits over three lines load like one upper-case line.
  std::string text = EncodeSettingsImage(loaded);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The second argument of substr is a count, so the lines hold digits 0 to 299, 300 to 899 and
  // 900 to 1127, with two kinds of line end.
  files.files["one"] =
      text.substr(0, 300) + "\r\n" + text.substr(300, 600) + "\n" + text.substr(900);
  ui.openFileName = "one";

  ASSERT_TRUE(ConnectAndSettle());
  const int refreshes = ui.refreshes;
  const Microseconds pressed = clock.Now();
  const std::size_t first = serial.sent.size();
  presets.OnSingleLoadButton();
  clock.AdvanceBy(100ms);
  EXPECT_EQ(ui.dialogs.back().filterLabel, "Cur_data");
  EXPECT_TRUE(ui.progressBoxShown);
  // The model and the display change while the box is still shown; they do not wait for the busy
  // time to end.
  EXPECT_EQ(settings, loaded);
  EXPECT_EQ(ui.refreshes, refreshes + 1);

  const auto writes = WritesFrom(first);
  ASSERT_EQ(writes.size(), 2u);
  // 00 and 28 mark the current settings, where a stored slot has its number and 29. The last two
  // bytes, 0228, are 552, the length of the payload that follows.
  EXPECT_EQ(writes[0], "A5A5A500A10028000228");
  EXPECT_EQ(serial.sent.back().time, pressed + 100ms);
  EXPECT_TRUE(writes[1].ends_with("AA"));
  // The file holds 00 for its checksum, so the right one must have been worked out when the
  // payload was sent.
  EXPECT_EQ(engine.settings(), loaded) << "the processor took it, checksum and all";

  // 8.75 s of busy display, without a poll.
  clock.AdvanceTo(pressed + 8749ms);
  EXPECT_TRUE(ui.progressBoxShown);
  EXPECT_FALSE(ui.panelEnabled[Panel::Routing]);
  EXPECT_EQ(serial.sent.size() - first, 2u);
  clock.AdvanceTo(pressed + 8750ms);
  EXPECT_FALSE(ui.progressBoxShown);
  EXPECT_TRUE(ui.AllPanelsEnabled());
  EXPECT_EQ(ui.progressPercents.back(), 100);
  // A first value and 25 more; spread over 8750 ms, that is 350 ms a step on average.
  EXPECT_EQ(ui.progressPercents.size(), 26u);
  EXPECT_TRUE(PollsAfter(clock.Now()));
}

TEST_F(PresetFilesTest, SingleLoadWithoutAProcessorChangesOnlyTheModel) {
  DspSettings loaded;
  loaded.mute[3] = 1;
  files.files["one"] = EncodeSettingsImage(loaded) + "\r\n";
  ui.openFileName = "one";
  presets.OnSingleLoadButton();
  EXPECT_EQ(settings, loaded);
  EXPECT_EQ(ui.refreshes, 1);
  // Loading from a file must not make the link look connected, and the second that follows shows
  // that nothing is sent later either.
  EXPECT_FALSE(link.linkReady());
  clock.AdvanceBy(1s);
  EXPECT_TRUE(serial.sent.empty());
}

TEST_F(PresetFilesTest, DamagedFilesAreRefusedBeforeAnythingIsSent) {
  const std::string image = EncodeSettingsImage(SlotSettings(1));
  std::string group = GroupFile();
  std::string badGroup = group;
  // Six sound records come before this one. A load that checked each record just before writing it
  // would already have overwritten six slots.
  badGroup[6 * 1130 + 200] = 'G';  // record 7
  struct Case {
    const char* name;
    bool groupLoad;
    std::optional<std::string> content;  // nullopt: no such file
    std::string message;
  } cases[] = {
      {"empty", false, "", std::string(kDamaged)},
      {"1129 characters", false, image + " \r\n", std::string(kDamaged)},
      {"a pair not hexadecimal", false, "X" + image.substr(1), std::string(kDamaged)},
      {"a group file", false, group, std::string(kDamaged)},
      {"larger than any preset file", false, group + "\r\n", std::string(kDamaged)},
      {"missing", false, std::nullopt, "The file could not be read: No such file or directory"},
      {"G in the 7th record", true, badGroup, std::string(kDamaged)},
      {"a single file", true, image + "\r\n", std::string(kDamaged)},
      {"a record short", true, group.substr(1130), std::string(kDamaged)},
  };
  // The file holds SlotSettings(7) for this slot and the engine SlotSettings(70), so a write that
  // slipped through would show at the end.
  engine.SetPreset(7, SlotSettings(70), "Seven");
  ASSERT_TRUE(ConnectAndSettle());
  const DspSettings model = settings;
  const DspSettings current = engine.settings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    // The file of the case before is removed, or the "missing" case would find it.
    files.files.erase("bad");
    if (c.content) files.files["bad"] = *c.content;
    ui.openFileName = "bad";
    const Microseconds pressed = clock.Now();
    const std::size_t first = serial.sent.size();
    c.groupLoad ? presets.OnGroupLoadButton() : presets.OnSingleLoadButton();
    // The message is there without the clock being advanced: a file is judged within the button
    // call.
    EXPECT_EQ(ui.messages, std::vector<std::string>{c.message});
    EXPECT_FALSE(ui.progressBoxShown);
    EXPECT_TRUE(PollsAfter(pressed));
    // Waits well past the first delays of a load, so that a frame sent late would be caught too.
    clock.AdvanceBy(1500ms);
    EXPECT_TRUE(ExchangeFramesFrom(first).empty());
  }
  EXPECT_EQ(settings, model);
  EXPECT_EQ(engine.settings(), current);
  EXPECT_EQ(engine.PresetSettings(7), SlotSettings(70));
  EXPECT_EQ(ui.caption, "Connect");
}

TEST_F(PresetFilesTest, FilesLoadWhereverTheirLinesBreak) {
  // Lines are joined before the text is judged, so the breaks another tool
  // put in (or an editor left) change nothing.
  const auto rewrapped = [](std::string_view text, std::size_t width, std::string_view end) {
    std::string file;
    for (std::size_t at = 0; at < text.size(); at += width) {
      file += std::string(text.substr(at, width)) + std::string(end);
    }
    return file;
  };
  const std::string groupText = JoinPresetLines(GroupFile());
  const std::string image = EncodeSettingsImage(SlotSettings(9));
  const struct {
    const char* name;
    bool groupLoad;
    std::string content;
  } cases[] = {
      {"group, an empty line at the end", true, GroupFile() + "\r\n"},
      {"group, 64 characters a line", true, rewrapped(groupText, 64, "\r\n")},
      {"group, a pair a line", true, rewrapped(groupText, 2, "\n")},
      {"single, a pair a line", false, rewrapped(image, 2, "\r\n")},
  };
  ASSERT_TRUE(ConnectAndSettle());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    files.files["wrapped"] = c.content;
    ui.openFileName = "wrapped";
    const std::size_t first = serial.sent.size();
    c.groupLoad ? presets.OnGroupLoadButton() : presets.OnSingleLoadButton();
    ASSERT_TRUE(clock.AdvanceUntil([&] { return !presets.busy(); }, 25s));
    EXPECT_TRUE(ui.messages.empty());
    // A header and a payload for each image: 20 times 2 for a group, 2 for a single file.
    EXPECT_EQ(WritesFrom(first).size(), c.groupLoad ? 40u : 2u);
    ASSERT_TRUE(SettleAfterPoll());
  }
}

TEST_F(PresetFilesTest, GroupSaveCollectsTheTwentySlotsAsReceived) {
  for (int n = 1; n <= 20; ++n) engine.SetPreset(n, SlotSettings(n), "");
  ASSERT_TRUE(ConnectAndSettle());
  ui.saveFileName = "group";
  const Microseconds pressed = clock.Now();
  const std::size_t first = serial.sent.size();
  presets.OnGroupSaveButton();
  clock.AdvanceBy(50ms);
  EXPECT_TRUE(ui.progressBoxShown);
  // By now, 3050 ms after the press, four of the twenty requests have gone out, so the two presses
  // below come in the middle of the collection.
  clock.AdvanceBy(3s);
  // One exchange at a time.
  presets.OnRecallButton(0);
  presets.OnSingleStoreButton();
  ASSERT_TRUE(clock.AdvanceUntil([&] { return !ui.dialogs.empty(); }, 16s));
  EXPECT_EQ(ui.dialogs[0].defaultName, "DataName");
  EXPECT_EQ(ui.dialogs[0].filterLabel, "All Group Data");
  EXPECT_FALSE(ui.progressBoxShown);
  EXPECT_TRUE(ui.AllPanelsEnabled());

  const auto requests = ExchangeFramesFrom(first);
  // Exactly twenty also shows that the refused recall and single save sent nothing.
  ASSERT_EQ(requests.size(), 20u);
  for (int n = 1; n <= 20; ++n) {
    EXPECT_EQ(requests[n - 1], FrameText(StoredImageRequest(n)));
    // For n = 1 the index is 20 from the end, for n = 20 it is the last, so no other frame may
    // have gone out among or after the requests. They leave 700 ms apart, from 750 ms to 14050 ms
    // after the press.
    EXPECT_EQ(serial.sent[serial.sent.size() - 21 + n].time, pressed + 50ms + n * 700ms);
  }
  EXPECT_EQ(ui.progressPercents.back(), 100);

  const std::string& file = files.files.at("group");
  ASSERT_EQ(file.size(), 20u * 1130);
  for (int n = 1; n <= 20; ++n) {
    const std::string line = file.substr((n - 1) * 1130, 1128);
    EXPECT_EQ(file.substr((n - 1) * 1130 + 1128, 2), "\r\n");
    // The slot number and then 29, which marks a stored image: slot 20 gives "1429".
    EXPECT_EQ(line.substr(10, 4), HexByte(n) + "29");
    EXPECT_EQ(*HexToInt(line.substr(1124, 2)), FrameChecksum(line));
    DspSettings saved;
    DecodeAndLimitSettingsImage(line, saved);
    EXPECT_EQ(saved, SlotSettings(n)) << n;
  }
  EXPECT_TRUE(PollsAfter(clock.Now()));
}

TEST_F(PresetFilesTest, GroupSaveWithNineteenAnswersTimesOutAt16s) {
  ASSERT_TRUE(ConnectAndSettle());
  ui.saveFileName = "group";
  const Microseconds pressed = clock.Now();
  const std::size_t first = serial.sent.size();
  presets.OnGroupSaveButton();
  ASSERT_TRUE(clock.AdvanceUntil([&] { return ExchangeFramesFrom(first).size() == 19; }, 15s));
  // Set only after the 19th request has gone out, so that the request left without an answer is
  // the one for slot 20.
  engine.faults().unanswered.set(static_cast<std::size_t>(sim::RequestKind::StoredImage));
  // The 16 s run from 50 ms after the press, not from the last request. That one leaves at 14050
  // ms, which gives its answer 2 s. Stopping one microsecond short and then stepping over it pins
  // the exact moment.
  clock.AdvanceTo(pressed + 50ms + 16s - 1us);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(ui.progressBoxShown);
  clock.AdvanceBy(1us);
  ASSERT_EQ(ui.messages, std::vector<std::string>{std::string(kOvertime)});
  // The 20 requests went out and none for a slot 21, answered or not.
  const auto requests = ExchangeFramesFrom(first);
  ASSERT_EQ(requests.size(), 20u);
  EXPECT_EQ(requests.back(), FrameText(StoredImageRequest(20)));
  EXPECT_FALSE(ui.progressBoxShown);
  EXPECT_TRUE(ui.AllPanelsEnabled());
  EXPECT_TRUE(PollsAfter(clock.Now()));
  EXPECT_TRUE(ui.dialogs.empty());
  EXPECT_TRUE(files.files.empty());
}

TEST_F(PresetFilesTest, GroupLoadWritesEverySlotThenAsksForTheNames) {
  const std::string file = GroupFile();
  files.files["group"] = file;
  ui.openFileName = "group";
  engine.SetPreset(7, DspSettings{}, "Seven");
  ASSERT_TRUE(ConnectAndSettle());
  const DspSettings model = settings;
  const Microseconds pressed = clock.Now();
  const std::size_t first = serial.sent.size();
  presets.OnGroupLoadButton();
  EXPECT_EQ(ui.dialogs.back().filterLabel, "All Group Data");
  EXPECT_TRUE(ui.progressBoxShown);

  ASSERT_TRUE(clock.AdvanceUntil([&] { return !presets.busy(); }, 25s));
  const auto writes = WritesFrom(first);
  ASSERT_EQ(writes.size(), 40u);
  for (int n = 1; n <= 20; ++n) {
    // Headers have even indexes and payloads odd ones, so slot n has its header at 2(n-1). Slot 20
    // gives A5A5A500A1 14 29 000228.
    EXPECT_EQ(writes[2 * (n - 1)], "A5A5A500A1" + HexByte(n) + "29000228");
    // The processor keeps only a write whose checksum is right.
    const Bytes record = *BytesFromHexText(file.substr((n - 1) * 1130, 1128));
    // Bytes 10 to 561 are the payload: what follows the 10 header bytes and precedes the checksum.
    // They must arrive bit for bit, including the reserved bytes changed in record 7.
    EXPECT_EQ(engine.preset(n).payload, Bytes(record.begin() + 10, record.begin() + 562)) << n;
  }
  const auto frames = ExchangeFramesFrom(first);
  // The names are asked for last, after every slot is written.
  EXPECT_EQ(frames.back(), kNamesRequest);
  EXPECT_EQ(ui.progressPercents.back(), 100);
  EXPECT_TRUE(ui.AllPanelsEnabled());

  ASSERT_TRUE(clock.AdvanceUntil([&] { return ui.presetList.size() == 20; }, 1s));
  // A group file replaces the settings of a slot but not its name, so "Seven" is still there.
  EXPECT_EQ(ui.presetList[6], "Pre7:Seven");
  EXPECT_EQ(settings, model) << "the model is not touched";
  EXPECT_TRUE(PollsAfter(clock.Now()));
}

TEST_F(PresetFilesTest, RecallRightAfterAGroupLoadTakesItsImage) {
  // The names asked for at the end of the load are still arriving when a
  // user who waited for the box to close presses "Load" of the Active row.
  files.files["group"] = GroupFile();
  ui.openFileName = "group";
  ASSERT_TRUE(ConnectAndSettle());
  for (const Microseconds after : {0ms, 100ms, 200ms, 300ms, 400ms, 450ms, 600ms}) {
    SCOPED_TRACE(std::to_string(after.count() / 1000) + " ms after the load");
    // Cleared in each round, or the image recalled in the round before would satisfy the
    // comparison below.
    settings = DspSettings{};
    ui.messages.clear();
    presets.OnGroupLoadButton();
    ASSERT_TRUE(clock.AdvanceUntil([&] { return !presets.busy(); }, 25s));
    clock.AdvanceBy(after);
    presets.OnRecallButton(2);
    // 11 s is longer than the recall's own limit of 10 s, so a lost image shows up as a time-out
    // message in the next check.
    ASSERT_TRUE(clock.AdvanceUntil([&] { return !presets.busy(); }, 11s));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(settings, SlotSettings(3));
    EXPECT_TRUE(PollsAfter(clock.Now()));
    ASSERT_TRUE(SettleAfterPoll());
  }

  // Names that never come hold the box for a second, no longer.
  engine.faults().unanswered.set(static_cast<std::size_t>(sim::RequestKind::PresetNames));
  const std::size_t first = serial.sent.size();
  presets.OnGroupLoadButton();
  ASSERT_TRUE(clock.AdvanceUntil([&] { return !presets.busy(); }, 25s));
  // The search starts at the mark, since names were also asked for on connecting and after the
  // earlier loads.
  const auto names = std::find_if(serial.sent.begin() + first, serial.sent.end(),
                                  [](const auto& sent) { return sent.text == kNamesRequest; });
  ASSERT_NE(names, serial.sent.end());
  const Microseconds asked = names->time;
  // The exchange stays busy for exactly 1 s after the names request and then ends without an
  // error; the slots themselves were written before it.
  EXPECT_EQ(clock.Now(), asked + 1s);
  EXPECT_TRUE(ui.AllPanelsEnabled());
  EXPECT_TRUE(PollsAfter(asked));
}

}  // namespace
}  // namespace korvel
