#pragma once

namespace korvel {

// A channel gain in dB snapped to its table (0.1 dB steps, clamped).
int ChannelGainIndexFromDb(double db);

// A delay in ms rounded to the channel's 0.021 ms steps and clamped to its
// longest delay.
int DelayStepsFromMs(int channel, double ms);

}  // namespace korvel
