/*
 * Applies a sparse JSON patch to a copy of the settings, and reads the patched places back.
 * ForEachPatched walks channels, fields and bands, turns each key into a field and element, and
 * hands it to SetOne, which checks the range and stores the value. Whatever is wrong is thrown as
 * a runtime_error that carries its place, and ApplySettingsPatch turns it into a Failure.
 * PatchedValues walks the same patch again without those checks, so it must follow a successful
 * apply.
 */
#include "server/settings_patch.h"

#include <stdexcept>
#include <string>

#include "model/name_key.h"
#include "model/printable_text.h"
#include "model/value_lists.h"
#include "model/value_tables.h"
#include "settings_json/settings_json.h"

namespace korvel {

namespace {

using Json = nlohmann::json;

// The place of a value in a patch, for messages: "Out 2.bands.3.q".
std::string Place(std::string_view a, std::string_view b, std::string_view c = {},
                  std::string_view d = {}) {
  std::string place = PrintableText(a);
  for (const std::string_view part : {b, c, d}) {
    if (!part.empty()) place += "." + PrintableText(part);
  }
  return place;
}

// The band field a key names inside "bands": "freqHz" is "bandFreqHz".
std::string BandKey(const std::string& key) {
  // A full key has to be recognised first, or "bandQ" would become "bandBandQ". A short "q"
  // becomes "bandQ". An unknown word gets the prefix too and is refused by the caller, as no band
  // field has that name.
  if (SettingsFieldLength(key) == kBandCount) return key;
  if (key.empty()) return key;
  std::string full = "band" + key;
  full[4] = static_cast<char>(std::toupper(static_cast<unsigned char>(full[4])));
  return full;
}

// The largest index the field's table or list has at the element, and the
// smallest; the image bytes carry more.
std::pair<int, int> IndexRange(std::string_view key, int element) {
  // Expects an index field, since SetOne keeps unit keys away; a key not named here falls through
  // to the last line. Both ends are inclusive, hence the 1 taken from counts and sizes. The
  // element is a channel, an output or a band, depending on the field's length.
  if (key == "mute" || key == "polarity") return {0, 1};
  if (key == "gainIndex") return {0, kLastChannelGain};
  if (key == "delaySteps") {
    // The element of a delay is its channel, and inputs and outputs have different limits.
    return {0, IsOutputChannel(element) ? kMaxOutputDelaySteps : kMaxInputDelaySteps};
  }
  if (key == "hpfFreqIndex" || key == "lpfFreqIndex" || key == "bandFreqIndex") {
    return {0, kLastEditableFrequency};
  }
  if (key == "hpfType" || key == "lpfType") return {0, kLastCrossoverType};
  // Out 1 .. Out 3 are always fed; Out 4 may be unrouted.
  if (key == "mixSource") return {element == kOutputCount - 1 ? 0 : 1, 3};
  if (key == "limiterThreshold") return {0, kLimiterThresholdCount - 1};
  if (key == "limiterAttack") return {0, kLimiterAttackCount - 1};
  if (key == "limiterRelease") return {0, static_cast<int>(LimiterReleaseNames.size()) - 1};
  if (key == "limiterRatio") return {0, static_cast<int>(LimiterRatioNames.size()) - 1};
  if (key == "bandType") return {0, kLastBandType};
  if (key == "bandQIndex") return {0, kLastQ};
  return {0, kLastEqGain};  // the band gains
}

// A switch may be given as true or false.
Json Normalised(std::string_view key, const Json& value) {
  // The library does not count a boolean as an integer, so without this both the range check and
  // the setter would refuse true.
  if ((key == "mute" || key == "polarity") && value.is_boolean()) return value.get<bool>() ? 1 : 0;
  return value;
}

// Stores one value or throws with its place. Index fields get the narrower range of IndexRange
// first; units, and values that are no integers, go straight to SetSettingsField, which snaps or
// refuses them.
void SetOne(DspSettings& settings, const std::string& key, int element, const Json& value,
            const std::string& place) {
  if (!IsUnitKey(key) && Normalised(key, value).is_number_integer()) {
    const auto [least, most] = IndexRange(key, element);
    // Read as long long, so a number too large for an int is compared as given: 4294967297 would
    // otherwise shrink to 1 and pass as a mute.
    const auto given = Normalised(key, value).get<long long>();
    if (given < least || given > most) {
      throw std::runtime_error(place + ": is not a number from " + std::to_string(least) + " to " +
                               std::to_string(most));
    }
  }
  try {
    SetSettingsField(settings, key, element, Normalised(key, value));
  } catch (const std::runtime_error& wrong) {
    // The setter knows neither channel nor band number, so its reason gets the place put before it
    // here.
    throw std::runtime_error(place + ": " + wrong.what());
  }
}

// The element of a channel's field, or of one of its bands; -1 when the
// key names no such field.
int ChannelElement(const std::string& key, int channel) {
  // The length of a field's array tells what it is indexed by. For Out 2, the fourth channel, a
  // field of all channels gives 3 and a field of the outputs gives 1. An output field asked of an
  // input gives -1, and so does a band field written outside "bands".
  const std::size_t length = SettingsFieldLength(key);
  if (length == kChannelCount) return channel;
  if (length == kOutputCount && IsOutputChannel(channel)) return ChannelToOutput(channel);
  return -1;
}

int BandNumber(const std::string& word) {
  // Exactly one digit is taken, so "0", "9", "03" and "12" all give 0, which callers read as no
  // band.
  if (word.size() == 1 && word[0] >= '1' && word[0] <= '0' + kBandsPerChannel) return word[0] - '0';
  return 0;
}

// Hands back the value it was given, not a copy, so the loops can run over it directly.
const Json& Object(const Json& value, const std::string& place) {
  if (!value.is_object()) throw std::runtime_error(place + ": must be an object");
  return value;
}

// Visits every value of the patch: its channel, band (0..7, or -1 for a
// channel field), the field's key, element and place. Throws for an
// unknown channel, band or key.
template <class Visit>
void ForEachPatched(const Json& patch, Visit visit) {
  // Values are visited as they are met, so some may have been set before a later one throws. An
  // empty object visits nothing and is no error.
  for (const auto& [name, fields] : Object(patch, "the settings").items()) {
    const auto channel = FindChannel(name);
    if (!channel) {
      throw std::runtime_error(Place(name, "") + ": no such channel; channels are In 1, In 2, " +
                               "Out 1, Out 2, Out 3, Out 4");
    }
    for (const auto& [key, value] : Object(fields, Place(name, "")).items()) {
      if (key == "bands") {
        for (const auto& [word, bandFields] : Object(value, Place(name, key)).items()) {
          const int band = BandNumber(word);
          if (band == 0) throw std::runtime_error(Place(name, key, word) + ": bands are 1 to 8");
          for (const auto& [bandKey, bandValue] :
               Object(bandFields, Place(name, key, word)).items()) {
            const std::string field = BandKey(bandKey);
            const std::string place = Place(name, key, word, bandKey);
            // Checked after the key is completed, so "gainIndex" meant for a channel becomes
            // "bandGainIndex" here and is refused.
            if (SettingsFieldLength(field) != kBandCount) {
              throw std::runtime_error(place + ": no such band field");
            }
            // Band numbers count from 1 in a patch and from 0 in the settings: "3" is band 2 of
            // its channel.
            visit(field, BandIndexOf(*channel, band - 1), bandValue, place);
          }
        }
        continue;
      }
      const int element = ChannelElement(key, *channel);
      if (element < 0) {
        throw std::runtime_error(Place(name, key) + ": no such field of " +
                                 std::string(ChannelNames[*channel]));
      }
      visit(key, element, value, Place(name, key));
    }
  }
}

}  // namespace

Result<DspSettings> ApplySettingsPatch(const DspSettings& settings, const Json& patch) {
  // The copy takes the changes, so a patch that fails halfway leaves nothing behind: either all of
  // it is returned or none.
  DspSettings patched = settings;
  try {
    ForEachPatched(patch,
                   [&](const std::string& key, int element, const Json& value,
                       const std::string& place) { SetOne(patched, key, element, value, place); });
  } catch (const std::runtime_error& wrong) {
    return Failure{400, wrong.what()};
  }
  return patched;
}

// Needs a patch that ApplySettingsPatch has accepted, because channels and elements are used
// unchecked. Values come from the settings, so a unit value shows what it snapped to.
Json PatchedValues(const DspSettings& settings, const Json& patch) {
  Json values = Json::object();
  for (const auto& [name, fields] : patch.items()) {
    const int channel = *FindChannel(name);
    Json& out = values[name];
    for (const auto& [key, value] : fields.items()) {
      if (key != "bands") {
        out[key] = SettingsFieldValue(settings, key, ChannelElement(key, channel));
        continue;
      }
      for (const auto& [word, bandFields] : value.items()) {
        const int band = BandIndexOf(channel, BandNumber(word) - 1);
        for (const auto& [bandKey, ignored] : bandFields.items()) {
          // The answer keeps the patch's own spelling: "q" is read as "bandQ" but written back as
          // "q".
          out["bands"][word][bandKey] = SettingsFieldValue(settings, BandKey(bandKey), band);
        }
      }
    }
  }
  return values;
}

}  // namespace korvel
