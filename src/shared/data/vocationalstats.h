#pragma once
// Readers and arithmetic of the vocational statistics window: the titles of "fp" with their
// family group, plain statistics lines, the centres that teach each higher title, the value of
// a family line, and where the bars of the charts stand.
#include "shared/data/tables.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tavrino {

inline constexpr int kStatCapacity = 200;
// [1..200]; element 0 unused.
using StatLineTable = std::array<std::string, kStatCapacity + 1>;
using StatValueTable = std::array<std::int32_t, kStatCapacity + 1>;

// What a reader found: whether the file opened, and the first line that did not fit (0 when
// every line it would keep did).
struct StatReadResult {
    bool opened = false;
    int overflowLine = 0;
    // The message for a file that opened but holds no text (readTextFile); nothing is kept.
    std::string unusable;
};

// The lines of a title list: each trimmed; an empty line or a "-!" line ends the reading
// (the "-!" line is not kept); "-|" becomes "-"; every "-" line opens a new group and every
// kept line records the group number up to and including it. count := lines kept.
StatReadResult ReadStatTitles(const std::filesystem::path& path, StatLineTable& table,
                              StatValueTable& groups, std::int32_t& count);
// The lines up to the end of the file or the first line that is empty after trimming.
StatReadResult ReadStatLines(const std::filesystem::path& path, StatLineTable& table,
                             std::int32_t& count);

// values[t] := centres of lists 1..4 that teach title t (a title listed twice by one centre
// counts twice); numbers outside 1..200 are skipped.
void CountTitleCentres(StatValueTable& values);

// A family value: characters 1-5 of its line, trimmed, read as a decimal number with a
// decimal point; value := Round(number x 10). False when it is not such a number.
bool ParseFamilyValue(std::string_view text, std::int32_t& value);

// ---- Chart geometry -----------------------------------------------------------------------

inline constexpr int kTitlesOrigin = 450;
inline constexpr int kFamiliesOrigin = 350;
inline constexpr int kBarsVisible = 15;
inline constexpr int kBarPitch = 30;
inline constexpr int kBarHeight = 20;
inline constexpr int kBarGap = 10;      // from the origin to the bar's start
inline constexpr int kLinkLength = 15;  // from the bar's end to the value box
inline constexpr int kValueBoxWidth = 50;

enum class ChartKind { Titles = 0, Families = 1 };

// Pixel length of a bar: titles Round((40 + centres) / 3.4), families value + 11.
int BarLength(ChartKind kind, std::int32_t value);

struct BarPlace {
    int top = 0, bottom = 0, end = 0;
};
// Bar of visible slot n (1..15) on a chart with origin x.
BarPlace PlaceBar(ChartKind kind, int origin, int slot, std::int32_t value);

// The scroll bar of a chart of count items: minimum 1, maximum count - 14 (never below 1).
int ChartScrollMaximum(int count);
// The first item shown when item selected is to be in view: selected - 8 within 1..maximum.
int ChartScrollPosition(int selected, int maximum);

// Pixels the animated bar grows on one tick: (end - (origin + 10)), at least 30, over 10.
int GrowthStep(int origin, int end);

}  // namespace tavrino
