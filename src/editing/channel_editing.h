#pragma once

#include <array>
#include <string>
#include <string_view>

#include "editing/editing_session.h"

namespace korvel {

// A band's type list: "PEQ", "LS 6dB", "HS 6dB" (item index = bandType).
inline constexpr std::array<std::string_view, 3> kBandTypeItems = {"PEQ", "LS 6dB", "HS 6dB"};

// The texts a channel page's band rows are laid out with, and show after a
// filter reset: the default frequencies in their shortest form.
inline constexpr std::array<std::string_view, kBandsPerChannel> kDefaultFrequencyTexts = {
    "19.7", "51.1", "102", "198", "500", "1000", "2000", "2997"};
inline constexpr std::string_view kDefaultGainText = "0.0";
inline constexpr std::string_view kDefaultQText = "1.0";

// The Q rule: a shelf has no Q, so its Q field is empty and disabled (with
// its spin buttons); a peaking band shows its Q.
bool QFieldEnabled(const DspSettings& settings, int band);
std::string QFieldText(const DspSettings& settings, int band);

// A band type chosen from the list: the band changes (its point moves to
// the gain of the new type) and is sent. The Q index is kept.
void SetBandType(EditingSession& session, int band, int type);

// A crossover type chosen from the list: the crossover changes and is sent.
void SetCrossoverType(EditingSession& session, int channel, CrossoverSide side, int type);

// The model half of a channel page's "Reset": the eight bands get their
// defaults and each band is sent and redrawn in order. The crossover stays.
// One step of the edit history.
void ResetChannelBands(EditingSession& session, int channel);

}  // namespace korvel
