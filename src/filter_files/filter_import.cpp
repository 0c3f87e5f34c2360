/*
 * Puts the filters of a parsed file onto one channel's settings and returns a report of what
 * became of each. ClassifyFilter decides what a line can become, KeptBands picks the band filters
 * that fit, and one pass in file order then places or leaves out each filter. The Place functions
 * share Snap, which turns written text into a table index, and append to the same report.
 */
#include "filter_files/filter_import.h"

#include <algorithm>
#include <cmath>

#include "model/decimal_text.h"
#include "model/printable_text.h"
#include "model/value_lists.h"
#include "model/value_tables.h"

namespace korvel {

namespace {

// A filter's classification with a pointer to the filter itself, which belongs to the FilterFile
// and must outlive this.
struct Mapped : FilterKind {
  const FileFilter* filter;
};

std::string Label(const FileFilter& filter) { return filter.Label(); }

// What the line says, for the report: "PK 38.50 Hz -6.40 dB Q 4.210".
std::string AsWritten(const FileFilter& filter) {
  std::string text = PrintableText(filter.type);
  if (filter.frequency) text += " " + *filter.frequency + " Hz";
  if (filter.gain) text += " " + *filter.gain + " dB";
  if (filter.q) text += " Q " + *filter.q;
  return text;
}

}  // namespace

// Decides what a filter can become from its type words and the numbers present. A role of Band
// guarantees a frequency and a gain, and for a peaking band also a Q; a crossover role guarantees
// a frequency. The Place functions dereference these without checking, so a new type needs its own
// checks here.
FilterKind ClassifyFilter(const FileFilter& filter) {
  FilterKind mapped;
  const std::string& type = filter.type;
  const auto missing = [&](const char* what) {
    mapped.role = FilterRole::Damaged;
    mapped.why = PrintableText(type) + " without " + what;
    return mapped;
  };
  // Tested first, so a filter that is off is skipped even when its numbers are missing.
  if (!filter.on) return mapped.why = "off; skipped", mapped;
  if (type == "None") return mapped.why = "none; skipped", mapped;
  if (type == "HP" || type == "LP") {
    if (!filter.frequency) return missing("frequency");
    mapped.role = type == "HP" ? FilterRole::HighPass : FilterRole::LowPass;
    return mapped;
  }
  // "LS", "LS 6dB", "LS 12dB"; "LSC" with a Q, the same shelf by its slope.
  const std::string shelf = type.substr(0, 2);
  const bool byQ = type.size() > 2 && type[2] == 'C';
  // What follows the shelf letters: "LS 12dB" leaves " 12dB", "LSC" leaves nothing, and "LSX"
  // leaves "X", which the next test turns away. The min keeps substr from throwing on a type of
  // one letter.
  const std::string slope = type.substr(std::min<std::size_t>(type.size(), byQ ? 3 : 2));
  if (type == "PK" || ((shelf == "LS" || shelf == "HS") && (slope.empty() || slope[0] == ' '))) {
    if (!filter.frequency) return missing("frequency");
    if (!filter.gain) return missing("gain");
    if (type == "PK" && !filter.q) return missing("Q");
    mapped.role = FilterRole::Band;
    mapped.bandType = type == "PK" ? kPeakingBand : shelf == "LS" ? kLowShelfBand : kHighShelfBand;
    // An exact match leaves why empty, and so brings no warning; the shelves below are
    // approximated and say so.
    if (type == "PK" || slope == " 6dB") return mapped;
    if (byQ) {
      mapped.why = PrintableText(type) + (filter.q ? " Q " + *filter.q : "") +
                   ", taken as the 6 dB shelf (its slope is fixed)";
    } else {
      mapped.why = slope.empty() ? "a shelf without a slope, taken as the 6 dB shelf"
                                 : PrintableText(type) + ", taken as the 6 dB shelf";
    }
    return mapped;
  }
  mapped.why = PrintableText(type) + " has no counterpart in the processor; skipped";
  return mapped;
}

namespace {

// The table index for a value as the editor field would take its text, and
// a warning when the value lay beyond the table.
template <std::size_t N>
int Snap(const std::string& text, int (*fromText)(std::string_view),
         const std::array<double, N>& table, int last, const std::string& what,
         const std::string& unit, const std::string& label, std::vector<std::string>& report) {
  // The text must be a decimal number, as the parsed value is dereferenced unchecked. The range
  // check ends at the last index given, which need not be the end of the table.
  const int index = fromText(text);
  const double value = *ParseDecimal(text);
  if (value < table[0] || value > table[last]) {
    report.push_back("warning: " + label + ": " + what + " " + text + unit +
                     " is beyond the table; clamped to " + FormatOneDecimal(table[index]) + unit);
  }
  return index;
}

// The band filters that fit: all of them, or the eight of largest gain.
std::vector<const Mapped*> KeptBands(const std::vector<Mapped>& mapped) {
  std::vector<const Mapped*> bands;
  for (const Mapped& m : mapped) {
    if (m.role == FilterRole::Band) bands.push_back(&m);
  }
  // Cuts count as much as boosts: -9 dB ranks before +6 dB. The sort is stable, so of two equal
  // gains competing for the last place the earlier line wins.
  std::stable_sort(bands.begin(), bands.end(), [](const Mapped* a, const Mapped* b) {
    return std::abs(*ParseDecimal(*a->filter->gain)) > std::abs(*ParseDecimal(*b->filter->gain));
  });
  if (bands.size() > kBandsPerChannel) bands.resize(kBandsPerChannel);
  // Back in file order.
  std::sort(bands.begin(), bands.end());
  return bands;
}

void PlaceBand(const Mapped& mapped, int channel, int n, DspSettings& settings,
               std::vector<std::string>& report) {
  const FileFilter& filter = *mapped.filter;
  const int b = BandIndexOf(channel, n);
  // Collected apart so that the line saying where the filter went comes before its warnings.
  std::vector<std::string> warnings;
  settings.bandType[b] = mapped.bandType;
  settings.bandFreqIndex[b] =
      Snap(*filter.frequency, FrequencyIndexFromText, FrequencyTable, kLastEditableFrequency,
           "frequency", " Hz", Label(filter), warnings);
  settings.SetActiveBandGain(b, Snap(*filter.gain, EqGainIndexFromText, EqGainTable, kLastEqGain,
                                     "gain", " dB", Label(filter), warnings));
  std::string placed = FormatOneDecimal(FrequencyTable[settings.bandFreqIndex[b]]) + " Hz, " +
                       FormatOneDecimal(EqGainTable[settings.ActiveBandGain(b)]) + " dB";
  // A shelf may come without a Q, so its text is read for peaking bands only.
  if (mapped.bandType == kPeakingBand) {
    settings.bandQIndex[b] =
        Snap(*filter.q, QIndexFromText, QTable, kLastQ, "Q", "", Label(filter), warnings);
    placed += ", Q " + FormatOneDecimal(QTable[settings.bandQIndex[b]]);
  }
  report.push_back(Label(filter) + ": " + AsWritten(filter) + " → " +
                   std::string(ChannelNames[channel]) + " band " + std::to_string(n + 1) + ": " +
                   placed + ", " + std::string(BandTypeNames[mapped.bandType]));
  report.insert(report.end(), warnings.begin(), warnings.end());
}

void PlaceCrossover(const Mapped& mapped, int channel, DspSettings& settings,
                    std::vector<std::string>& report) {
  const FileFilter& filter = *mapped.filter;
  // The slope is the same for each crossover line; a gain or Q written on it appears in the report
  // but changes no setting.
  const bool high = mapped.role == FilterRole::HighPass;
  std::vector<std::string> warnings;
  const int index = Snap(*filter.frequency, FrequencyIndexFromText, FrequencyTable,
                         kLastEditableFrequency, "frequency", " Hz", Label(filter), warnings);
  (high ? settings.hpfFreqIndex : settings.lpfFreqIndex)[channel] = index;
  (high ? settings.hpfType : settings.lpfType)[channel] = kButterworth12;
  report.push_back("note: " + Label(filter) + ": " + AsWritten(filter) + " → " +
                   std::string(ChannelNames[channel]) + (high ? " high-pass " : " low-pass ") +
                   FormatOneDecimal(FrequencyTable[index]) + " Hz 12db-Bworth");
  report.insert(report.end(), warnings.begin(), warnings.end());
}

// The preamp is the level before the filters: the channel's gain.
void PlacePreamp(const std::string& preamp, int channel, DspSettings& settings,
                 std::vector<std::string>& report) {
  // Binds the gain table and its last index, giving Snap the one-argument function it takes. It
  // captures nothing, so it can become a plain function pointer.
  const auto fromText = [](std::string_view text) {
    return NearestTableIndex(ChannelGainTable, kLastChannelGain, *ParseDecimal(text));
  };
  std::vector<std::string> warnings;
  settings.gainIndex[channel] = Snap(preamp, +fromText, ChannelGainTable, kLastChannelGain, "gain",
                                     " dB", "Preamp", warnings);
  report.push_back("Preamp: " + preamp + " dB → " + std::string(ChannelNames[channel]) + " gain " +
                   FormatGainDb(ChannelGainTable[settings.gainIndex[channel]]));
  report.insert(report.end(), warnings.begin(), warnings.end());
}

}  // namespace

// Fails on the first damaged filter, before any setting is changed. Otherwise the channel's bands
// are replaced, while its crossovers and gain change only if the file holds a line for them.
Result<std::vector<std::string>> ImportFilterFile(const FilterFile& filters, int channel,
                                                  DspSettings& settings) {
  std::vector<std::string> report;
  if (filters.equaliser && *filters.equaliser != "Generic") {
    report.push_back("warning: the filters were made for the \"" +
                     PrintableText(*filters.equaliser) + "\" equaliser, not \"Generic\"");
  }
  std::vector<Mapped> mapped;
  for (const FileFilter& filter : filters.filters) {
    // All filters are classified before the first is placed, so that a damaged last line cannot
    // leave a channel half imported.
    mapped.push_back({ClassifyFilter(filter), &filter});
    if (mapped.back().role == FilterRole::Damaged) {
      return Failure{0, "line " + std::to_string(filter.line) + ": " + Label(filter) + ": " +
                            mapped.back().why};
    }
  }
  // These point into mapped, which must not grow from here on or they would dangle.
  const std::vector<const Mapped*> kept = KeptBands(mapped);

  for (int n = 0; n < kBandsPerChannel; ++n) settings.ResetBand(BandIndexOf(channel, n));
  int nextBand = 0;
  // The channel's one high-pass and one low-pass filter: the first line of each.
  const FileFilter* highPass = nullptr;
  const FileFilter* lowPass = nullptr;
  for (const Mapped& m : mapped) {
    const FileFilter& filter = *m.filter;
    if (m.role == FilterRole::Skipped) {
      // An off or "None" line is ordinary in such a file; a type the processor lacks is a loss and
      // gets a warning.
      const bool expected = !filter.on || filter.type == "None";
      report.push_back((expected ? "" : "warning: ") + Label(filter) + ": " + m.why);
      continue;
    }
    if (!m.why.empty()) report.push_back("warning: " + Label(filter) + ": " + m.why);
    if (m.role != FilterRole::Band) {
      const bool high = m.role == FilterRole::HighPass;
      // A reference to the pointer, so that the assignment below is remembered in highPass or
      // lowPass for later lines.
      const FileFilter*& placed = high ? highPass : lowPass;
      if (placed) {
        report.push_back("warning: " + Label(filter) + ": " + AsWritten(filter) +
                         " left out: " + std::string(ChannelNames[channel]) + " has one " +
                         (high ? "high-pass" : "low-pass") + " filter, " + Label(*placed) + "'s");
        continue;
      }
      placed = &filter;
      // Compared by address, so two filters with identical numbers are still told apart.
      PlaceCrossover(m, channel, settings, report);
    } else if (std::find(kept.begin(), kept.end(), &m) != kept.end()) {
      // Counts placed bands, not lines: PK, HP, an off filter and PK fill bands 1 and 2. It cannot
      // pass the last band, since KeptBands caps the number.
      PlaceBand(m, channel, nextBand++, settings, report);
    } else {
      report.push_back("warning: " + Label(filter) + ": " + AsWritten(filter) +
                       " left out: more than eight band filters, the eight of largest gain kept");
    }
  }
  // The reset has already cleared these bands; this only reports them.
  for (int n = nextBand; n < kBandsPerChannel; ++n) {
    report.push_back(std::string(ChannelNames[channel]) + " band " + std::to_string(n + 1) +
                     ": flat");
  }
  if (filters.preamp) PlacePreamp(*filters.preamp, channel, settings, report);
  report.insert(report.end(), filters.unread.begin(), filters.unread.end());
  return report;
}

}  // namespace korvel
