/*
 * Turns the words of a set command into typed settings and writes them into an editing session.
 * ParseParameterSettings finds the channel, then lets ReadField consume one field after another
 * from a shared Words cursor until the words run out. Errors of form throw UsageError in that
 * phase, before a session is involved. ApplyParameterSettings first runs CheckFits over the whole
 * list, then has ApplyOne write the settings one by one and return a line of text for each. The
 * apply phase dereferences optionals without a test, so it relies on the parse phase having filled
 * those that belong to the kind.
 */
#include "cli/device_commands/parameter_setting.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>

#include "editing/channel_editing.h"
#include "editing/numeric_field.h"
#include "model/decimal_text.h"
#include "model/printable_text.h"
#include "model/value_lists.h"
#include "model/value_tables.h"
#include "protocol/message_catalogue.h"
#include "settings_json/unit_values.h"

namespace korvel {

namespace {

using Kind = ParameterSetting::Kind;

// The last output, counted from 0. RoutingSource lets this one go unrouted, and ApplyOne writes
// its routing without a shift.
constexpr int kOut4 = kOutputCount - 1;

// PrintableText runs before the quotes are added, so typed words enter error messages in its form,
// not raw.
std::string Quoted(const std::string& word) { return "'" + PrintableText(word) + "'"; }

// The words after the channel, taken from the front.
class Words {
 public:
  // Keeps a reference, not a copy, so the argument list must outlive this object. The start index
  // is 1 after "Out2" and 2 after "Out 2" typed as two words.
  Words(const Arguments& words, std::size_t first) : words_(words), next_(first) {}

  bool empty() const { return next_ >= words_.size(); }
  // The next word, or nothing at the end.
  const std::string* Peek() const { return empty() ? nullptr : &words_[next_]; }
  // Throws at the end of the words, with the parameter naming what was expected there. The
  // returned reference points into the argument list, so it stays valid after later calls.
  const std::string& Take(const std::string& missing) {
    if (empty()) throw UsageError("set: " + missing + " missing");
    return words_[next_++];
  }
  // The words up to the next field as one text, for values that have
  // blanks in them ("In 1+ In 2").
  std::string TakeUpToField(const std::string& missing) {
    // The first word is taken without asking whether it names a field; from the second on, a field
    // name ends the value. "In 1 + In 2 gain -3" gives "In 1 + In 2" and leaves gain as the next
    // word.
    std::string rest = Take(missing);
    while (!AtField()) rest += " " + words_[next_++];
    return rest;
  }
  // At the end, or at a word that names the next field.
  bool AtField() const;

