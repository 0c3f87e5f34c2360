#pragma once

#include <gtest/gtest.h>

#include "clock/virtual_clock.h"
#include "controller/link_controller.h"
#include "support/frame_text.h"
#include "support/held_settings.h"
#include "support/recording_ui.h"
#include "support/reply_text.h"
#include "support/simulated_serial.h"

namespace korvel {

using namespace std::chrono_literals;

// The link on simulated time over a simulated serial port, with the
// processor's replies written by the test.
class LinkFixture : public ::testing::Test {
 protected:
  VirtualClock clock;
  DspSettings settings;
  HeldSettings heldSettings{settings};
  SimulatedSerial serial{clock};
  RecordingUi ui{clock};
  LinkController link{heldSettings, clock, serial, ui};

  static constexpr std::string_view kCurrentSettingsRequest = "A5A5A500A200280000008AAA";
  static constexpr std::string_view kNamesRequest = "A5A5A500A2002600000084AA";
  static constexpr std::string_view kPoll = "A5A5A500A2002B00000089AA";
  static constexpr std::string_view kStatusRequest = "A5A5A500A2002100000800000000000000008BAA";

  // What was written after the given time, as HexText.
  std::vector<std::string> SentSince(Microseconds since) const {
    std::vector<std::string> texts;
    for (const auto& s : serial.sent) {
      if (s.time > since) texts.push_back(s.text);
    }
    return texts;
  }

  // Waits for the next write; its time, or nullopt within the limit.
  std::optional<Microseconds> NextSend(Microseconds limit = 5s) {
    const std::size_t before = serial.sent.size();
    if (!clock.AdvanceUntil([&] { return serial.sent.size() > before; }, limit)) return {};
    return serial.sent.back().time;
  }

  // Clicks the connect button and lets its pause pass, as a click did when
  // the pause pumped inside it: 100 ms before a connect opens the port and
  // asks, 50 ms before a disconnect closes it.
  void ClickConnectButton() {
    const bool connects = link.connectButton() == ConnectButton::Connects;
    link.OnConnectButton();
    clock.AdvanceBy(connects ? 100ms : 50ms);
  }

  // Delivers a reply now (it is read 50 ms later).
  void Reply(const std::string& text) { serial.InjectText(text); }

  // Clicks connect, answers with an image, the names and the status: the
  // link is then polling.
  void ConnectFully(const DspSettings& image = DspSettings{}) {
    ClickConnectButton();
    Reply(ImageReplyText(image));
    ASSERT_TRUE(clock.AdvanceUntil([&] { return serial.sent.back().text == kNamesRequest; }, 1s));
    Reply(NamesReplyText());
    ASSERT_TRUE(clock.AdvanceUntil([&] { return serial.sent.back().text == kStatusRequest; }, 1s));
    Reply(StatusReplyText(1));
    clock.AdvanceBy(100ms);
  }
};

}  // namespace korvel
