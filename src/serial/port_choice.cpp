/*
 * Checks one port name and stores it in the environment variable that ListedSerialPorts reads; a
 * rejected name leaves the variable as it was.
 */
#include "serial/port_choice.h"

#include <QFileInfo>

#include "controller/port_list.h"
#include "model/printable_text.h"
#include "serial/serial_link.h"

namespace korvel {

Result<void> ListOnlyPort(const std::string& name) {
  if (name.starts_with(kTcpPortPrefix)) {
    if (!ParseTcpPortName(name)) {
      return Failure{0, PrintableText(name) + " is not of the form tcp://HOST:PORT"};
    }
    qputenv(SerialLink::kPortsVariable, QByteArray::fromStdString(name));
    return {};
  }
  QString path = QString::fromStdString(name);
  if (path.contains(u':')) {
    const QString target = QFileInfo(path).canonicalFilePath();
    if (!target.isEmpty()) path = target;
  }
  // Tested again because canonicalFilePath gives an empty string for a path that does not exist,
  // and a link's target may itself hold a ':'.
  if (path.contains(u':')) {
    return Failure{0, PrintableText(name) + " has a ':' and links to no other path"};
  }
  qputenv(SerialLink::kPortsVariable, path.toLocal8Bit());
  return {};
}

}  // namespace korvel
