#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "hid/hid_device.h"

namespace korvel {

// HID devices in memory: tests list them, plug and unplug them, see every
// report written and hand input reports to whoever opened a device.
class FakeHidBus : public HidBus {
 public:
  std::vector<HidDeviceInfo> devices;  // what Enumerate lists, in order
  std::set<std::string> unopenable;    // paths whose open fails
  // Writes that succeed before every further write fails with writeError.
  std::optional<std::size_t> writesBeforeFailure;
  HidError writeError{19, "No such device"};
  HidError openError{13, "Permission denied"};
  std::string startFailure;  // what StartFailure says
  int opens = 0;
  int enumerations = 0;
  // Called with every report written successfully.
  std::function<void(const std::string& path, std::span<const std::uint8_t>)> onWrite;

  struct Written {
    std::string path;
    std::vector<std::uint8_t> report;
  };
  std::vector<Written> written;

  std::string StartFailure() const override { return startFailure; }

  std::vector<HidDeviceInfo> Enumerate() override {
    ++enumerations;
    return devices;
  }

  OpenResult Open(const HidDeviceInfo& info, ReportHandler onReport,
                  ErrorHandler onError) override {
    ++opens;
    if (unopenable.contains(info.path)) return openError;
    gone_.erase(info.path);  // plugged in again
    return std::unique_ptr<HidDevice>(
        std::make_unique<Device>(*this, info.path, std::move(onReport), std::move(onError)));
  }

  bool IsOpen(const std::string& path) const { return open_.contains(path); }

  // An input report as the device's reader would hand it over; a device
  // pulled out sends nothing more.
  void Deliver(const std::string& path, std::span<const std::uint8_t> report) {
    if (gone_.contains(path)) return;
    if (auto device = open_.find(path); device != open_.end()) {
      auto handler = device->second->onReport;
      handler(report);
    }
  }

  // Pulled out: no longer listed; an open handle fails every write and its
  // reader reports the error.
  void Unplug(const std::string& path, const HidError& readError) {
    std::erase_if(devices, [&](const HidDeviceInfo& d) { return d.path == path; });
    gone_.insert(path);
    FailRead(path, readError);
  }

  void FailRead(const std::string& path, const HidError& error) {
    if (auto device = open_.find(path); device != open_.end()) {
      auto handler = device->second->onError;
      handler(error);
    }
  }

 private:
  struct Device : HidDevice {
    Device(FakeHidBus& bus, std::string path, ReportHandler onReport, ErrorHandler onError)
        : bus(bus),
          path(std::move(path)),
          onReport(std::move(onReport)),
          onError(std::move(onError)) {
      bus.open_[this->path] = this;
    }
    ~Device() override { bus.open_.erase(path); }

    Result<std::size_t> Write(std::span<const std::uint8_t> report) override {
      if (bus.gone_.contains(path) || (bus.writesBeforeFailure && *bus.writesBeforeFailure == 0)) {
        return bus.writeError;
      }
      if (bus.writesBeforeFailure) --*bus.writesBeforeFailure;
      bus.written.push_back({path, {report.begin(), report.end()}});
      if (bus.onWrite) bus.onWrite(path, report);
      return report.size();
    }

    FakeHidBus& bus;
    std::string path;
    ReportHandler onReport;
    ErrorHandler onError;
  };

  std::map<std::string, Device*> open_;
  std::set<std::string> gone_;
};

}  // namespace korvel
