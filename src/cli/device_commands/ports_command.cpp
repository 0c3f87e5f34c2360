/*
 * Lists the serial ports and USB devices that a connect would consider and marks the one it would
 * use. Ports parses the options, ListWhatConnectSees gathers the facts into one Listing, and
 * PortsText or PortsJson turns that into output. Both formatters follow the same rule: a chosen
 * USB device comes before the selected serial port.
 */
#include "cli/device_commands/ports_command.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "cli/kit/standard_output.h"
#include "controller/port_list.h"
#include "hid/hid_api_bus.h"
#include "hid/hid_device_name.h"
#include "model/printable_text.h"
#include "serial/port_choice.h"
#include "serial/serial_link.h"

namespace korvel {

namespace {

// The snapshot both formatters read. usbChosen is an index into usb, so that list must not be
// reordered once it is set; empty means that no device has the expected name.
struct Listing {
  PortList serial;
  std::vector<HidDeviceInfo> usb;  // the processor's devices
  std::optional<std::size_t> usbChosen;
  std::optional<std::string> variable;  // KORVEL_SERIAL_PORTS
  std::optional<std::string> port;      // --port, listed alone in its place
};

// What a connect would look at; with --port PATH, as the device commands
// look: at that port alone.
Listing ListWhatConnectSees(const std::optional<std::string>& port) {
  Listing listing;
  // A variable set to empty text is still recorded, which keeps it distinct from one that is not
  // set.
  if (qEnvironmentVariableIsSet(SerialLink::kPortsVariable)) {
    listing.variable = qEnvironmentVariable(SerialLink::kPortsVariable).toStdString();
  }
  if (port) {
    // This comes before ListedSerialPorts is asked, whose result is then the given port alone. A
    // port that is turned down ends the command as a usage error.
    if (const auto listed = ListOnlyPort(*port); !listed) {
      throw UsageError("--port: " + listed.failure().reason);
    }
    listing.port = port;
  }
  listing.serial.Update(ListedSerialPorts());
  HidApiBus bus;
  for (HidDeviceInfo& device : bus.Enumerate()) {
    // A device is listed for its name or for its ids, but the name alone makes it a candidate for
    // connecting.
    const bool named = DeviceName(device) == kProcessorDeviceName;
    if (!named && !HasProcessorIds(device)) continue;
    // A connect goes over USB while the device of that name is there.
    if (named && !listing.usbChosen) listing.usbChosen = listing.usb.size();
    // usbChosen took the size of the list before this push, which is the index the device gets
    // here. With two devices of that name, the first stays chosen.
    listing.usb.push_back(std::move(device));
  }
  return listing;
}

// An empty selection equals no index, so no port is marked when none is selected.
bool SerialChosen(const Listing& listing, std::size_t k) {
  return !listing.usbChosen && listing.serial.selected() == k;
}

std::string PortsText(const Listing& listing) {
  std::string out = "Serial ports";
  // The heading tells where the list came from. --port is tested first because it replaces the
  // list that the variable would give.
  if (listing.port) {
    out += " (--port " + PrintableText(*listing.port) + "):";
  } else if (listing.variable) {
    out += " (" + std::string(SerialLink::kPortsVariable) + "=" + PrintableText(*listing.variable) +
           "):";
  } else {
    out += " (the system's):";
  }
  const auto& names = listing.serial.names();
  out += names.empty() ? " none\n" : "\n";
  for (std::size_t k = 0; k < names.size(); ++k) {
    out += (SerialChosen(listing, k) ? "  * " : "    ") + PrintableText(names[k]) + "\n";
  }
  out += "USB:";
  out += listing.usb.empty() ? " the processor's device (0483:5750) is not plugged in\n" : "\n";
  for (std::size_t k = 0; k < listing.usb.size(); ++k) {
    out += (listing.usbChosen == k ? "  * " : "    ") + PrintableText(DeviceName(listing.usb[k])) +
           "  " + PrintableText(listing.usb[k].path) + "\n";
  }
  // Neither link has a candidate in this case, so no line above carries a star.
  if (!listing.usbChosen && !listing.serial.selected()) out += "A connect finds no port.\n";
  return out;
}

std::string PortsJson(const Listing& listing) {
  using Json = nlohmann::ordered_json;
  Json serial = Json::array();
  for (const std::string& name : listing.serial.names()) serial.push_back(PrintableText(name));
  Json usb = Json::array();
  for (const HidDeviceInfo& device : listing.usb) {
    usb.push_back(
        {{"name", PrintableText(DeviceName(device))}, {"path", PrintableText(device.path)}});
  }
  // Stays null when there is neither a chosen USB device nor a selected serial port, so the
  // connectUses key is present either way.
  Json chosen;
  if (listing.usbChosen) {
    chosen = {{"link", "usb"}, {"port", PrintableText(listing.usb[*listing.usbChosen].path)}};
  } else if (const auto k = listing.serial.selected()) {
    chosen = {{"link", "serial"}, {"port", PrintableText(listing.serial.names()[*k])}};
  }
  // An unset variable or option becomes null, and the ordered JSON type keeps the keys in the
  // order written here.
  const Json out = {{"serialPorts", serial},
                    {"usbDevices", usb},
                    {"connectUses", chosen},
                    {SerialLink::kPortsVariable,
                     listing.variable ? Json(PrintableText(*listing.variable)) : Json()},
                    {"port", listing.port ? Json(PrintableText(*listing.port)) : Json()}};
  return out.dump(2) + "\n";
}

}  // namespace

int Ports(const Arguments& args) {
  const CommandLine line = ParseCommandLine("ports", args, {}, {"--port"}, {"--json"});
  // The listing is complete before output starts, so a refused --port writes no partial list.
  const Listing listing = ListWhatConnectSees(line.Value("--port"));
  const bool json = line.Flag("--json");
  WriteStandardOutput(json ? PortsJson(listing) : PortsText(listing));
  return 0;
}

}  // namespace korvel
