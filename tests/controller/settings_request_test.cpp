/*
 * Checks that an arriving settings image is handled according to the request the link last
 * recorded: connecting, saving to a file or recalling a preset. A test sends a request, feeds an
 * image through Reply and advances the clock until the model or the recording presets object shows
 * the result. An answered or abandoned request falls back to Connect, so a leftover purpose cannot
 * decide what happens to a later image.
 */
#include <gtest/gtest.h>

#include "controller/preset_replies.h"
#include "support/link_fixture.h"

namespace korvel {
namespace {

// Records what reaches the preset exchanges.
struct RecordingPresets : PresetReplies {
  int acknowledgements = 0;
  std::vector<std::string> fileImages;
  int recallImages = 0;
  DspSettings settingsAtRecall;
  // Has to point at the model before a recall image arrives, because OnRecallImage reads through
  // it.
  const DspSettings* model = nullptr;

  void OnGenericAcknowledgement() override { ++acknowledgements; }
  bool CollectingGroup() const override { return false; }
  void OnSlotImage(std::string) override {}
  void OnCurrentImageForFile(std::string image) override { fileImages.push_back(image); }
  void OnRecallImage() override {
    ++recallImages;
    settingsAtRecall = *model;
  }
  void OnPresetNamesReplaced() override {}
};

// What an arriving image answers is the controller's own record of the
// request it sent.
class SettingsRequests : public LinkFixture {
 protected:
  SettingsRequests() {
    presets.model = &settings;
    link.SetPresetReplies(&presets);
  }
  // As a member of this class, presets is destroyed before the base class's link, so the link has
  // to let go of it here.
  ~SettingsRequests() override { link.SetPresetReplies(nullptr); }

  static DspSettings Edited() {
    DspSettings s;
    s.gainIndex[2] = 77;
    return s;
  }

  RecordingPresets presets;
};

TEST_F(SettingsRequests, TheConnectRequestIsAnsweredByTheConnectPath) {
  ClickConnectButton();
  EXPECT_EQ(link.lastSettingsRequest(), SettingsRequest::Connect);
  Reply(ImageReplyText(Edited()));
  ASSERT_TRUE(clock.AdvanceUntil([&] { return serial.sent.back().text == kNamesRequest; }, 1s));
  EXPECT_EQ(settings.gainIndex[2], 77);
  EXPECT_TRUE(presets.fileImages.empty());
  EXPECT_EQ(presets.recallImages, 0);
}

TEST_F(SettingsRequests, AnImageForAFileLeavesTheModelAndResumesThePoll) {
  ConnectFully();
  link.StopPolling();
  link.SendCurrentSettingsRequest(SettingsRequest::SaveToFile);
  EXPECT_EQ(serial.sent.back().text, kCurrentSettingsRequest);
  const Microseconds asked = clock.Now();
  Reply(ImageReplyText(Edited()));
  ASSERT_TRUE(clock.AdvanceUntil([&] { return !presets.fileImages.empty(); }, 1s));
  EXPECT_EQ(presets.fileImages[0], ImageReplyText(Edited()));
  EXPECT_EQ(settings.gainIndex[2], DspSettings{}.gainIndex[2]) << "the model is untouched";
  EXPECT_EQ(link.lastSettingsRequest(), SettingsRequest::Connect);
  // Polling was stopped before the request, so the poll seen next comes from the resume that the
  // image brings about.
  ASSERT_TRUE(NextSend());
  EXPECT_EQ(SentSince(asked).back(), kPoll);
}

TEST_F(SettingsRequests, ARecallImageIsAppliedBeforeThePresetsHearOfIt) {
  ConnectFully();
  link.StopPolling();
  link.SendCurrentSettingsRequest(SettingsRequest::Recall, 4);
  EXPECT_EQ(serial.sent.back().text, HexText(RecallPresetRequest(4)));
  Reply(ImageReplyText(Edited()));
  ASSERT_TRUE(clock.AdvanceUntil([&] { return presets.recallImages == 1; }, 1s));
  // The 77 is read from the copy taken inside the callback, so the model already held the image
  // when the presets were told.
  EXPECT_EQ(presets.settingsAtRecall.gainIndex[2], 77);
  EXPECT_EQ(link.lastSettingsRequest(), SettingsRequest::Connect);
  EXPECT_EQ(ui.caption, "Connect") << "still connected";
}

TEST_F(SettingsRequests, ADisconnectForgetsTheRequest) {
  ConnectFully();
  link.SendCurrentSettingsRequest(SettingsRequest::SaveToFile);
  // While connected, this click disconnects. A SaveToFile record kept past it would send the next
  // connect's image to a file instead of the model.
  ClickConnectButton();
  EXPECT_EQ(link.lastSettingsRequest(), SettingsRequest::Connect);
}

TEST(ConnectButtonCaption, SaysTheOppositeOfWhatTheButtonDoes) {
  EXPECT_EQ(EnglishText(CaptionOf(ConnectButton::Connects)), "Disconnect");
  EXPECT_EQ(EnglishText(CaptionOf(ConnectButton::Disconnects)), "Connect");
}

}  // namespace
}  // namespace korvel
