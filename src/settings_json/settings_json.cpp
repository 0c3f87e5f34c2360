#include "settings_json/settings_json.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "editing/numeric_field.h"
#include "model/decimal_text.h"
#include "model/name_key.h"
#include "model/preset_slots.h"
#include "model/printable_text.h"
#include "model/settings_fields.h"
#include "model/value_lists.h"
#include "model/value_tables.h"
#include "settings_json/unit_values.h"

namespace korvel {

namespace {

using Json = nlohmann::json;

// A JSON value as a message shows it: cut short when it is long.
std::string ValueText(std::string text) {
  constexpr std::size_t kMostShown = 24;
  if (text.size() > kMostShown) text = text.substr(0, kMostShown) + "…";
  return PrintableText(text);
}

std::string OutOfRange(const std::string& where, const std::string& value, int maximum) {
  return where + ": " + ValueText(value) + " is not a number from 0 to " + std::to_string(maximum);
}

// The largest value of the settings field `key`; nullopt for any other key.
std::optional<int> FieldMaximum(std::string_view key) {
  std::optional<int> found;
  DspSettings settings;
  ForEachSettingsField(settings, [&](std::string_view name, auto, int maximum) {
    if (name == key) found = maximum;
  });
  return found;
}

// Follows where a parse is in the document, so that an error the parser
// finds (a number too large for a double) can be told with its place.
class JsonLocator : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(false); }
  bool key(string_t& key) override {
    levels_.back().key = key;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::json::exception& error) override {
    failure_ = {position, token, error.id};
    return false;
  }

  struct Failure {
    std::size_t position;
    std::string token;
    int id;
  };
  const std::optional<Failure>& failure() const { return failure_; }

  // "gainIndex[3]", the place of the value being read; "" at the top.
  std::string Where() const {
    std::string where;
    for (const Level& level : levels_) {
      if (level.array) {
        where.append("[").append(std::to_string(level.count)).append("]");
      } else if (!level.key.empty()) {
        where.append(where.empty() ? "" : ".").append(PrintableText(level.key));
      }
    }
    return where;
  }
  // The settings field whose array holds the value being read (of one
  // object, or of one of a group's).
  std::string FieldKey() const {
    const std::size_t n = levels_.size();
    return n >= 2 && levels_[n - 1].array && !levels_[n - 2].array ? levels_[n - 2].key : "";
  }

 private:
  struct Level {
    bool array;
    std::string key;
    std::size_t count = 0;
  };
  bool Value() {
    if (!levels_.empty() && levels_.back().array) ++levels_.back().count;
    return true;
  }
  bool Open(bool array) {
    levels_.push_back({array, ""});
    return true;
  }
  bool Close() {
    levels_.pop_back();
    return Value();
  }

  std::vector<Level> levels_;
  std::optional<Failure> failure_;
};

constexpr int kNumberOverflow = 406;

