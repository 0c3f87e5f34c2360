/*
 * Describes six gain sliders as data for a SliderPage and links them to the editing session, which
 * the lambdas hold by reference and which must therefore outlive the page.
 */
#include "ui/editor_window/gain_page.h"

#include "editing/editing_session.h"
#include "model/decimal_text.h"
#include "model/value_tables.h"
#include "ui/editor_window/slider_page.h"

namespace korvel {

namespace {

// The position indexes the table unchecked, so the sliders' upper end, kLastChannelGain, must not
// pass the table's last entry.
std::string GainLabel(int position) { return FormatGainDb(ChannelGainTable[position]); }

const SliderPageLayout kGainPage = {
    "GainPage",
    QT_TRANSLATE_NOOP("Korvel", "gain"),
    {{{"RzTrackBar1", "AALabel6", kLastChannelGain},
      {"RzTrackBar3", "AALabel10", kLastChannelGain},
      {"RzTrackBar5", "AALabel15", kLastChannelGain},
      {"RzTrackBar7", "AALabel20", kLastChannelGain},
      {"RzTrackBar9", "AALabel25", kLastChannelGain},
      {"RzTrackBar11", "AALabel30", kLastChannelGain}}},
    {32, 32, 26, 177},
    {27, 213, 56, 16},
    GainLabel,
};

}  // namespace

SliderPage* CreateGainPage(EditingSession& session, QWidget* parent) {
  return new SliderPage(
      kGainPage, [&session](int channel) { return session.settings().gainIndex[channel]; },
      [&session](int channel, int position) { session.SetGain(channel, position); },
      OneStepWhileHeld(session), parent);
}

}  // namespace korvel
