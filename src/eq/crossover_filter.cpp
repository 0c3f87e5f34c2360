#include "eq/crossover_filter.h"

#include <cmath>

#include "model/value_lists.h"
#include "model/value_tables.h"

namespace korvel {

namespace {

// A section as the design tables give it.
struct SectionDesign {
  enum Kind { Unity, Damping, FirstOrder, Bessel } kind = Unity;
  double value = 0;   // z of a damping section, k of a first-order one, p of a Bessel one
  double value2 = 0;  // q of a Bessel section
};

using PassDesign = std::array<SectionDesign, 4>;

struct CrossoverDesign {
  PassDesign highPass;
  PassDesign lowPass;
  double highPassDivisor = 1;  // Bessel types only; dividing by 1 is exact
  double lowPassDivisor = 1;
};

constexpr SectionDesign Z(double z) { return {SectionDesign::Damping, z}; }
constexpr SectionDesign K(double k) { return {SectionDesign::FirstOrder, k}; }
constexpr SectionDesign B(double p, double q) { return {SectionDesign::Bessel, p, q}; }

// The processor's constants, each row with its own digits: rows differ in
// their last digits (0.70422535 against 0.70422535211; 0.98039126 in the
// 48 dB Butterworth high-pass against 0.98039216 in its low-pass).
const std::array<CrossoverDesign, kLastCrossoverType + 1> kDesigns = {{
    {{Z(0.70422535)}, {Z(0.70422535)}},                                     // 12db-Bworth
    {{Z(1.0)}, {Z(1.0)}},                                                   // 12db-LR
    {{Z(0.70422535)}, {B(1.0, 0.3333333333)}, 1.2683112435, 1.3616541287},  // 12db-Bessel
    {{K(1.0), Z(0.5)}, {K(1.0), Z(0.5)}},                                   // 18db-Bworth
    {{K(1.0), Z(0.70422535211)}, {K(1.0), Z(0.70422535211)}},               // 18db-LR
    {{K(0.756), Z(0.72463768)},
     {B(0.5693712514, 0.154812441), B(0.430628846, 0)},
     1.2854981442,
     1.75567236868},                                                               // 18db-Bessel
    {{Z(0.92592593), Z(0.38167939)}, {Z(0.92592593), Z(0.38167939)}},              // 24db-Bworth
    {{Z(0.70422535211), Z(0.70422535211)}, {Z(0.70422535211), Z(0.70422535211)}},  // 24db-LR
    {{Z(0.96153846), Z(0.61728395)},
     {B(0.369, 0.087858766), B(0.6278294896, 0.109408)},
     1.5006420029,
     2.1139176749},  // 24db-Bessel
    {{Z(0.98039126), Z(0.83333333), Z(0.55555556), Z(0.1953125)},
     {Z(0.98039216), Z(0.83333333), Z(0.55555556), Z(0.1953125)}},  // 48db-Bworth
    {{Z(0.92592592593), Z(0.373134315), Z(0.92592592593), Z(0.373134315)},
     {Z(0.92592592593), Z(0.373134315), Z(0.92592592593), Z(0.373134315)}},  // 48db-LR
    {{Z(0.98039216), Z(0.89285714), Z(0.70422535), Z(0.40650406)},
     {B(0.117235677, 0.02064747), B(0.226516664, 0.0259273886), B(0.3067559, 0.0294683265),
      B(0.3494916166, 0.031272257)},
     1.679120141,
     3.17961723751},  // 48db-Bessel
}};

// A0 of a damping or first-order section that came out exactly 0.
constexpr double kZeroGuard = 1e-10;
double Guarded(double a0) { return a0 == 0 ? kZeroGuard : a0; }

BiquadSection DampingSection(bool high, double z, double w0) {
  if (z == 0) return {};
  const double alpha = std::sin(w0) * z;
  const double cw = std::cos(w0);
  const double b0 = high ? (1 + cw) / 2 : (1 - cw) / 2;
  const double b1 = high ? -(1 + cw) : 1 - cw;
  return {Guarded(1 + alpha), -2 * cw, 1 - alpha, b0, b1, b0};
}

BiquadSection FirstOrderSection(bool high, double k, double t) {
  if (high) return {Guarded(k * t + 1), k * t - 1, 0, 1, -1, 0};
  return {Guarded(t + k), t - k, 0, t, t, 0};
}

// The bilinear image of the analog low-pass 1 / (q s^2 + p s + 1).
BiquadSection BesselSection(double p, double q, double t) {
  if (p == 0) return {};
  const double t2 = t * t;
  return {p * t + t2 + q, 2 * t2 - 2 * q, t2 - p * t + q, t2, 2 * t2, t2};
}

}  // namespace

namespace {
// The table frequency of freqIndex, "off" pushed out of the plotted range.
double TableFrequency(CrossoverPass pass, int freqIndex) {
  const bool high = pass == CrossoverPass::HighPass;
  if (high && freqIndex == 0) return 1.0;
  if (!high && freqIndex == kLastEditableFrequency) return 60000.0;
  return FrequencyTable[freqIndex];
}

double CornerAt(CrossoverPass pass, int type, double frequency) {
  const CrossoverDesign& design = kDesigns[type];
  return frequency /
         (pass == CrossoverPass::HighPass ? design.highPassDivisor : design.lowPassDivisor);
}
}  // namespace

double CrossoverCorner(CrossoverPass pass, int type, int freqIndex) {
  return CornerAt(pass, type, TableFrequency(pass, freqIndex));
}

CrossoverSections CrossoverFilter(CrossoverPass pass, int type, int freqIndex) {
  return CrossoverFilterAt(pass, type, TableFrequency(pass, freqIndex));
}

CrossoverSections CrossoverFilterAt(CrossoverPass pass, int type, double frequency) {
  const bool high = pass == CrossoverPass::HighPass;
  const double w0 = CornerAt(pass, type, frequency) * kCornerFactor;
  const double t = std::tan(w0 / 2);
  const PassDesign& design = high ? kDesigns[type].highPass : kDesigns[type].lowPass;
  CrossoverSections sections;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const SectionDesign& s = design[i];
    switch (s.kind) {
      case SectionDesign::Unity:
        break;
      case SectionDesign::Damping:
        sections[i] = DampingSection(high, s.value, w0);
        break;
      case SectionDesign::FirstOrder:
        sections[i] = FirstOrderSection(high, s.value, t);
        break;
      case SectionDesign::Bessel:
        sections[i] = BesselSection(s.value, s.value2, t);
        break;
    }
  }
  return sections;
}

}  // namespace korvel
