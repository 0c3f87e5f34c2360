#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/api_device.h"

namespace korvel {

// GET /devices/{id}: linked, activePreset, names, busy, progress and the
// settings in the form of `korvelctl show --json`.
nlohmann::json DeviceJson(const DeviceView& view);

// One entry of GET /devices.
nlohmann::json DeviceSummaryJson(const std::string& id, const std::string& port,
                                 const DeviceView& view);

// The event messages that take a client from `before` to `after`, one per
// change: {"event": "setting", "channel": "Out 2", "field": "gainDb",
// "value": -3} (with "band": 1..8 for a band's field; the unit key where
// a field has one, else the index key), "link", "activePreset", "names",
// "busy" (with "progress").
std::vector<nlohmann::json> DeviceChanges(const DeviceView& before, const DeviceView& after);

// {"event": "exchange", "exchange": "recall", "preset": 3, "done": true}
// (with "failure" when not done).
nlohmann::json ExchangeResultJson(const ExchangeResult& end);

}  // namespace korvel