 private:
  const Arguments& words_;
  std::size_t next_;
};

// In the order of ParameterSetting::Kind.
constexpr std::string_view kFieldNames[] = {"gain", "delay", "mute",    "polarity", "band",
                                            "hpf",  "lpf",   "routing", "limiter"};

// Both sides go through NameKey, so spellings that share a key count as the same field.
bool IsFieldName(std::string_view word) {
  for (std::string_view field : kFieldNames) {
    if (NameKey(field) == NameKey(word)) return true;
  }
  return false;
}

// The end is tested first, because Peek returns a null pointer there.
bool Words::AtField() const { return empty() || IsFieldName(*Peek()); }

// A number typed for the field. One beyond a double's range is refused
// rather than clamped: it is no value anyone meant.
std::string Number(const std::string& what, const std::string& word) {
  // The text is returned as typed, not as a parsed value, because FieldIndexFromText later takes
  // text. Once a word has passed here, LimiterThreshold and ApplyOne can parse it again and
  // dereference the result without a test.
  if (!ParseDecimal(word)) throw UsageError("set: " + what + " " + Quoted(word) + " is no number");
  if (BeyondDoubleRange(word)) {
    // A number can leave the range by sheer length, so the message shows at most its first 24
    // bytes and an ellipsis.
    constexpr std::size_t kMostShown = 24;
    const std::string shown = word.size() > kMostShown ? word.substr(0, kMostShown) + "…" : word;
    throw UsageError("set: " + what + " " + Quoted(shown) + " is beyond a double's range");
  }
  return word;
}

// Returns the first match, counted from 0. Callers store that position as the setting's value, so
// the order of a list is part of its meaning.
template <std::size_t N>
std::optional<int> FindInList(const std::array<std::string_view, N>& list, std::string_view word) {
  for (std::size_t i = 0; i < N; ++i) {
    if (NameKey(list[i]) == NameKey(word)) return static_cast<int>(i);
  }
  return std::nullopt;
}

template <std::size_t N>
std::string ListWords(const std::array<std::string_view, N>& list) {
  std::string words;
  for (std::size_t i = 0; i < N; ++i) words += (i ? ", " : "") + std::string(list[i]);
  return words;
}

// The strict form of FindInList: a word without a match ends the parse with a message that lists
// the accepted names.
template <std::size_t N>
int InList(const std::array<std::string_view, N>& list, const std::string& what,
           const std::string& word) {
  if (const auto found = FindInList(list, word)) return *found;
  throw UsageError("set: " + what + " " + Quoted(word) + " is none of " + ListWords(list));
}

// Returns true for the first of the two words, so their order sets the meaning: polarity passes
// "inverted" first and therefore stores true for Pol-.
bool Switch(const std::string& what, const std::string& word, std::string_view on,
            std::string_view off) {
  const std::string key = NameKey(word);
  if (key == NameKey(on)) return true;
  if (key == NameKey(off)) return false;
  throw UsageError("set: " + what + " is " + std::string(on) + " or " + std::string(off) +
                   ", not " + Quoted(word));
}

// As the editor lists them ("LS 6dB"), or short ("LS").
int BandType(const std::string& word) {
  // The two lists must run in the same order, since a position found in either is used as the same
  // band type. When neither matches, InList throws and names the entries of the second list.
  if (const auto item = FindInList(kBandTypeItems, word)) return *item;
  return InList(BandTypeNames, "band type", word);
}

// The list position whose value (as the list shows it) lies nearest, the
// lower one on a tie, as the tables snap.
template <class TextOf>
int NearestListPosition(int count, TextOf textOf, double value) {
  int nearest = 0;
  // Starting from infinity lets the first readable distance win, so later entries have something
  // real to beat.
  double distance = std::numeric_limits<double>::infinity();
  for (int i = 0; i < count; ++i) {
    // The distance is measured to the number in the displayed text. Text that ParseDecimal cannot
    // read counts as 0.
    const double d = std::abs(ParseDecimal(textOf(i)).value_or(0) - value);
    // The strict comparison keeps the earlier entry on a tie: between entries reading 1 and 2, a
    // typed 1.5 is 0.5 from both, and the position of 1 stays.
    if (d < distance) {
      nearest = i;
      distance = d;
    }
  }
  return nearest;
}

// A level between or beyond the listed ones is snapped, not refused. Number has already thrown for
// a word that does not parse, so the dereference has a value to read.
int LimiterThreshold(const std::string& word) {
  const double db = *ParseDecimal(Number("threshold", word));
  return NearestListPosition(
      kLimiterThresholdCount,
      [](int i) {
        // The two-character unit is cut off, which leaves "-20.0" to be parsed.
        std::string text = LimiterThresholdText(i);  // "-20.0dB"
        return text.substr(0, text.size() - 2);
      },
      db);
}

// Works like LimiterThreshold, except that the attack texts are parsed whole, with no unit to cut
// off.
int LimiterAttack(const std::string& word) {
  const double ms = *ParseDecimal(Number("attack", word));
  return NearestListPosition(kLimiterAttackCount, LimiterAttackText, ms);
}

// Out 1 .. Out 3 take In 1, In 2 or both; Out 4 may also be unrouted.
int RoutingSource(int channel, const std::string& words) {
  // The text may be several command words joined by blanks. The literals below are written as
  // NameKey gives them, so "In 1 + In 2" is compared as IN1+IN2.
  const std::string key = NameKey(words);
  // -1 marks text without a match. It cannot collide with a source, because ApplyOne uses sources
  // as indices into MixSourceNames.
  int source = -1;
  if (key == "OFF") source = kUnrouted;
  if (key == "A" || key == "IN1" || key == "INA") source = kRoutedFromIn1;
  if (key == "B" || key == "IN2" || key == "INB") source = kRoutedFromIn2;
  if (key == "A+B" || key == "IN1+IN2" || key == "INA+INB") source = kRoutedFromBoth;
  // Off is turned down here for the first three outputs because ApplyOne passes them the source
  // minus one, counting from In 1, which leaves no position for off.
  if (source == kUnrouted && ChannelToOutput(channel) != kOut4) {
    throw UsageError("set: Out 1 .. Out 3 are always routed: In 1, In 2 or In 1+In 2");
  }
  if (source < 0) {
    throw UsageError("set: routing " + Quoted(words) + " is none of In 1, In 2, In 1+In 2" +
                     (ChannelToOutput(channel) == kOut4 ? ", OFF" : ""));
  }
  return source;
}

// KEY VALUE pairs, each known key at most once, at least one pair; they
// end at the first word that is none of the keys.
template <class TakePair>
void ReadPairs(Words& words, std::initializer_list<std::string_view> keys, TakePair takePair) {
  // The accepted keys as one text. It appears in the message about an unknown key and also names
  // the missing word when no key follows.
  std::string known;
  for (std::string_view key : keys) known += (known.empty() ? "" : ", ") + std::string(key);
  const auto isKey = [&](const std::string& word) {
    for (std::string_view k : keys) {
      if (NameKey(k) == NameKey(word)) return true;
    }
    return false;
  };
  // The body runs before the test, so one pair is required. A later word that is no key stays
  // unread and becomes the next field: in "band 3 freq 100 mute on" the loop stops at mute.
  do {
    const std::string& key = words.Take(known);
    if (!isKey(key)) throw UsageError("set: " + Quoted(key) + " is none of " + known);
    // The key refers into the argument list, so it is still valid after its value is taken.
    // takePair answers false when the key's field was already filled.
    if (!takePair(NameKey(key), words.Take("value of " + key))) {
      throw UsageError("set: " + Quoted(key) + " given twice");
    }
  } while (!words.empty() && isKey(*words.Peek()));
}

// Fills an empty optional and returns true. A filled one keeps its first value and the answer is
// false, which ReadPairs and ReadCrossover turn into a UsageError.
template <class T>
bool SetOnce(std::optional<T>& field, T value) {
  if (field) return false;
  field = std::move(value);
  return true;
}

void ReadBand(Words& words, ParameterSetting& setting) {
  const std::string& number = words.Take("band number 1..8");
  const auto band = ParseDecimal(number);
  // The range is tested before the cast to int, and the comparison with floor turns down fractions
  // such as 2.5. "3.0" passes and is stored as 2, since bands are counted from 0 in the setting.
  if (!band || *band < 1 || *band > kBandsPerChannel || *band != std::floor(*band)) {
    throw UsageError("set: band " + Quoted(number) + " is not 1..8");
  }
  setting.band = static_cast<int>(*band) - 1;
  ReadPairs(words, {"freq", "gain", "q", "type"},
            [&](const std::string& key, const std::string& value) {
              // The frequency goes into number, which other kinds use for gain or delay. The final
              // return needs no test for TYPE, because ReadPairs lets through just the keys listed
              // above.
              if (key == "FREQ") return SetOnce(setting.number, Number("frequency", value));
              if (key == "GAIN") return SetOnce(setting.bandGain, Number("gain", value));
              if (key == "Q") return SetOnce(setting.bandQ, Number("q", value));
              return SetOnce(setting.type, BandType(value));
            });
}

// A frequency, a crossover type, or both, in either order.
void ReadCrossover(Words& words, ParameterSetting& setting) {
  // At least one word is read, and reading goes on to the next field or the end. Frequency and
  // type can each be set once, so a second number, a second type or a third word is refused.
  do {
    const std::string& word = words.Take("frequency or type");
    bool taken = false;
    // A word that reads as a number is taken as a frequency; the type names are tried after that.
    if (ParseDecimal(word)) {
      taken = SetOnce(setting.number, Number("frequency", word));
    } else if (const auto type = FindInList(CrossoverTypeNames, word)) {
      taken = SetOnce(setting.type, *type);
    } else {
      throw UsageError("set: " + Quoted(word) + " is no frequency and none of " +
                       ListWords(CrossoverTypeNames));
    }
    if (!taken) throw UsageError("set: a crossover takes one frequency and one type");
  } while (!words.AtField());
}

void ReadLimiter(Words& words, ParameterSetting& setting) {
  // Band and crossover numbers stay typed text until they are applied, but the four limiter values
  // become list positions here, while parsing.
  ReadPairs(words, {"threshold", "attack", "release", "ratio"},
            [&](const std::string& key, const std::string& value) {
              if (key == "THRESHOLD") return SetOnce(setting.threshold, LimiterThreshold(value));
              if (key == "ATTACK") return SetOnce(setting.attack, LimiterAttack(value));
              if (key == "RELEASE") {
                return SetOnce(setting.release, InList(LimiterReleaseNames, "release", value));
              }
              return SetOnce(setting.ratio, InList(LimiterRatioNames, "ratio", value));
            });
}

// Runs before the value of an output's field is read. Later code can then hand the channel to
// ChannelToOutput and use the result as an output index.
void RefuseInput(const ParameterSetting& setting, const std::string& field) {
  if (!IsOutputChannel(setting.channel)) {
    throw UsageError("set: " + std::string(ChannelNames[setting.channel]) + " has no " + field);
  }
}

// A numeric field of the channel page, as typed text.
int FieldIndexOf(NumericField kind, const std::optional<std::string>& text, int otherwise) {
  // When nothing was typed, the index passed as the fallback is kept; callers take it from the
  // present settings.
  return text ? FieldIndexFromText(kind, *text) : otherwise;
}

// A Q only for a band that ends up with one.
void CheckFits(const ParameterSetting& setting, const DspSettings& settings) {
  if (setting.kind != Kind::Band || !setting.bandQ) return;
  const int band = BandIndexOf(setting.channel, setting.band);
  // The test runs on a copy that has the typed type, so the type the band ends with decides. A
  // shelf given "type PEQ q 2" passes, while a PEQ band given a shelf type and a Q fails. The
  // settings from before the command are enough to judge by, because a band can appear once in a
  // command.
  DspSettings typed = settings;
  if (setting.type) typed.bandType[band] = *setting.type;
  if (!QFieldEnabled(typed, band)) {
    throw std::runtime_error("band " + std::to_string(setting.band + 1) +
                             " is a shelf, which has no Q; give type PEQ to set one");
  }
}

std::string ApplyBand(const ParameterSetting& setting, EditingSession& session) {
  const DspSettings& settings = session.settings();
  const int band = BandIndexOf(setting.channel, setting.band);
  // The band's present values are the starting point, so keys that were not typed keep theirs.
  BandValues values = BandValuesOf(settings, band);
  // The type first: the gain given is the gain of the type the band ends with.
  if (setting.type) values.type = *setting.type;
  values.frequencyIndex =
      FieldIndexOf(NumericField::BandFrequency, setting.number, values.frequencyIndex);
  values.activeGainIndex() =
      FieldIndexOf(NumericField::BandGain, setting.bandGain, values.activeGainIndex());
  values.qIndex = FieldIndexOf(NumericField::BandQ, setting.bandQ, values.qIndex);
  // The values go in as one call. The text below reads settings after this write, so it shows the
  // snapped values, not the typed ones; that relies on settings being a live view of the session.
  session.editor().SetBand(band, values);

  // An empty Q text leaves the Q part out of the returned line.
  const std::string q = QFieldText(settings, band);
  return std::string(ChannelNames[setting.channel]) + " band " + std::to_string(setting.band + 1) +
         ": " + FieldText(settings, {NumericField::BandFrequency, band}) + " Hz, " +
         FieldText(settings, {NumericField::BandGain, band}) + " dB, " +
         (q.empty() ? "" : "Q " + q + ", ") + std::string(kBandTypeItems[settings.bandType[band]]);
}

std::string ApplyCrossover(const ParameterSetting& setting, EditingSession& session) {
  const DspSettings& settings = session.settings();
  const int c = setting.channel;
  // Both filters share this function; the flag picks the side, the numeric field, the type array
  // and the label.
  const bool high = setting.kind == Kind::HighPass;
  const CrossoverSide side = high ? CrossoverSide::HighPass : CrossoverSide::LowPass;
  const FieldId frequency{high ? NumericField::HighPassFrequency : NumericField::LowPassFrequency,
                          c};
  // The present frequency and type are the starting point, so "hpf 80" keeps the filter's type,
  // and a type alone keeps its frequency.
  CrossoverValues values = CrossoverValuesOf(settings, c, side);
  values.frequencyIndex = FieldIndexOf(frequency.kind, setting.number, values.frequencyIndex);
  if (setting.type) values.type = *setting.type;
  session.editor().SetCrossover(c, side, values);
  const int type = (high ? settings.hpfType : settings.lpfType)[c];
  return std::string(ChannelNames[c]) + (high ? ": HPF " : ": LPF ") +
         FieldText(settings, frequency) + " Hz " + ListText(CrossoverTypeNames, type);
}

std::string ApplyLimiter(const ParameterSetting& setting, EditingSession& session) {
  // Limiter values are stored by output, not by channel. ReadField has already refused inputs, so
  // the conversion applies.
  const int output = ChannelToOutput(setting.channel);
  const DspSettings& settings = session.settings();
  // An empty optional stands for a key that was not typed. Its position is left alone, though the
  // returned text lists the four values regardless.
  const std::pair<LimiterField, std::optional<int>> fields[] = {
      {LimiterField::Threshold, setting.threshold},
      {LimiterField::Attack, setting.attack},
      {LimiterField::Release, setting.release},
      {LimiterField::Ratio, setting.ratio}};
  // One limiter message carries all four; raising it again only refreshes it.
  for (const auto& [field, position] : fields) {
    if (position) session.SetLimiter(output, field, *position);
  }
  return std::string(ChannelNames[setting.channel]) + ": limiter threshold " +
         LimiterThresholdText(settings.limiterThreshold[output]) + ", attack " +
         LimiterAttackText(settings.limiterAttack[output]) + ", release " +
         ListText(LimiterReleaseNames, settings.limiterRelease[output]) + ", ratio " +
         ListText(LimiterRatioNames, settings.limiterRatio[output]);
}

// One FIELD VALUE... of the channel, up to the next field.
ParameterSetting ReadField(Words& words, int channel) {
  ParameterSetting setting;
  // Set before the field is examined, because RefuseInput and RoutingSource depend on the channel.
  setting.channel = channel;
  const std::string field = NameKey(words.Take("FIELD"));
  if (field == "GAIN") {
    setting.kind = Kind::Gain;
    setting.number = Number("gain", words.Take("gain in dB"));
  } else if (field == "DELAY") {
    setting.kind = Kind::Delay;
    setting.number = Number("delay", words.Take("delay in ms"));
  } else if (field == "MUTE") {
    setting.kind = Kind::Mute;
    setting.on = Switch("mute", words.Take("on or off"), "on", "off");
  } else if (field == "POLARITY") {
    setting.kind = Kind::Polarity;
    setting.on = Switch("polarity", words.Take("normal or inverted"), "inverted", "normal");
  } else if (field == "BAND") {
    setting.kind = Kind::Band;
    ReadBand(words, setting);
  } else if (field == "HPF" || field == "LPF") {
    setting.kind = field == "HPF" ? Kind::HighPass : Kind::LowPass;
    ReadCrossover(words, setting);
  } else if (field == "ROUTING") {
    setting.kind = Kind::Routing;
    // The refusal comes before the value is read, so an input is told that it has no routing
    // whatever word follows.
    RefuseInput(setting, "routing");
    setting.mixSource =
        RoutingSource(setting.channel, words.TakeUpToField("In 1, In 2 or In 1+In 2"));
  } else if (field == "LIMITER") {
    setting.kind = Kind::Limiter;
    RefuseInput(setting, "limiter");
    ReadLimiter(words, setting);
  } else {
    std::string fields;
    for (std::string_view name : kFieldNames)
      fields += (fields.empty() ? "" : ", ") + std::string(name);
    throw UsageError("set: unknown field " + Quoted(field) + "; fields are " + fields);
  }
  return setting;
}

// How the field is named in a message: "gain", "band 3".
std::string FieldName(const ParameterSetting& setting) {
  // Bands are stored from 0, so a stored 2 is shown as "band 3". Other kinds index kFieldNames by
  // their enum value, so the two orders must change together.
  if (setting.kind == Kind::Band) return "band " + std::to_string(setting.band + 1);
  return std::string(kFieldNames[static_cast<int>(setting.kind)]);
}

std::string ApplyOne(const ParameterSetting& setting, EditingSession& session) {
  SettingsEditor& editor = session.editor();
  const int c = setting.channel;
  const std::string name(ChannelNames[c]);
  switch (setting.kind) {
    case Kind::Gain: {
      // The typed dB value becomes a table index, and the returned text comes from the table at
      // that index, so the user sees what the value was snapped to.
      const int index = ChannelGainIndexFromDb(*ParseDecimal(*setting.number));
      session.SetGain(c, index);
      return name + ": gain " + FormatGainDb(ChannelGainTable[index]);
    }
    case Kind::Delay: {
      // The conversion takes the channel as well as the milliseconds, and the text is made from
      // the resulting steps, not from the typed number.
      const int position = DelayStepsFromMs(c, *ParseDecimal(*setting.number));
      session.SetDelay(c, position);
      return name + ": delay " + FormatDelayMs(position);
    }
    case Kind::Mute:
      editor.SetChannelField(c, ChannelField::Mute, *setting.on ? 1 : 0);
      return name + (*setting.on ? ": muted" : ": not muted");
    case Kind::Polarity:
      editor.SetChannelField(c, ChannelField::Polarity, *setting.on ? 1 : 0);
      return name + (*setting.on ? ": polarity Pol-" : ": polarity Pol+");
    case Kind::Band:
      return ApplyBand(setting, session);
    case Kind::HighPass:
    case Kind::LowPass:
      return ApplyCrossover(setting, session);
    case Kind::Routing: {
      const int output = ChannelToOutput(c);
      const int source = *setting.mixSource;
      // Out 4 takes the source number as it is; the other outputs have no off and get one less. A
      // source of 2 is written as 2 for Out 4 but as 1 for Out 1. The name returned below uses the
      // unshifted number.
      session.SetRouting(output, output == kOut4 ? source : source - 1);
      return name + ": routing " + std::string(MixSourceNames[source]);
    }
    case Kind::Limiter:
      return ApplyLimiter(setting, session);
  }
  return {};
}

}  // namespace

std::vector<ParameterSetting> ParseParameterSettings(const Arguments& args) {
  if (args.empty()) throw UsageError("set: CHANNEL missing");
  // "Out 2" as one word, or unquoted as two.
  int channel = 0;
  std::size_t first = 1;
  // The first word is tried alone, then joined to the second without a blank: "Out" and "2" become
  // "Out2", and the fields then start at index 2.
  if (auto found = FindChannel(args[0])) {
    channel = *found;
  } else if (args.size() > 1 && (found = FindChannel(args[0] + args[1]))) {
    channel = *found;
    first = 2;
  } else {
    channel = ChannelNamed(args[0]);
  }

  Words words(args, first);
  std::vector<ParameterSetting> settings;
  // The first pass runs even with no words left, so a channel on its own fails with the message
  // that FIELD is missing.
  do {
    ParameterSetting setting = ReadField(words, channel);
    for (const ParameterSetting& earlier : settings) {
      // The band stays 0 for kinds other than Band, so comparing both members suits every kind:
      // "gain -3 gain -2" is refused, while band 1 and band 2 can stand in one command.
      if (earlier.kind != setting.kind || earlier.band != setting.band) continue;
      throw UsageError("set: " + FieldName(setting) + " given twice");
    }
    settings.push_back(std::move(setting));
  } while (!words.empty());
  return settings;
}

std::vector<std::string> ApplyParameterSettings(const std::vector<ParameterSetting>& settings,
                                                EditingSession& session) {
  // This loop finishes before the first write. With check and write in one loop, a misfit in the
  // third setting would leave the first two applied.
  for (const ParameterSetting& setting : settings) CheckFits(setting, session.settings());
  std::vector<std::string> done;
  for (const ParameterSetting& setting : settings) done.push_back(ApplyOne(setting, session));
  return done;
}

}  // namespace korvel
