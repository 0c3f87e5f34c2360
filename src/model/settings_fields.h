#pragma once

#include <span>
#include <string_view>

#include "model/dsp_settings.h"

namespace korvel {

// Every field of DspSettings by its name, with the largest value its image
// bytes can carry; for code that reads or writes the model field by field
// (JSON, state files).
template <class Settings, class Visit>
void ForEachSettingsField(Settings& s, Visit visit) {
  constexpr int kByte = 0xFF;
  constexpr int kWord = 0xFFFF;
  visit(std::string_view("mute"), std::span(s.mute), kByte);
  visit(std::string_view("polarity"), std::span(s.polarity), kByte);
  visit(std::string_view("gainIndex"), std::span(s.gainIndex), kByte);
  visit(std::string_view("delaySteps"), std::span(s.delaySteps), kWord);
  visit(std::string_view("hpfFreqIndex"), std::span(s.hpfFreqIndex), kByte);
  visit(std::string_view("hpfType"), std::span(s.hpfType), kByte);
  visit(std::string_view("lpfFreqIndex"), std::span(s.lpfFreqIndex), kByte);
  visit(std::string_view("lpfType"), std::span(s.lpfType), kByte);
  visit(std::string_view("mixSource"), std::span(s.mixSource), kByte);
  visit(std::string_view("limiterThreshold"), std::span(s.limiterThreshold), kByte);
  visit(std::string_view("limiterAttack"), std::span(s.limiterAttack), kByte);
  visit(std::string_view("limiterRelease"), std::span(s.limiterRelease), kByte);
  visit(std::string_view("limiterRatio"), std::span(s.limiterRatio), kByte);
  visit(std::string_view("bandFreqIndex"), std::span(s.bandFreqIndex), kByte);
  visit(std::string_view("bandType"), std::span(s.bandType), kByte);
  visit(std::string_view("bandPeqGainIndex"), std::span(s.bandPeqGainIndex), kWord);
  visit(std::string_view("bandShelfGainIndex"), std::span(s.bandShelfGainIndex), kWord);
  visit(std::string_view("bandQIndex"), std::span(s.bandQIndex), kByte);
}

}  // namespace korvel
