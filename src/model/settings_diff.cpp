/*
 * Finds the fields that differ between two settings and words them for a person. CompareSettings
 * walks both settings through the same field visitor, has View place and word each differing
 * value, and sorts the results by channel and part. DescribeChanges then joins neighbouring
 * changes under one heading, so it relies on that order to give a single line per part.
 */
#include "model/settings_diff.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "model/settings_fields.h"
#include "model/value_lists.h"
#include "model/value_tables.h"
#include "model/value_texts.h"

namespace korvel {

namespace {

std::string Hz(int index) { return TableText(FrequencyTable, index, ShortestDecimal) + " Hz"; }
std::string EqDb(int index) { return TableText(EqGainTable, index) + " dB"; }

template <std::size_t N>
std::string Listed(const std::array<std::string_view, N>& list, int position) {
  return OrRaw(ListText(list, position), position);
}

// Where a field's value belongs and how it reads; `order` sorts the parts
// of a channel as show lists them.
struct FieldView {
  // Index into ChannelNames, with outputs already shifted past the inputs.
  int channel;
  std::string part;
  std::string text;
  int order = 0;
};

// Channel-wide values keep order 0, HPF takes 1, LPF 2, the eight bands 3 to 10, routing 11 and
// the limiter 12.
constexpr int kCrossoverOrder = 1;
constexpr int kBandOrder = 3;
constexpr int kOutputOrder = kBandOrder + kBandsPerChannel;

// Branches on the field name, which also decides what `index` means: a channel, then an output,
// then a flat band index. `self` holds the value and `other` is the setting it is compared with;
// only the band gains look at either. The last return takes whatever no branch matched, so a field
// added to ForEachSettingsField needs its own branch here or it would be worded as a shelf gain.
FieldView View(std::string_view field, int index, int value, const DspSettings& other,
               const DspSettings& self) {
  if (field == "mute") return {index, "", value ? "muted" : "not muted"};
  if (field == "polarity") return {index, "", value ? "Pol-" : "Pol+"};
  if (field == "gainIndex")
    return {index, "", "gain " + TableText(ChannelGainTable, value) + " dB"};
  if (field == "delaySteps") return {index, "", "delay " + FormatDelayMs(value)};
  if (field == "hpfFreqIndex") return {index, "HPF", Hz(value), kCrossoverOrder};
  if (field == "hpfType") return {index, "HPF", Listed(CrossoverTypeNames, value), kCrossoverOrder};
  if (field == "lpfFreqIndex") return {index, "LPF", Hz(value), kCrossoverOrder + 1};
  if (field == "lpfType") {
    return {index, "LPF", Listed(CrossoverTypeNames, value), kCrossoverOrder + 1};
  }

  // The mix and limiter fields count outputs from 0, so index 1 becomes channel 3. The band fields
  // further down do not use this value.
  const int output = index + kInputCount;
  const auto limiter = [&](std::string text) {
    return FieldView{output, "limiter", std::move(text), kOutputOrder + 1};
  };
  if (field == "mixSource") {
    return {output, "routing", Listed(MixSourceNames, value), kOutputOrder};
  }
  if (field == "limiterThreshold") {
    return limiter("threshold " + OrRaw(LimiterThresholdText(value), value));
  }
  if (field == "limiterAttack") return limiter("attack " + OrRaw(LimiterAttackText(value), value));
  if (field == "limiterRelease") return limiter("release " + Listed(LimiterReleaseNames, value));
  if (field == "limiterRatio") return limiter("ratio " + Listed(LimiterRatioNames, value));

  // Index 26 splits into n = 2 and channel 3, shown as "band 3" with order 5.
  const int n = index % kBandsPerChannel;
  const int channel = index / kBandsPerChannel;
  const std::string band = "band " + std::to_string(n + 1);
  const int order = kBandOrder + n;
  if (field == "bandFreqIndex") return {channel, band, Hz(value), order};
  if (field == "bandType") return {channel, band, Listed(BandTypeNames, value), order};
  if (field == "bandQIndex") return {channel, band, "Q " + TableText(QTable, value), order};
  // A gain is plain "dB" when it is the one in force in both settings, and
  // named when a type change makes the other gain matter.
  const bool peaking = field == "bandPeqGainIndex";
  // True when the band's type in `s` uses the gain this field holds: a peaking type for the PEQ
  // field, any other type for the shelf field.
  const auto inForce = [&](const DspSettings& s) {
    return (s.bandType[index] == kPeakingBand) == peaking;
  };
  const std::string name = inForce(self) && inForce(other) ? ""
                           : peaking                       ? "PEQ gain "
                                                           : "shelf gain ";
  return {channel, band, name + EqDb(value), order};
}

}  // namespace

std::vector<SettingChange> CompareSettings(const DspSettings& a, const DspSettings& b) {
  // Holds b's values by field name, because the visitor walks one setting at a time. The spans
  // differ in type with their length, so the values are copied into plain vectors.
  std::map<std::string_view, std::vector<int>> valuesOfB;
  ForEachSettingsField(b, [&](std::string_view field, auto values, int) {
    valuesOfB[field].assign(values.begin(), values.end());
  });
  struct Sorted {
    int channel;
    int order;
    SettingChange change;
  };
  std::vector<Sorted> sorted;
  ForEachSettingsField(a, [&](std::string_view field, auto values, int) {
    // The entry exists and has the same length, since the same visitor filled it from the same
    // type.
    const std::vector<int>& other = valuesOfB[field];
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (values[i] == other[i]) continue;
      const int index = static_cast<int>(i);
      // The two settings swap places between these calls so that `self` is the one the value came
      // from. Channel, part and order follow from field and index alone, so those of `from` serve
      // both sides.
      const FieldView from = View(field, index, values[i], b, a);
      const FieldView to = View(field, index, other[i], a, b);
      sorted.push_back({from.channel,
                        from.order,
                        {std::string(field), index, values[i], other[i],
                         std::string(ChannelNames[from.channel]), from.part, from.text, to.text}});
    }
  });
  // Stability matters: changes within one part compare equal and keep the visitor's order, so a
  // band lists frequency, type, gains and then Q.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Sorted& x, const Sorted& y) {
    return std::pair(x.channel, x.order) < std::pair(y.channel, y.order);
  });
  std::vector<SettingChange> changes;
  for (Sorted& s : sorted) changes.push_back(std::move(s.change));
  return changes;
}

std::vector<std::string> DescribeChanges(const std::vector<SettingChange>& changes) {
  std::vector<std::string> lines;
  std::string heading;
  for (const SettingChange& change : changes) {
    const std::string head = change.channel + (change.part.empty() ? "" : " " + change.part) + ": ";
    const std::string text = change.fromText + " → " + change.toText;
    // Only the latest heading is compared, so changes of one part that are not adjacent would
    // start separate lines.
    if (!lines.empty() && head == heading) {
      lines.back() += ", " + text;
    } else {
      lines.push_back(head + text);
      heading = head;
    }
  }
  return lines;
}

}  // namespace korvel
