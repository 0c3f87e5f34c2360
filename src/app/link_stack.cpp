/*
 * Wires the serial, TCP and HID links to one controller and lets them share its log, whose lines
 * go to Qt's logging. Nothing looks for the HID device until Start is called.
 */
#include "app/link_stack.h"

namespace korvel {

LinkStack::LinkStack(SettingsWriter& settings, Clock& clock, LinkEvents& events,
                     PresetReplies* presets)
    : clock_(clock),
      serial_(clock_),
      tcp_(clock_),
      port_(serial_, tcp_),
      usb_(hidBus_, clock_, events),
      controller_(settings, clock_, port_, events) {
  controller_.SetUsbLink(&usb_);
  controller_.log().SetSink(&logSink_);
  usb_.SetLog(&controller_.log());
  serial_.SetLog(&controller_.log());
  tcp_.SetLog(&controller_.log());
  controller_.SetPresetReplies(presets);
}

LinkStack::~LinkStack() = default;

void LinkStack::Start() { usb_.Start(); }

}  // namespace korvel
