#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// portNumber states besides a COM number.
inline constexpr int kNoPort = 0;
inline constexpr int kDisconnectedPort = -1;
inline constexpr int kUsbPort = 100;
// A port that has a system name and no COM number (ttyUSB0, ttyACM0, a pty).
inline constexpr int kNamedPort = 1000;

// "COM12" gives 12; a COM name without a number 0; any other name kNamedPort.
int PortNumberOf(std::string_view portName);

// A serial port served on the network: "tcp://HOST:PORT" (an IPv6 HOST in
// brackets, "tcp://[::1]:2000").
inline constexpr std::string_view kTcpPortPrefix = "tcp://";
struct TcpAddress {
  std::string host;  // without the brackets
  int port = 0;      // 1..65535
};
// The address of a tcp:// name; nothing for another name or a malformed one.
std::optional<TcpAddress> ParseTcpPortName(std::string_view portName);

// The names of a ':'-separated port list (KORVEL_SERIAL_PORTS), where a
// tcp:// name keeps the colons of its address; empty names are left out.
std::vector<std::string> SplitPortList(std::string_view list);

// The serial ports the program may use, sorted as text. The port is chosen
// automatically: the last one.
class PortList {
 public:
  // Takes a fresh listing; true when it differed, in which case the last
  // entry is selected and the port numbers are rebuilt (kept as they were
  // when the new list is empty).
  bool Update(std::vector<std::string> listed);

  const std::vector<std::string>& names() const { return names_; }
  const std::vector<int>& portNumbers() const { return portNumbers_; }
  std::optional<std::size_t> selected() const { return selected_; }

 private:
  std::vector<std::string> names_;
  std::vector<int> portNumbers_;
  std::optional<std::size_t> selected_;
};

}  // namespace korvel
