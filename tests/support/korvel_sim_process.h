#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <functional>

#include "clock/qt_clock.h"
#include "serial/serial_link.h"

namespace korvel {

// korvel-sim (KORVEL_SIM_PATH) as a child process serving the processor on
// its own pty, which the link then finds through KORVEL_SERIAL_PORTS as the
// only port.
class KorvelSimProcess {
 public:
  KorvelSimProcess() = default;
  KorvelSimProcess(const KorvelSimProcess&) = delete;
  KorvelSimProcess& operator=(const KorvelSimProcess&) = delete;
  ~KorvelSimProcess() {
    Stop();
    qunsetenv(SerialLink::kPortsVariable);
  }

  // Starts it and lists its pty; returns the pty's path, empty if it did not
  // start.
  QByteArray Start(const QStringList& arguments = {}) {
    process_.setProgram(KORVEL_SIM_PATH);
    process_.setArguments(arguments);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    if (!process_.waitForStarted(5000) || !process_.waitForReadyRead(5000)) return {};
    const QByteArray path = process_.readLine().trimmed();
    qputenv(SerialLink::kPortsVariable, path);
    return path;
  }

  // Ends it as abruptly as a pulled cable: its end of the pty closes with it.
  bool Kill() {
    process_.kill();
    return process_.waitForFinished(3000);
  }

  // Asks it to quit, and kills it if it does not.
  void Stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.write("quit\n");
    if (!process_.waitForFinished(3000)) process_.kill();
  }

 private:
  QProcess process_;
};

// Runs the event loop in 10 ms steps until the condition holds or the limit
// has passed; whether it holds.
inline bool PumpUntil(QtClock& clock, const std::function<bool()>& condition, Milliseconds limit) {
  for (Milliseconds waited{0}; waited < limit; waited += Milliseconds(10)) {
    if (condition()) return true;
    clock.RunFor(Milliseconds(10));
  }
  return condition();
}

}  // namespace korvel