// "line 2, column 13" of a 0-based byte position.
std::string LineAndColumn(std::string_view text, std::size_t position) {
  const std::string_view before = text.substr(0, std::min(position, text.size()));
  const std::size_t lineStart = before.rfind('\n');
  const auto line = std::count(before.begin(), before.end(), '\n') + 1;
  const std::size_t column =
      before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// A field in the units people use beside its index array: the value of
// element i, and element i set from such a value (snapped as set snaps it;
// throws std::runtime_error with the reason when it is no such value).
struct UnitField {
  std::string_view key;
  std::vector<std::string_view> indexKeys;  // the index arrays it stands for
  std::size_t count;
  Json (*value)(const DspSettings&, int);
  void (*set)(DspSettings&, int, const Json&);
};

double Number(const Json& value) {
  if (!value.is_number()) throw std::runtime_error("is not a number");
  return value.get<double>();
}

template <std::size_t N>
int Named(const std::array<std::string_view, N>& names, const Json& value) {
  if (value.is_string()) {
    for (std::size_t k = 0; k < N; ++k) {
      if (NameKey(names[k]) == NameKey(value.get<std::string>())) return static_cast<int>(k);
    }
  }
  std::string known;
  for (const auto name : names) known += (known.empty() ? "" : ", ") + std::string(name);
  throw std::runtime_error("is none of " + known);
}

// Null for an index outside its table, which the image bytes can carry.
template <NumericField kind>
Json FieldValue(const DspSettings& settings, int i) {
  const auto value = ParseDecimal(FieldText(settings, {kind, i}));
  return value ? Json(*value) : Json();
}

template <class Table>
Json Entry(const Table& table, int index) {
  return index < static_cast<int>(table.size()) ? Json(table[index]) : Json();
}

template <NumericField kind>
void SetField(DspSettings& settings, int i, const Json& value) {
  SetFieldIndex(settings, {kind, i}, FieldIndexFromText(kind, std::to_string(Number(value))));
}

const std::vector<UnitField>& UnitFields() {
  using enum NumericField;
  static const std::vector<UnitField> fields = {
      {"gainDb",
       {"gainIndex"},
       kChannelCount,
       [](const DspSettings& s, int c) { return Entry(ChannelGainTable, s.gainIndex[c]); },
       [](DspSettings& s, int c, const Json& v) {
         s.gainIndex[c] = ChannelGainIndexFromDb(Number(v));
       }},
      {"delayMs",
       {"delaySteps"},
       kChannelCount,
       [](const DspSettings& s, int c) { return Json(DelayMs(s.delaySteps[c])); },
       [](DspSettings& s, int c, const Json& v) {
         s.delaySteps[c] = DelayStepsFromMs(c, Number(v));
       }},
      {"hpfFreqHz",
       {"hpfFreqIndex"},
       kChannelCount,
       FieldValue<HighPassFrequency>,
       SetField<HighPassFrequency>},
      {"hpfTypeName",
       {"hpfType"},
       kChannelCount,
       [](const DspSettings& s, int c) { return Entry(CrossoverTypeNames, s.hpfType[c]); },
       [](DspSettings& s, int c, const Json& v) { s.hpfType[c] = Named(CrossoverTypeNames, v); }},
      {"lpfFreqHz",
       {"lpfFreqIndex"},
       kChannelCount,
       FieldValue<LowPassFrequency>,
       SetField<LowPassFrequency>},
      {"lpfTypeName",
       {"lpfType"},
       kChannelCount,
       [](const DspSettings& s, int c) { return Entry(CrossoverTypeNames, s.lpfType[c]); },
       [](DspSettings& s, int c, const Json& v) { s.lpfType[c] = Named(CrossoverTypeNames, v); }},
      {"bandFreqHz",
       {"bandFreqIndex"},
       kBandCount,
       FieldValue<BandFrequency>,
       SetField<BandFrequency>},
      {"bandTypeName",
       {"bandType"},
       kBandCount,
       [](const DspSettings& s, int b) { return Entry(BandTypeNames, s.bandType[b]); },
       [](DspSettings& s, int b, const Json& v) { s.bandType[b] = Named(BandTypeNames, v); }},
      // The gain of the band's type, as the editor shows it.
      {"bandGainDb",
       {"bandPeqGainIndex", "bandShelfGainIndex"},
       kBandCount,
       FieldValue<BandGain>,
       SetField<BandGain>},
      {"bandQ", {"bandQIndex"}, kBandCount, FieldValue<BandQ>, SetField<BandQ>},
  };
  return fields;
}

// True when `key` is an index array that a unit key of `object` stands for.
bool GivenInUnits(const Json& object, std::string_view key) {
  for (const UnitField& field : UnitFields()) {
    const bool covers =
        std::find(field.indexKeys.begin(), field.indexKeys.end(), key) != field.indexKeys.end();
    if (covers && object.contains(std::string(field.key))) return true;
  }
  return false;
}

// The unit keys of `object` into the settings read from its index arrays.
// A unit value and an index given for one element must agree (the index
// the value snaps to): which of the two was meant cannot be told, so a
// disagreement is refused rather than one of them dropped.
void ReadUnits(const Json& object, DspSettings& settings) {
  for (const UnitField& field : UnitFields()) {
    const std::string key(field.key);
    const auto found = object.find(key);
    if (found == object.end()) continue;
    if (!found->is_array() || found->size() != field.count) {
      throw std::runtime_error("key \"" + key + "\" must be an array of " +
                               std::to_string(field.count) + " values");
    }
    for (std::size_t i = 0; i < field.count; ++i) {
      const Json& item = (*found)[i];
      const int at = static_cast<int>(i);
      const std::string where = key + "[" + std::to_string(i) + "]: " + ValueText(item.dump());
      if (item == field.value(settings, at)) continue;
      DspSettings snapped = settings;
      try {
        field.set(snapped, at, item);
      } catch (const std::runtime_error& wrong) {
        throw std::runtime_error(where + " " + wrong.what());
      }
      // The index the value changes (a band's gain: that of the band's
      // type), where the object gives it too.
      for (const auto indexKey : field.indexKeys) {
        if (object.contains(std::string(indexKey)) &&
            SettingsFieldValue(snapped, indexKey, at) !=
                SettingsFieldValue(settings, indexKey, at)) {
          throw std::runtime_error(
              where + " disagrees with " + std::string(indexKey) + "[" + std::to_string(i) + "] (" +
              ValueText(field.value(settings, at).dump()) + "); give one of the two keys");
        }
      }
      settings = snapped;
    }
  }
}

}  // namespace

nlohmann::json SettingsToJson(const DspSettings& settings) {
  Json object = Json::object();
  ForEachSettingsField(settings, [&](std::string_view name, auto values, int) {
    object[std::string(name)] = std::vector<int>(values.begin(), values.end());
  });
  for (const UnitField& field : UnitFields()) {
    Json values = Json::array();
    for (std::size_t i = 0; i < field.count; ++i) {
      values.push_back(field.value(settings, static_cast<int>(i)));
    }
    object[std::string(field.key)] = values;
  }
  return object;
}

