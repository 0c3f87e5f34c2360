#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/result.h"

namespace korvel {

using ByteSpan = std::span<const std::uint8_t>;

// A link to the processor. Frames go out whole; an image write goes out as
// its ten-byte header (a frame of its own) and then the 554-byte remainder.
// A failed send is not reported: the silence that follows ends the link.
class Transport {
 public:
  virtual ~Transport() = default;
  virtual void SendFrame(ByteSpan frame) = 0;
  virtual void SendImageRemainder(ByteSpan bytes) = 0;
};

// The serial link. Received bytes are handed to the receiver on the
// user-interface thread, one collection at a time.
class SerialPort : public Transport {
 public:
  using Receiver = std::function<void(ByteSpan)>;

  using Opened = std::function<void(const Result<>&)>;

  // The ports the system offers, by the names Open takes.
  virtual std::vector<std::string> ListPorts() = 0;
  // 9600 baud, 8 data bits, no parity, one stop bit. `opened` hears how it
  // went, with the reason when the port cannot be opened or configured: at
  // once for a local port, once connected for a port on the network. Close
  // or another Open first leaves an answer not yet given untold.
  virtual void Open(const std::string& portName, Opened opened) = 0;
  // Whether the port opened last is still open: one that vanished or
  // failed has closed itself.
  virtual bool isOpen() const = 0;
  // Never waits for ever; unsent and unread bytes are dropped.
  virtual void Close() = 0;
  virtual void SetReceiver(Receiver receiver) = 0;
};

// The USB HID link, which takes over from the serial port while the
// processor's HID device is selected. Each frame reassembled from input
// reports is handed to the receiver on the user-interface thread, as HexText.
class UsbLink : public Transport {
 public:
  using Receiver = std::function<void(std::string frameText)>;
  using LinkReadyQuery = std::function<bool()>;

  // A matching device is selected (hidActive and currentHidDevice).
  virtual bool DeviceSelected() const = 0;
  // Forgets a frame being reassembled from input reports.
  virtual void ResetReassembly() = 0;
  virtual void SetReceiver(Receiver receiver) = 0;
  // Whether a link is up (linkReady); an arriving processor is selected at
  // once only while none is. Unset, no link is up.
  virtual void SetLinkReadyQuery(LinkReadyQuery linkReady) = 0;
};

}  // namespace korvel
