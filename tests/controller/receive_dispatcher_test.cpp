/*
 * Feeds hex text to the receive dispatcher and checks which replies it recognises at the front of
 * the buffer and what it leaves there. One call makes one pass: it reports that data arrived,
 * removes or keeps the front frame according to its kind, and hands images and name lists to the
 * actions. The buffer is changed in place, so a reply that is still incomplete waits in it for the
 * next call. The recording actions turn every callback into a word, which also shows the order.
 */
#include "controller/receive_dispatcher.h"

#include <gtest/gtest.h>

#include "support/reply_text.h"

namespace korvel {
namespace {

// Records what the dispatcher recognised, as words.
class RecordingActions : public DispatchActions {
 public:
  // Set by the test to answer CollectingGroup; it decides whether the image of a stored preset is
  // taken or left alone.
  bool collecting = false;
  std::vector<std::string> calls;
  // The texts of images and names in the order they came, to show exactly where the dispatcher cut
  // them.
  std::vector<std::string> handedOver;

  void OnDataArrived() override { calls.push_back("data"); }
  void OnStatusReply(int preset) override { calls.push_back("status " + std::to_string(preset)); }
  void OnCopyAcknowledgement() override { calls.push_back("copy"); }
  void OnGenericAcknowledgement() override { calls.push_back("ack"); }
  bool CollectingGroup() const override { return collecting; }
  void OnSlotImage(std::string image) override {
    calls.push_back("slot image");
    handedOver.push_back(std::move(image));
  }
  void OnCurrentSettingsImage(std::string image) override {
    calls.push_back("image");
    handedOver.push_back(std::move(image));
  }
  void OnPresetNames(std::string reply) override {
    calls.push_back("names");
    handedOver.push_back(std::move(reply));
  }
};

const std::string kPartial = "A5A5A500";  // the start of a frame still arriving
const DspSettings kDefaults;

struct DispatchCase {
  const char* name;
  std::string buffer;
  bool collecting;
  std::vector<std::string> calls;  // after "data"
  std::string left;
};

TEST(ReceiveDispatcher, RecognisesFrontFramesInStepOrder) {
  const std::string image = ImageReplyText(kDefaults);
  const std::string stored = ImageReplyText(kDefaults, 3);
  const std::string names = NamesReplyText();
  // Begins with bytes that are no sync, although one follows. At the front it empties the buffer,
  // but behind a short poll reply it is left for the next call.
  const std::string garbage = "0102A5A5A5";
  // The kinds differ in what happens to the text behind them: a status or names reply clears it
  // all, a long poll reply or a stored image keeps it, and a current image or copy acknowledgement
  // is taken only when nothing follows. An image has 1128 characters and a names reply 824, so the
  // short cases stop at 1126 and 823. The last two pad the names to 824 + 675 = 1499 and 824 + 676
  // = 1500, where the whole buffer is thrown away unread.
  const DispatchCase cases[] = {
      {"empty", "", false, {}, ""},
      {"not a frame start", garbage, false, {}, ""},
      {"long poll keeps what follows", LongPollReplyText() + kPartial, false, {}, kPartial},
      {"long poll then status", LongPollReplyText() + StatusReplyText(7), false, {"status 7"}, ""},
      {"status clears all", StatusReplyText(0) + kPartial, false, {"status 0"}, ""},
      {"short status waits",
       StatusReplyText(1).substr(0, 38),
       false,
       {},
       StatusReplyText(1).substr(0, 38)},
      {"short poll then names", ShortPollReplyText() + names, false, {"names"}, ""},
      {"short poll then ack",
       ShortPollReplyText() + GenericAcknowledgementText(),
       false,
       {"ack"},
       ""},
      {"short poll then status",
       ShortPollReplyText() + StatusReplyText(2),
       false,
       {"status 2"},
       ""},
      {"short poll keeps a start", ShortPollReplyText() + kPartial, false, {}, kPartial},
      {"short poll keeps a sync start", ShortPollReplyText() + "A5A5", false, {}, "A5A5"},
      {"short poll keeps what is no frame", ShortPollReplyText() + garbage, false, {}, garbage},
      {"two short polls", ShortPollReplyText() + ShortPollReplyText(), false, {}, ""},
      {"copy ack is consumed", CopyAcknowledgementText(), false, {"copy"}, ""},
      {"copy ack with more",
       CopyAcknowledgementText() + kPartial,
       false,
       {},
       CopyAcknowledgementText() + kPartial},
      {"status ack", StatusAcknowledgementText() + kPartial, false, {}, kPartial},
      {"ack leaves status in front",
       GenericAcknowledgementText() + StatusReplyText(4),
       false,
       {"ack"},
       StatusReplyText(4)},
      {"image", image, false, {"image"}, ""},
      {"image with extra bytes", image + "AA", false, {}, image + "AA"},
      {"image one byte short", image.substr(0, 1126), false, {}, image.substr(0, 1126)},
      {"stored image while collecting", stored + kPartial, true, {"slot image"}, kPartial},
      {"stored image otherwise stays", stored, false, {}, stored},
      {"names", names + kPartial, false, {"names"}, ""},
      {"names one character short", names.substr(0, 823), false, {}, names.substr(0, 823)},
      {"unknown frame stays",
       ReplyText(Command::Reply, Function::ChannelCopy, 8),
       false,
       {},
       ReplyText(Command::Reply, Function::ChannelCopy, 8)},
      {"1499 characters are read", names + std::string(675, '0'), false, {"names"}, ""},
      {"1500 characters reset", names + std::string(676, '0'), false, {}, ""},
  };
  for (const DispatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingActions actions;
    actions.collecting = c.collecting;
    // The dispatcher edits the text it is given, so it works on a copy.
    std::string buffer = c.buffer;
    ReceiveDispatcher(buffer, actions);
    // Arrival is reported first, even for an empty buffer or one that is about to be reset.
    std::vector<std::string> expected{"data"};
    expected.insert(expected.end(), c.calls.begin(), c.calls.end());
    EXPECT_EQ(actions.calls, expected);
    EXPECT_EQ(buffer, c.left);
  }
}

TEST(ReceiveDispatcher, HandsOnWholeFramesOnly) {
  RecordingActions actions;
  actions.collecting = true;
  const std::string stored = ImageReplyText(kDefaults, 5);
  // The stored image must be cut at its own length, leaving the ten characters of the next frame
  // out of what is handed on.
  std::string buffer = stored + GenericAcknowledgementText().substr(0, 10);
  ReceiveDispatcher(buffer, actions);
  // Here the partial frame is lost with the buffer but must still not be handed on with the names.
  std::string names = NamesReplyText({"Live"}) + kPartial;
  ReceiveDispatcher(names, actions);
  ASSERT_EQ(actions.handedOver.size(), 2u);
  EXPECT_EQ(actions.handedOver[0], stored);
  EXPECT_EQ(actions.handedOver[1], NamesReplyText({"Live"}));
}

TEST(ReceiveDispatcher, ReplySplitAtAnyByteIsRecognisedOnceWhole) {
  const std::string replies[] = {ImageReplyText(kDefaults), NamesReplyText({"Flat"}),
                                 StatusReplyText(3)};
  for (const std::string& reply : replies) {
    // Steps by two because a byte is two characters; both pieces then hold whole bytes.
    for (std::size_t split = 2; split < reply.size(); split += 2) {
      SCOPED_TRACE(reply.substr(8, 6) + " split after byte " + std::to_string(split / 2));
      RecordingActions actions;
      std::string buffer = reply.substr(0, split);
      ReceiveDispatcher(buffer, actions);
      buffer += reply.substr(split);
      ReceiveDispatcher(buffer, actions);
      // A piece shorter than the three sync bytes does not start a frame.
      EXPECT_EQ(actions.calls.size(), split < 6 ? 2u : 3u);
    }
  }
}

}  // namespace
}  // namespace korvel
