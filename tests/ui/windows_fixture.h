#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "controller/change_sender.h"
#include "controller/link_controller.h"
#include "support/engine_peer.h"
#include "ui/graph/graph_panel.h"
#include "ui/kit/form_layout.h"
#include "ui/program_windows.h"
#include "ui/qt_ui.h"
#include "ui/scripted_dialogs.h"
#include "ui/window_presenter.h"
#include "ui/windows_view.h"

namespace korvel {

using namespace std::chrono_literals;

// The program's real windows (offscreen), linked on simulated time to the
// in-process simulated processor at the true pace.
class WindowsRig : public ::testing::Test {
 protected:
  WindowsRig() {
    engine.SetActivePreset(kActivePreset);
    serial.peer = &peer;
    windows.MakeMainWindow(session);
    windows.MakeEditor(clock);
    windows.AttachLink(link);
    windows.main().show();
  }

  // Clicks connect and waits until the status reply has been shown and the
  // first poll has gone out.
  bool ConnectToProcessor() {
    Click("RzButton1");
    auto& presets = Find<QComboBox>("RzComboBox85");
    // The names select the first entry, the status reply the active one.
    return clock.AdvanceUntil([&] { return presets.currentIndex() == kActivePreset - 1; }, 5s) &&
           clock.AdvanceUntil([&] { return serial.sent.back().text == kPoll; }, 1s);
  }

  // What was written after the given time, as HexText.
  std::vector<std::string> SentSince(Microseconds since) const {
    std::vector<std::string> texts;
    for (const auto& sent : serial.sent) {
      if (sent.time > since) texts.push_back(sent.text);
    }
    return texts;
  }

  bool NothingRaised() const { return link.sendQueue().Empty(); }

  static constexpr int kActivePreset = 3;
  static constexpr std::string_view kPoll = "A5A5A500A2002B00000089AA";

  template <class Widget = QWidget>
  Widget& Find(std::string_view name) {
    auto* widget = windows.main().findChild<Widget*>(QString::fromLatin1(name.data(), name.size()));
    if (widget == nullptr) {
      widget = windows.editor().findChild<Widget*>(QString::fromLatin1(name.data(), name.size()));
    }
    if (widget == nullptr) ADD_FAILURE() << "no control " << name;
    return *widget;
  }

  void Click(std::string_view button) {
    QTest::mouseClick(&Find<QAbstractButton>(button), Qt::LeftButton);
  }

  QColor PlotPixel(int x, int y) {
    return windows.main().graphPanel().renderer().Plot().pixelColor(x, y);
  }

  VirtualClock clock;
  DspSettings settings;
  SimulatedSerial serial{clock};
  sim::ProcessorEngine engine;
  EnginePeer peer{engine};
  ScriptedDialogs dialogs;
  // Made and wired as the program makes them, the clock and the serial
  // port simulated.
  ProgramWindows windows{dialogs};
  WindowsView view{windows};
  SettingsEditor editor{settings, &clock,
                        [this](const std::vector<int>& changed, ChangeOrigin origin) {
                          sender.Send(changed, origin);
                        }};
  EditingSession session{editor, view};
  QtUi ui{windows, dialogs};
  WindowPresenter presenter{ui};
  LinkController link{editor, clock, serial, presenter};
  ChangeSender sender{settings, link};
};

}  // namespace korvel
