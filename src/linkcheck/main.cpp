// korvel-linkcheck: connects as the program does (over USB when the
// processor's HID device is plugged in, else over the serial port), prints
// every state change with its time, optionally sends a gain change, then
// disconnects and exits. For tests and for measuring the connect time.

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/file_size_limit.h"
#include "app/link_stack.h"
#include "clock/qt_clock.h"
#include "editing/settings_editor.h"
#include "linkcheck/console_ui.h"
#include "model/value_tables.h"
#include "ui/window_presenter.h"

namespace korvel {
namespace {

constexpr int kExitConnected = 0;
constexpr int kExitMessage = 1;
constexpr int kExitUsage = 2;
constexpr int kExitTimeout = 3;
// Long enough for a raised slot to be picked and sent: 10 + 200 ms, with room.
constexpr int kGainSendMilliseconds = 700;
constexpr int kDeviceWaitMilliseconds = 100;

struct Options {
  std::string port;
  std::optional<std::pair<int, int>> gain;  // channel, index
  int timeoutSeconds = 10;
  bool usb = false;  // wait for the HID device before clicking
};

std::optional<Options> ParseOptions(const QStringList& arguments) {
  Options options;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    bool ok = true;
    if (argument == "--gain" && i + 2 < arguments.size()) {
      const int channel = arguments[++i].toInt(&ok);
      bool indexOk = false;
      const int index = arguments[++i].toInt(&indexOk);
      if (!ok || !indexOk || channel < 0 || channel >= kChannelCount || index < 0 ||
          index > kLastChannelGain) {
        return std::nullopt;
      }
      options.gain = {channel, index};
    } else if (argument == "--timeout" && i + 1 < arguments.size()) {
      options.timeoutSeconds = arguments[++i].toInt(&ok);
      if (!ok || options.timeoutSeconds <= 0) return std::nullopt;
    } else if (argument == "--usb") {
      options.usb = true;
    } else if (options.port.empty() && !argument.startsWith("--")) {
      options.port = argument.toStdString();
    } else {
      return std::nullopt;
    }
  }
  if (options.port.empty() && !options.usb) return std::nullopt;
  return options;
}

double Milliseconds(Microseconds time) { return static_cast<double>(time.count()) / 1000.0; }

int Run(QCoreApplication& app, const Options& options) {
  // The port is found the way the program finds it: as the only one listed.
  if (!options.port.empty()) {
    qputenv(SerialLink::kPortsVariable, QByteArray::fromStdString(options.port));
  }
  DspSettings settings;
  SettingsEditor editor(settings);
  ConsoleUi ui;
  WindowPresenter presenter(ui);
  QtClock clock;
  LinkStack stack(editor, clock, presenter);
  ui.StampWith(clock);
  stack.Start();
  LinkController& link = stack.controller();
  HidLink& usb = stack.usb();

  Microseconds clicked{0};
  int selections = 0;
  auto finish = [&] {
    link.OnConnectButton();
    app.exit(kExitConnected);
  };
  ui.onMessage = [&](std::string_view) { app.exit(kExitMessage); };
  ui.onPresetSelected = [&](int) {
    // The names select the first entry, the status reply the active one.
    if (++selections != 2) return;
    std::printf("connected: status reply shown %.1f ms after the click\n",
                Milliseconds(clock.Now() - clicked));
    if (!options.gain) {
      QTimer::singleShot(0, &app, finish);
      return;
    }
    const auto [channel, index] = *options.gain;
    settings.gainIndex[channel] = index;
    link.BuildAndRaise(ChannelSettingsSlot(channel));
    std::printf("gain of channel %d set to index %d\n", channel, index);
    QTimer::singleShot(kGainSendMilliseconds, &app, finish);
  };

  QTimer deviceWait;
  auto click = [&] {
    if (options.usb && !usb.DeviceSelected()) return;
    deviceWait.stop();
    clicked = clock.Now();
    const std::string where = usb.DeviceSelected() ? "USB" : options.port;
    std::printf("%9.1f ms  connect clicked on %s\n", Milliseconds(clicked), where.c_str());
    link.OnConnectButton();
  };
  QObject::connect(&deviceWait, &QTimer::timeout, &app, click);
  deviceWait.start(options.usb ? kDeviceWaitMilliseconds : 0);
  QTimer::singleShot(options.timeoutSeconds * 1000, &app, [&] {
    std::printf("no connection within %d s\n", options.timeoutSeconds);
    app.exit(kExitTimeout);
  });
  return app.exec();
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv) {
  korvel::FailWritesPastTheFileSizeLimit();
  QCoreApplication app(argc, argv);
  const auto options = korvel::ParseOptions(app.arguments());
  if (!options) {
    std::fprintf(stderr,
                 "usage: korvel-linkcheck [--gain CHANNEL INDEX] [--timeout SECONDS] PORT\n"
                 "       korvel-linkcheck [--gain CHANNEL INDEX] [--timeout SECONDS] --usb\n");
    return korvel::kExitUsage;
  }
  return korvel::Run(app, *options);
}
