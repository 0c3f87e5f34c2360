#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "clock/clock.h"
#include "controller/port_list.h"
#include "controller/preset_replies.h"
#include "controller/receive_dispatcher.h"
#include "controller/send_queue.h"
#include "controller/transport.h"
#include "controller/ui.h"
#include "model/dsp_settings.h"
#include "protocol/message_catalogue.h"
#include "protocol/preset_names.h"

namespace korvel {

inline constexpr std::string_view kConnectCaption = "Connect";
inline constexpr std::string_view kDisconnectCaption = "Disconnect";
inline constexpr std::string_view kNoPortMessage = "No port or in use.";
inline constexpr std::string_view kConnectOvertimeMessage = "overtime,please try again.";
inline constexpr std::string_view kInterruptMessage = "interrupt.";
inline constexpr Rgb kLampLinkReady{0, 125, 0};
inline constexpr Rgb kLampNoLink{255, 0, 0};

// What the last current-settings request (function 28) was sent for, and so
// what the image that arrives next answers. After a Recall or SaveToFile
// image it is Connect again, as it starts: an image nobody asked for is
// taken as the answer to a connect.
enum class SettingsRequest {
  Connect,     // the connect exchange: the image is applied, the names are asked next
  Recall,      // a preset recall: the image is applied, then handed to the presets
  SaveToFile,  // the current settings for a file: handed to the presets, the model untouched
};

// What the connect button RzButton1 does when clicked. Its caption says the
// opposite, as the processor's users know it: "Disconnect" while it connects.
enum class ConnectButton { Connects, Disconnects };
std::string_view CaptionOf(ConnectButton button);

// The link to the processor: connecting and disconnecting, the paced send
// chain and the poll, and what is done with every reply. It runs on the
// user-interface thread and is driven only by its timers, the received data
// and the calls below.
class LinkController : private DispatchActions {
 public:
  // Lists the serial ports and starts the lamp and the port-list refresh.
  LinkController(DspSettings& settings, Clock& clock, SerialPort& serial, Ui& ui);
  ~LinkController() override;

  // The USB HID link, used for every send while it has a device selected;
  // its frames come here and it may ask linkReady. nullptr detaches it.
  void SetUsbLink(UsbLink* usb);
  void SetPresetReplies(PresetReplies* presets) { presets_ = presets; }

  // RzButton1: connects while its caption is "Disconnect", else disconnects.
  void OnConnectButton();

  // Sends the current-settings request of the purpose (slot 0 for the
  // current settings, 1..20 to recall that preset); the image that answers
  // it is handled as the purpose says. Exchanges pause the poll first.
  void SendCurrentSettingsRequest(SettingsRequest purpose, int presetSlot = 0);
  // The exchange has given up waiting: an image that still comes is taken
  // as the answer to a connect.
  void ForgetSettingsRequest() { lastSettingsRequest_ = SettingsRequest::Connect; }

  // Builds the message of parameter slot 1..64 from the model and raises it;
  // nothing while the link is not ready.
  void BuildAndRaise(int slot);
  void SendCopyCommand(CopyKind kind, int source, int destination);
  // Raises the status request, whose reply selects the active preset;
  // nothing while the link is not ready.
  void RaiseStatusRequest();

  // Over USB while a HID device is selected, else over the open serial port.
  void SendFrame(ByteSpan frame);
  // The write form of an image (current settings for slot 0, else stored
  // slot 1..20): header, a pumped pause, the remainder. False, sending
  // nothing, when the text is not an image.
  bool WriteSettingsImage(std::string_view imageText, int presetSlot);

  // Puts an image into effect: no message is built meanwhile, the editor
  // window closes, the model takes the image, every view is refreshed and
  // nothing queued before is sent afterwards. The link is as ready after
  // as it was before.
  void ApplySettingsImage(std::string_view imageText);

  // Pauses and resumes the send chain and the poll around exchanges of
  // their own. A slot picked but not yet sent is raised again and waits.
  void StopPolling();
  void ResumePolling();

  // Received data: serial bytes are appended, a USB frame replaces what is
  // there; then the dispatcher runs.
  void OnSerialBytes(ByteSpan bytes);
  void OnUsbFrame(std::string frameText);
  void ClearReceiveBuffer() { rxHexBuffer_.clear(); }

  Clock& clock() { return clock_; }
  bool linkReady() const { return linkReady_; }
  int portNumber() const { return portNumber_; }
  const PortList& ports() const { return ports_; }
  const std::string& rxHexBuffer() const { return rxHexBuffer_; }
  const SendQueue& sendQueue() const { return sendQueue_; }
  int slotInFlight() const { return slotInFlight_; }
  // How often received data has been dispatched: a count that grows shows
  // that the processor is answering.
  long long dispatchCount() const { return dispatchCount_; }
  // A store has put the current settings into the slot under the name: the
  // list shows it, selected, as the active preset.
  void NotePresetStored(int presetSlot, std::string name);

  const PresetNames& presetNames() const { return presetNames_; }
  int activePreset() const { return activePreset_; }
  std::string_view connectCaption() const { return CaptionOf(connectButton_); }
  ConnectButton connectButton() const { return connectButton_; }
  SettingsRequest lastSettingsRequest() const { return lastSettingsRequest_; }

 private:
  void Connect();
  void ConnectDevice();
  void Disconnect();
  void ConnectDeadlinePassed();
  void CloseSerialPort();
  Transport* ActiveLink();
  // Stops the poll, its reply timeout and the picking of slots.
  void SuspendPoll();
  // Stops the whole chain; a slot picked but not yet sent is dropped.
  void StopSendChain();
  void SetPanelsEnabled(bool enabled);
  void SetConnectButton(ConnectButton button);
  std::unique_ptr<Timer> MakeTimer(std::string_view name, int milliseconds,
                                   void (LinkController::*handler)());

  // Timer handlers.
  void OnSendTimer();
  void OnTimer7();
  void OnTimer4();
  void OnTimer1();
  void OnIntimer();
  void OnTimer10();
  void OnTimerOnOff();
  void OnRefurbish();

  // DispatchActions.
  void OnDataArrived() override;
  void OnStatusReply(int activePresetByte) override;
  void OnCopyAcknowledgement() override;
  void OnGenericAcknowledgement() override;
  bool CollectingGroup() const override;
  void OnSlotImage(std::string image) override;
  void OnCurrentSettingsImage(std::string image) override;
  void OnPresetNames(std::string namesReply) override;

  DspSettings& settings_;
  Clock& clock_;
  SerialPort& serial_;
  Ui& ui_;
  UsbLink* usb_ = nullptr;
  PresetReplies* presets_ = nullptr;

  bool linkReady_ = false;
  bool serialOpen_ = false;
  int portNumber_ = kNoPort;
  std::string portName_;
  PortList ports_;
  std::string rxHexBuffer_;
  SendQueue sendQueue_;
  int slotInFlight_ = 0;
  long long dispatchCount_ = 0;
  int progressTicks_ = 0;
  ConnectButton connectButton_ = ConnectButton::Connects;
  SettingsRequest lastSettingsRequest_ = SettingsRequest::Connect;
  PresetNames presetNames_;
  int activePreset_ = 1;

  // The main window's timers of the link, by their names; the table in the
  // constructor gives each one's interval and role.
  struct Timers {
    std::unique_ptr<Timer> sendTimer, Timer7, Timer4, Timer1, intimer;
    std::unique_ptr<Timer> chcon, chcon112, chcon188, Timer10;
    std::unique_ptr<Timer> TimerONOFF, refurbish;
  } timers_;
};

}  // namespace korvel
