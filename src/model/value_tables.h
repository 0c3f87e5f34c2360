#pragma once

#include <array>
#include <string_view>

namespace korvel {

// The processor never receives a physical value: every frequency, gain and Q
// travels as an index into one of these fixed tables.
inline constexpr int kFrequencyCount = 244;
inline constexpr int kEqGainCount = 181;
inline constexpr int kChannelGainCount = 241;
inline constexpr int kQCount = 180;

// Highest index an editor may produce (241..243 exist in the table only).
inline constexpr int kLastEditableFrequency = 240;
inline constexpr int kLastEqGain = kEqGainCount - 1;
inline constexpr int kLastChannelGain = kChannelGainCount - 1;
inline constexpr int kLastQ = kQCount - 1;

using FrequencyTableType = std::array<double, kFrequencyCount>;

// Irregular rounding (index 76 holds 179), so it is given literally.
inline constexpr FrequencyTableType FrequencyTable = {
    19.7,  20.3,  20.9,  21.5,  22.1,  22.7,  23.4,  24.1,  24.8,  25.5,  26.3,  27.0,  27.8,
    28.7,  29.5,  30.4,  31.3,  32.2,  33.1,  34.1,  35.1,  36.1,  37.2,  38.3,  39.4,  40.5,
    41.7,  42.9,  44.2,  45.5,  46.8,  48.2,  49.6,  51.1,  52.6,  54.1,  55.7,  57.3,  59.0,
    60.7,  62.5,  64.3,  66.2,  68.2,  70.2,  72.2,  74.3,  76.5,  78.7,  81.1,  83.4,  85.9,
    88.4,  91.0,  93.6,  96.4,  99.2,  102,   105,   108,   111,   115,   118,   121,   125,
    129,   132,   136,   140,   144,   149,   153,   158,   162,   167,   172,   179,   182,
    187,   193,   198,   204,   210,   216,   223,   229,   236,   243,   250,   257,   265,
    273,   281,   289,   297,   306,   315,   324,   334,   344,   354,   364,   375,   386,
    397,   409,   420,   433,   445,   459,   472,   486,   500,   515,   530,   545,   561,
    578,   595,   612,   630,   648,   667,   687,   707,   728,   749,   771,   794,   817,
    841,   866,   891,   917,   944,   972,   1000,  1030,  1060,  1090,  1123,  1155,  1190,
    1224,  1260,  1297,  1335,  1374,  1414,  1456,  1498,  1542,  1587,  1634,  1682,  1731,
    1782,  1834,  1888,  1943,  2000,  2059,  2119,  2181,  2245,  2311,  2378,  2448,  2520,
    2594,  2670,  2748,  2828,  2911,  2997,  3084,  3175,  3268,  3364,  3462,  3564,  3668,
    3776,  3886,  4000,  4117,  4238,  4362,  4490,  4621,  4757,  4896,  5040,  5187,  5339,
    5496,  5657,  5823,  5993,  6169,  6350,  6536,  6727,  6924,  7127,  7336,  7551,  7772,
    8000,  8234,  8476,  8724,  8980,  9243,  9514,  9792,  10000, 10300, 10600, 10900, 11300,
    11600, 11900, 12300, 12600, 13000, 13400, 13800, 14200, 14600, 15100, 15500, 16000, 16400,
    16900, 17400, 17900, 18400, 19000, 19500, 20100, 20700, 21300, 21900};

namespace detail {
// Integer / 10.0 is correctly rounded, so every entry is the nearest double of
// its decimal (-23.8, not -24.0 + 0.2 accumulated).
template <int N>
constexpr std::array<double, N> TenthsTable(int firstTenths, int stepTenths) {
  std::array<double, N> table{};
  for (int i = 0; i < N; ++i) table[i] = (firstTenths + stepTenths * i) / 10.0;
  return table;
}
}  // namespace detail

inline constexpr auto EqGainTable = detail::TenthsTable<kEqGainCount>(-240, 2);
inline constexpr auto ChannelGainTable = detail::TenthsTable<kChannelGainCount>(-120, 1);
inline constexpr auto QTable = detail::TenthsTable<kQCount>(2, 2);

// Nearest entry of table[0..last]; an exact tie goes to the lower index. The
// search stays inside the table whatever `last` says, and says so to the
// compiler, which may otherwise fold the searches of tables of other sizes.
template <std::size_t N>
constexpr int NearestTableIndex(const std::array<double, N>& table, int last, double v) {
  const int end = last < static_cast<int>(N) ? last : static_cast<int>(N) - 1;
  for (int i = 1; i <= end; ++i) {
    if (v > table[i]) continue;
    return (v - table[i - 1]) > (table[i] - v) ? i : i - 1;
  }
  return end;
}

// Typed text to index, clamped to what the editors allow. The text must be a
// decimal number with '.' as separator; anything else yields the lowest index.
int FrequencyIndexFromText(std::string_view text);
int EqGainIndexFromText(std::string_view text);
int QIndexFromText(std::string_view text);

// Clamp an index into first..last.
constexpr int LimitIndex(int value, int last) {
  return value < 0 ? 0 : (value > last ? last : value);
}

}  // namespace korvel
