#pragma once

#include <QObject>
#include <map>

#include "hid/hid_device.h"

namespace korvel {

class HidApiDevice;

// The system's HID devices through hidapi (the hidraw backend on Linux).
// Each open device has a reader thread that does nothing but the blocking
// read and queues every report, in order, to the user-interface thread; the
// bus is the receiver of those queued reports, so a report still queued when
// its device closes is dropped. Devices must be closed before the bus goes.
class HidApiBus : public QObject, public HidBus {
 public:
  HidApiBus();
  ~HidApiBus() override;

  std::string StartFailure() const override { return startFailure_; }
  std::vector<HidDeviceInfo> Enumerate() override;
  OpenResult Open(const HidDeviceInfo& info, ReportHandler onReport, ErrorHandler onError) override;

 private:
  friend class HidApiDevice;
  void DeliverReport(int deviceId, const std::vector<std::uint8_t>& report);
  void DeliverError(int deviceId, const HidError& error);

  std::string startFailure_;
  std::map<int, HidApiDevice*> open_;
  int nextDeviceId_ = 1;
};

}  // namespace korvel
