#include "hid/hid_api_bus.h"

#include <hidapi.h>

#include <QString>
#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif
#ifdef __APPLE__
#include <hidapi_darwin.h>
#endif

namespace korvel {

namespace {

// How long a read waits before the reader looks whether it should stop; a
// close waits at most this long for the reader.
constexpr int kReadWaitMilliseconds = 100;

std::string Utf8(const wchar_t* text) {
  return text ? QString::fromWCharArray(text).toStdString() : std::string();
}

void ClearSystemError() {
#ifdef _WIN32
  SetLastError(0);
#else
  errno = 0;
#endif
}

int SystemErrorCode() {
#ifdef _WIN32
  return static_cast<int>(GetLastError());
#else
  return errno;
#endif
}

// The system's message for the code; hidapi's own text when the system gave
// no code (a device that vanished under a read).
HidError LastError(hid_device* device) {
  const int code = SystemErrorCode();
  return {code, code != 0 ? std::system_category().message(code) : Utf8(hid_error(device))};
}

}  // namespace

// Two handles to one device: the reader thread owns one for the blocking
// read, the user-interface thread the other for writes, so no hidapi handle
// is ever used by two threads.
class HidApiDevice : public HidDevice {
 public:
  HidApiDevice(HidApiBus& bus, int id, hid_device* writer, hid_device* reader,
               HidBus::ReportHandler onReport, HidBus::ErrorHandler onError)
      : bus_(bus),
        id_(id),
        writer_(writer),
        reader_(reader),
        onReport_(std::move(onReport)),
        onError_(std::move(onError)) {
    bus_.open_[id_] = this;
    thread_ = std::thread([this] { ReadLoop(); });
  }

  ~HidApiDevice() override {
    stop_ = true;
    thread_.join();
    hid_close(reader_);
    hid_close(writer_);
    bus_.open_.erase(id_);
  }

  Result<std::size_t> Write(std::span<const std::uint8_t> report) override {
    ClearSystemError();
    const int written = hid_write(writer_, report.data(), report.size());
    if (written < 0) return LastError(writer_);
    return static_cast<std::size_t>(written);
  }

  // Copies, so a handler may close the device it was called for.
  HidBus::ReportHandler reportHandler() const { return onReport_; }
  HidBus::ErrorHandler errorHandler() const { return onError_; }

 private:
  void ReadLoop() {
    std::vector<std::uint8_t> buffer(kHidReportDataBytes);
    while (!stop_) {
      ClearSystemError();
      const int count =
          hid_read_timeout(reader_, buffer.data(), buffer.size(), kReadWaitMilliseconds);
      if (count > 0) {
        std::vector<std::uint8_t> report(buffer.begin(), buffer.begin() + count);
        QMetaObject::invokeMethod(
            &bus_, [bus = &bus_, id = id_, report] { bus->DeliverReport(id, report); },
            Qt::QueuedConnection);
      } else if (count < 0) {
        const HidError error = LastError(reader_);
        QMetaObject::invokeMethod(
            &bus_, [bus = &bus_, id = id_, error] { bus->DeliverError(id, error); },
            Qt::QueuedConnection);
        return;
      }
    }
  }

  HidApiBus& bus_;
  const int id_;
  hid_device* const writer_;
  hid_device* const reader_;
  const HidBus::ReportHandler onReport_;
  const HidBus::ErrorHandler onError_;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

HidApiBus::HidApiBus() {
  // Windows' backend loads the system's HID functions here; where one is
  // missing (older Wine) there is no USB, and nothing else is lost.
  if (hid_init() != 0) {
    const std::string reason = Utf8(hid_error(nullptr));
    startFailure_ = reason.empty() ? "hid_init failed" : reason;
  }
#ifdef __APPLE__
  // Each device is opened twice (see HidApiDevice); macOS opens exclusively
  // unless told otherwise.
  hid_darwin_set_open_exclusive(0);
#endif
}

HidApiBus::~HidApiBus() { hid_exit(); }

std::vector<HidDeviceInfo> HidApiBus::Enumerate() {
  std::vector<HidDeviceInfo> devices;
  if (!startFailure_.empty()) return devices;
  hid_device_info* const first = hid_enumerate(0, 0);
  for (const hid_device_info* d = first; d; d = d->next) {
    devices.push_back({d->path ? d->path : "", d->vendor_id, d->product_id, Utf8(d->product_string),
                       Utf8(d->serial_number)});
  }
  hid_free_enumeration(first);
  return devices;
}

HidBus::OpenResult HidApiBus::Open(const HidDeviceInfo& info, ReportHandler onReport,
                                   ErrorHandler onError) {
  ClearSystemError();
  hid_device* const writer = hid_open_path(info.path.c_str());
  if (!writer) return LastError(nullptr);
  hid_device* const reader = hid_open_path(info.path.c_str());
  if (!reader) {
    const HidError error = LastError(nullptr);
    hid_close(writer);
    return error;
  }
  return std::unique_ptr<HidDevice>(std::make_unique<HidApiDevice>(
      *this, nextDeviceId_++, writer, reader, std::move(onReport), std::move(onError)));
}

void HidApiBus::DeliverReport(int deviceId, const std::vector<std::uint8_t>& report) {
  const auto device = open_.find(deviceId);
  if (device != open_.end()) device->second->reportHandler()(report);
}

void HidApiBus::DeliverError(int deviceId, const HidError& error) {
  const auto device = open_.find(deviceId);
  if (device != open_.end()) device->second->errorHandler()(error);
}

}  // namespace korvel
