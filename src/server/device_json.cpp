/*
 * Turns a DeviceView into the JSON the API sends: whole for one device, short for the list, and as
 * a series of events leading from one view to the next. DeviceChanges compares two views member by
 * member and builds a message only where they differ, so equal views give an empty list. No state
 * is kept here; the caller holds on to the earlier view and passes both.
 */
#include "server/device_json.h"

#include "model/printable_text.h"
#include "model/settings_fields.h"
#include "model/value_lists.h"
#include "settings_json/settings_json.h"

namespace korvel {

namespace {

using Json = nlohmann::json;

Json Names(const PresetNames& names) {
  Json list = Json::array();
  for (const std::string& name : names) list.push_back(PrintableLatin1(name));
  return list;
}

// Without progress this is a JSON null, so the key is still present in the messages that carry it.
Json Progress(const DeviceView& view) { return view.progress ? Json(*view.progress) : Json(); }

// The keys a change is told by: an index field stands for itself unless
// a unit key stands for it.
constexpr std::string_view kEventKeys[] = {
    "gainDb",         "delayMs",     "hpfFreqHz",    "hpfTypeName",      "lpfFreqHz",
    "lpfTypeName",    "bandFreqHz",  "bandTypeName", "bandGainDb",       "bandQ",
    "mute",           "polarity",    "mixSource",    "limiterThreshold", "limiterAttack",
    "limiterRelease", "limiterRatio"};

// The field's length tells what `element` counts: the bands of all channels, the outputs, or else
// the channels themselves. With eight bands per channel, element 17 of a band field is channel
// index 17 / 8 = 2 and band 17 % 8 + 1 = 2, as bands are told from 1.
Json SettingChange(std::string_view key, int element, const Json& value) {
  const std::size_t length = SettingsFieldLength(key);
  int channel = element;
  Json change = {{"event", "setting"}};
  if (length == kBandCount) {
    channel = element / kBandsPerChannel;
    change["band"] = element % kBandsPerChannel + 1;
  } else if (length == kOutputCount) {
    channel = OutputToChannel(element);
  }
  change["channel"] = ChannelNames[channel];
  change["field"] = key;
  change["value"] = value;
  return change;
}

}  // namespace

Json DeviceJson(const DeviceView& view) {
  return {{"linked", view.linked},      {"activePreset", view.activePreset},
          {"names", Names(view.names)}, {"busy", view.busy},
          {"progress", Progress(view)}, {"settings", SettingsToJson(view.settings)}};
}

Json DeviceSummaryJson(const std::string& id, const std::string& port, const DeviceView& view) {
  return {{"id", id}, {"port", port}, {"linked", view.linked}, {"activePreset", view.activePreset}};
}

std::vector<Json> DeviceChanges(const DeviceView& before, const DeviceView& after) {
  std::vector<Json> changes;
  if (before.linked != after.linked)
    changes.push_back({{"event", "link"}, {"linked", after.linked}});
  if (before.names != after.names)
    changes.push_back({{"event", "names"}, {"names", Names(after.names)}});
  if (before.activePreset != after.activePreset) {
    changes.push_back({{"event", "activePreset"}, {"activePreset", after.activePreset}});
  }
  if (before.busy != after.busy || before.progress != after.progress) {
    changes.push_back({{"event", "busy"}, {"busy", after.busy}, {"progress", Progress(after)}});
  }
  // Spares the walk over every key and element when the settings are the same.
  if (before.settings == after.settings) return changes;
  for (const std::string_view key : kEventKeys) {
    const auto length = static_cast<int>(SettingsFieldLength(key));
    for (int element = 0; element < length; ++element) {
      // Both sides are compared as the JSON a client would see, so a difference that does not show
      // in that value makes no event.
      const Json now = SettingsFieldValue(after.settings, key, element);
      if (SettingsFieldValue(before.settings, key, element) != now) {
        changes.push_back(SettingChange(key, element, now));
      }
    }
  }
  return changes;
}

Json ExchangeResultJson(const ExchangeResult& end) {
  Json json = {{"event", "exchange"},
               {"exchange", end.kind == ExchangeKind::Recall ? "recall" : "store"},
               {"preset", end.preset},
               {"done", end.done}};
  if (!end.done) json["failure"] = end.failure;
  return json;
}

}  // namespace korvel
