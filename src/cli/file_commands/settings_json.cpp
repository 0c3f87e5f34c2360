/*
 * Converts settings to and from a JSON object with one integer array per field. Both directions
 * walk the model's own field list, so names, lengths and maxima are not repeated here. JSON text
 * is parsed twice: a first pass through JsonLocator finds syntax errors and their place, and a
 * second builds the document, which then goes through the same checks as an object passed in
 * directly.
 */
#include "cli/file_commands/settings_json.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/printable_text.h"
#include "model/settings_fields.h"

namespace korvel {

namespace {

using Json = nlohmann::json;

// A JSON value as a message shows it: cut short when it is long.
std::string ValueText(std::string text) {
  // The limit counts bytes: 24 are shown whole, and from 25 on the rest becomes an ellipsis.
  constexpr std::size_t kMostShown = 24;
  if (text.size() > kMostShown) text = text.substr(0, kMostShown) + "…";
  return PrintableText(text);
}

std::string OutOfRange(const std::string& where, const std::string& value, int maximum) {
  return where + ": " + ValueText(value) + " is not a number from 0 to " + std::to_string(maximum);
}

// The largest value of the settings field `key`; nullopt for any other key.
std::optional<int> FieldMaximum(std::string_view key) {
  // The field list can only be visited through a settings object, so a default one is made just
  // for its names and maxima.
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
  // Returning true tells the parser to go on. The values themselves are dropped, since only their
  // place matters.
  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(false); }
  bool key(string_t& key) override {
    // A key replaces the previous one of the same object, so the level names the member now being
    // read.
    levels_.back().key = key;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::json::exception& error) override {
    // The levels are left as they stand, so Where() and FieldKey() can still be asked after the
    // parse has stopped.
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
    // An array level prints how many elements are finished, which is the index of the current one.
    // With three numbers read in "gainIndex" and the fourth failing, the levels give "gainIndex"
    // and then "[3]".
    std::string where;
    for (const Level& level : levels_) {
      if (level.array) {
        where += "[" + std::to_string(level.count) + "]";
      } else if (!level.key.empty()) {
        where += (where.empty() ? "" : ".") + PrintableText(level.key);
      }
    }
    return where;
  }
  // The settings field whose array holds the value being read.
  std::string FieldKey() const {
    // Exactly two levels, the second an array, means an array directly under a key of the top
    // object; anything nested deeper gives no field.
    return levels_.size() == 2 && levels_[1].array ? levels_[0].key : "";
  }

 private:
  // One open object or array. `key` is used for objects and `count` for arrays.
  struct Level {
    bool array;
    std::string key;
    std::size_t count = 0;
  };
  // Counts a value once it is complete. A number that fails is reported through parse_error
  // instead, so the count still equals its index.
  bool Value() {
    if (!levels_.empty() && levels_.back().array) ++levels_.back().count;
    return true;
  }
  bool Open(bool array) {
    levels_.push_back({array, ""});
    return true;
  }
  bool Close() {
    // The closed container is itself a finished value of its parent, so it is counted after its
    // own level is gone. At the top no level remains, which Value() allows for.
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

}  // namespace

nlohmann::json SettingsToJson(const DspSettings& settings) {
  Json object = Json::object();
  ForEachSettingsField(settings, [&](std::string_view name, auto values, int) {
    object[std::string(name)] = std::vector<int>(values.begin(), values.end());
  });
  return object;
}

DspSettings SettingsFromJson(const nlohmann::json& object) {
  if (!object.is_object()) throw std::runtime_error("expected a JSON object of settings");
  DspSettings settings;
  // `values` is a view into `settings`, so assigning an element fills the result. Keys that are
  // not model fields are never looked up and pass unnoticed.
  ForEachSettingsField(settings, [&](std::string_view name, auto values, int maximum) {
    const std::string key(name);
    const auto found = object.find(key);
    if (found == object.end()) throw std::runtime_error("missing key \"" + key + "\"");
    if (!found->is_array() || found->size() != values.size()) {
      throw std::runtime_error("key \"" + key + "\" must be an array of " +
                               std::to_string(values.size()) + " integers");
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
      const auto& item = (*found)[i];
      // The type test comes first, so 3.0 is refused as a non-integer. An unsigned number too
      // large for long long turns negative in the conversion and is refused by the test against 0.
      if (!item.is_number_integer() || item.get<long long>() < 0 ||
          item.get<long long>() > maximum) {
        throw std::runtime_error(
            OutOfRange(key + "[" + std::to_string(i) + "]", item.dump(), maximum));
      }
      values[i] = item.get<int>();
    }
  });
  return settings;
}

DspSettings SettingsFromJsonText(std::string_view text, const std::string& name) {
  JsonLocator locator;
  if (!Json::sax_parse(text, &locator)) {
    // The locator's handlers return false only in parse_error, so a failed parse has its failure
    // set.
    const auto& failure = *locator.failure();
    const auto maximum = FieldMaximum(locator.FieldKey());
    // An overflowing number such as 1e999 inside a known field's array is reported as out of
    // range, like any other value too large. Elsewhere it gets the general message with line and
    // column.
    if (failure.id == kNumberOverflow && maximum) {
      throw std::runtime_error(OutOfRange(locator.Where(), failure.token, *maximum));
    }
    throw std::runtime_error(name + " is not JSON (" + LineAndColumn(text, failure.position) + ")");
  }
  return SettingsFromJson(Json::parse(text));
}

}  // namespace korvel