DspSettings SettingsFromJson(const nlohmann::json& object) {
  if (!object.is_object()) throw std::runtime_error("expected a JSON object of settings");
  DspSettings settings;
  ForEachSettingsField(settings, [&](std::string_view name, auto values, int maximum) {
    const std::string key(name);
    const auto found = object.find(key);
    if (found == object.end() && GivenInUnits(object, key)) return;
    if (found == object.end()) throw std::runtime_error("missing key \"" + key + "\"");
    if (!found->is_array() || found->size() != values.size()) {
      throw std::runtime_error("key \"" + key + "\" must be an array of " +
                               std::to_string(values.size()) + " integers");
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
      const auto& item = (*found)[i];
      if (!item.is_number_integer() || item.get<long long>() < 0 ||
          item.get<long long>() > maximum) {
        throw std::runtime_error(
            OutOfRange(key + "[" + std::to_string(i) + "]", item.dump(), maximum));
      }
      values[i] = item.get<int>();
    }
  });
  ReadUnits(object, settings);
  return settings;
}

namespace {

const UnitField* FindUnitField(std::string_view key) {
  for (const UnitField& field : UnitFields()) {
    if (field.key == key) return &field;
  }
  return nullptr;
}

// Visits the index field named `key`, if there is one.
template <class Settings, class Visit>
void WithIndexField(Settings& settings, std::string_view key, Visit visit) {
  ForEachSettingsField(settings, [&](std::string_view name, auto values, int maximum) {
    if (name == key) visit(values, maximum);
  });
}

}  // namespace

std::size_t SettingsFieldLength(std::string_view key) {
  if (const UnitField* field = FindUnitField(key)) return field->count;
  std::size_t length = 0;
  const DspSettings settings;
  WithIndexField(settings, key, [&](auto values, int) { length = values.size(); });
  return length;
}

bool IsUnitKey(std::string_view key) { return FindUnitField(key) != nullptr; }

nlohmann::json SettingsFieldValue(const DspSettings& settings, std::string_view key, int element) {
  if (const UnitField* field = FindUnitField(key)) return field->value(settings, element);
  Json value;
  WithIndexField(settings, key, [&](auto values, int) { value = values[element]; });
  return value;
}

void SetSettingsField(DspSettings& settings, std::string_view key, int element,
                      const nlohmann::json& value) {
  if (const UnitField* field = FindUnitField(key)) {
    field->set(settings, element, value);
    return;
  }
  WithIndexField(settings, key, [&](auto values, int maximum) {
    if (!value.is_number_integer() || value.get<long long>() < 0 ||
        value.get<long long>() > maximum) {
      throw std::runtime_error("is not a number from 0 to " + std::to_string(maximum));
    }
    values[element] = value.get<int>();
  });
}

namespace {

// The JSON of a text; what is no JSON is refused with its place, a number
// beyond a double's range with the key it was given for.
Json ParseJsonText(std::string_view text, const std::string& name) {
  JsonLocator locator;
  if (!Json::sax_parse(text, &locator)) {
    const auto& failure = *locator.failure();
    const std::string at = LineAndColumn(text, failure.position);
    if (failure.id == kNumberOverflow) {
      const auto maximum = FieldMaximum(locator.FieldKey());
      if (maximum) throw std::runtime_error(OutOfRange(locator.Where(), failure.token, *maximum));
      const std::string where = locator.Where().empty() ? name + " (" + at + ")" : locator.Where();
      throw std::runtime_error(where + ": " + ValueText(failure.token) +
                               " is beyond a double's range");
    }
    throw std::runtime_error(name + " is not JSON (" + at + ")");
  }
  return Json::parse(text);
}

}  // namespace

DspSettings SettingsFromJsonText(std::string_view text, const std::string& name) {
  return SettingsFromJson(ParseJsonText(text, name));
}

std::vector<DspSettings> PresetsFromJsonText(std::string_view text, const std::string& name) {
  const Json json = ParseJsonText(text, name);
  if (json.is_object()) return {SettingsFromJson(json)};
  if (!json.is_array() || json.size() != kPresetSlotCount) {
    throw std::runtime_error("expected a JSON object of settings, or an array of " +
                             std::to_string(kPresetSlotCount) + " of them (a group)");
  }
  std::vector<DspSettings> presets;
  for (std::size_t k = 0; k < json.size(); ++k) {
    try {
      presets.push_back(SettingsFromJson(json[k]));
    } catch (const std::runtime_error& wrong) {
      throw std::runtime_error("preset " + std::to_string(k + 1) + ": " + wrong.what());
    }
  }
  return presets;
}

}  // namespace korvel
