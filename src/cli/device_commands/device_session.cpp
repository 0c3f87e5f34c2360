#include "cli/device_commands/device_session.h"

#include <utility>

#include "app/qt_log_sink.h"
#include "cli/kit/command.h"
#include "editing/no_pictures.h"
#include "model/printable_text.h"
#include "preset_exchanges/preset_file_access.h"
#include "preset_exchanges/single_preset_file.h"
#include "serial/port_choice.h"
#include "ui/window_texts.h"

namespace korvel {

namespace {

using namespace std::chrono_literals;

// The connect deadlines end a connect within 2.5 s; this only guards them.
constexpr Milliseconds kConnectLimit{10s};
// The status request goes out about 200 ms after the names.
constexpr Milliseconds kStatusLimit{2s};
// The poll resumes within 800 ms of an exchange, and its time-out ends the
// link 2 s later.
constexpr Milliseconds kAnswerLimit{4s};
constexpr Milliseconds kUsbDeviceLimit{2s};
// The disconnect closes the port 50 ms after the button; this only guards it.
constexpr Milliseconds kCloseLimit{1s};
// Every slot raised goes out within 100 x 510 ms; this only guards it.
constexpr Milliseconds kSendLimit{60s};

std::string Words(WindowText text) { return std::string(EnglishText(text)); }

// The port a connect tried, for the line after "No port or in use.".
std::string PortTried(const DeviceOptions& options, const PortList& ports) {
  if (options.usb) {
    return "tried USB: the processor's device (0483:5750) is not plugged in";
  }
  if (const auto selected = ports.selected()) return "tried " + ports.names().at(*selected);
  return "no serial port is listed";
}

}  // namespace

DeviceSession::DeviceSession(const DeviceOptions& options)
    : application_(argc_, argv_),
      options_(options),
      // A bar redrawn in place would run into the log's lines.
      progress_(stderr, StandardErrorIsTerminal() && !QtLogSink().AnyEnabled()),
      console_(progress_, kExitNoProcessor, kExitFailed) {
  // The port is found as the program finds it: as the only one listed.
  // Over USB alone, no serial port is listed to fall back to.
  if (options_.usb) {
    qputenv(SerialLink::kPortsVariable, QByteArray());
  } else if (!options_.port.empty()) {
    if (const auto listed = ListOnlyPort(options_.port); !listed) {
      throw UsageError("--port: " + listed.failure().reason);
    }
  }
  core_ = std::make_unique<ProgramCore>(editor_, clock_, console_, console_);
  view_ = std::make_unique<NoPictures>();
  editing_ = std::make_unique<EditingSession>(editor_, *view_);
  editor_.send = [this](const std::vector<int>& changed, ChangeOrigin) {
    for (const int slot : changed) Raise(slot);
  };
}

DeviceSession::~DeviceSession() { progress_.End(); }

void DeviceSession::CheckPresetFile(const std::string& path, PresetFileKind kind,
                                    const std::string& name) {
  console_.AnswerFileDialogs(path);
  const PresetFileText file = ChoosePresetFile(console_, core_->files(), kSingleOpenDialog, kind);
  if (file.text) return;
  const auto text = MessageOf(ExchangeEnd{ExchangeKind::FileLoad, file.outcome});
  std::string message = Filled(Words(text.value_or(WindowText::FileDamaged)), {file.reason});
  const PresetFileKind other =
      kind == PresetFileKind::Single ? PresetFileKind::Group : PresetFileKind::Single;
  if (ChoosePresetFile(console_, core_->files(), kSingleOpenDialog, other).text) {
    message.append("\n").append(PrintableText(name));
    message += other == PresetFileKind::Group ? " holds 20 presets: push --group writes them."
                                              : " holds one preset: push without --group.";
  }
  throw DeviceFailure(message, kExitFailed);
}

void DeviceSession::Connect() {
  core_->link().Start();
  if (options_.usb &&
      !PumpUntil([this] { return core_->link().usb().DeviceSelected(); }, kUsbDeviceLimit)) {
    throw DeviceFailure(Words(WindowText::NoPort) + "\n" + PortTried(options_, link().ports()),
                        kExitNoProcessor);
  }
  const int statusBefore = console_.statusReplies();
  link().OnConnectButton();
  if (!PumpUntil([this] { return console_.linked(); }, kConnectLimit)) {
    throw DeviceFailure(Words(WindowText::ConnectOvertime), kExitNoProcessor);
  }
  statusKnown_ = PumpUntil([&] { return console_.statusReplies() > statusBefore; }, kStatusLimit);
  statusFresh_ = statusKnown_;
}

void DeviceSession::RefreshStatus() {
  if (statusFresh_) return;
  const int before = console_.statusReplies();
  link().RaiseStatusRequest();
  statusKnown_ = PumpUntil([&] { return console_.statusReplies() > before; }, kStatusLimit);
  statusFresh_ = statusKnown_;
}

void DeviceSession::Raise(int slot) {
  link().BuildAndRaise(slot);
  raisedSlots_.push_back(slot);
}

std::vector<int> DeviceSession::TakeRaisedSlots() { return std::exchange(raisedSlots_, {}); }

bool DeviceSession::Sent(const std::vector<int>& sendSlots) const {
  const LinkController& controller = link();
  for (const int slot : sendSlots) {
    if (controller.slotInFlight() == slot || controller.sendQueue().IsRaised(slot)) return false;
  }
  return true;
}

void DeviceSession::AwaitSent(const std::function<void()>& step) {
  const auto sent = [&] {
    step();
    return link().Idle();
  };
  Run([] {}, sent, kSendLimit, Words(WindowText::Interrupt));
}

void DeviceSession::Run(const std::function<void()>& press, const std::function<bool()>& done,
                        Milliseconds limit, const std::string& failure) {
  statusFresh_ = false;
  press();
  if (!PumpUntil(done, limit)) throw DeviceFailure(failure, kExitNoProcessor);
}

void DeviceSession::RunToItsEnd(const std::function<void()>& press,
                                const std::function<bool()>& done, Milliseconds limit) {
  statusFresh_ = false;
  press();
  clock_.RunUntil(done, limit);
  // The exchange's own end says it better.
  console_.TakeFailure();
  if (!done()) throw DeviceFailure(Words(WindowText::Overtime), kExitNoProcessor);
}

void DeviceSession::Finish() {
  const long long before = link().dispatchCount();
  if (!PumpUntil([&] { return link().dispatchCount() > before; }, kAnswerLimit)) {
    throw DeviceFailure(Words(WindowText::Interrupt), kExitNoProcessor);
  }
  link().OnConnectButton();
  // The port closes after a short pause, as the button's disconnect does.
  PumpUntil([&] { return link().connectButton() == ConnectButton::Connects; }, kCloseLimit);
}

bool DeviceSession::PumpUntil(const std::function<bool()>& done, Milliseconds limit) {
  clock_.RunUntil([&] { return console_.failed() || SerialPortLost() || done(); }, limit);
  TakeFailure();
  // The program would notice only at the next poll, after the exchange.
  if (SerialPortLost()) {
    progress_.End();
    throw DeviceFailure(Words(WindowText::Interrupt), kExitNoProcessor);
  }
  return done();
}

bool DeviceSession::SerialPortLost() {
  return link().linkReady() && !core_->link().usb().DeviceSelected() &&
         !core_->link().serial().isOpen();
}

void DeviceSession::TakeFailure() {
  auto failure = console_.TakeFailure();
  if (!failure) return;
  if (failure->portNotOpened) {
    std::string tried = PortTried(options_, link().ports());
    if (!failure->reason.empty()) tried += ": " + failure->reason;
    failure->message += "\n" + PrintableText(tried);
  }
  throw DeviceFailure(failure->message, failure->exitStatus);
}

}  // namespace korvel
