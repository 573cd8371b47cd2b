/*
 * Reads the vocational statistics files into tables indexed 1..200 and works out the numbers the
 * bar charts draw. readStat is the one reading loop; ReadStatTitles and ReadStatLines differ only
 * in what ends the reading and what they store per line. CountTitleCentres tallies the titles
 * listed in HigherPlaceTitles. ParseFamilyValue turns a family line into tenths. The remaining
 * functions turn a value, slot or selection into pixel and scroll positions.
 */
#include "shared/data/vocationalstats.h"

#include "shared/data/tables.h"
#include "shared/data/lists.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace tavrino {

namespace fs = std::filesystem;

namespace {

bool startsWith(std::string_view s, std::string_view prefix)
{
    return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

namespace {

// Reads path line by line, each trimmed, until its end or an empty line; stop(line) ends the
// reading before a line; every other line is handed to keep while count stays within the
// table, and count grows by one for each.
template <class Stop, class Keep>
StatReadResult readStat(const fs::path& path, std::int32_t& count, Stop stop, Keep keep)
{
    StatReadResult result;
    std::vector<std::string> lines;
    // Reset before the file is read, so a missing or unusable file leaves count at 0.
    count = 0;
    std::string message;
    const TextFileStatus status = readTextFile(path, lines, message);
    if (status == TextFileStatus::Missing)
        return result;
    result.opened = true;
    if (status == TextFileStatus::Unusable) {
        result.unusable = message;
        return result;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = TrimControls(lines[i]);
        if (line.empty() || stop(line))
            break;
        // Checked after the stop test, so an end marker right after 200 kept lines is not an
        // overflow. overflowLine is the 1-based file line.
        if (count == kStatCapacity) {
            result.overflowLine = int(i) + 1;
            break;
        }
        ++count;
        keep(Latin1ToUtf8(line), std::size_t(count));
    }
    return result;
}

}  // namespace

StatReadResult ReadStatTitles(const fs::path& path, StatLineTable& table, StatValueTable& groups,
                              std::int32_t& count)
{
    int group = 0;
    return readStat(
        path, count, [](std::string_view line) { return startsWith(line, "-!"); },
        [&](std::string text, std::size_t k) {
            if (startsWith(text, "-|"))
                text.erase(1, 1);
            // The group grows before the line is stored, so a "-" line carries its own new group,
            // and lines before the first "-" stay in group 0. For A, -X, B, -|Y the groups are 0,
            // 1, 1, 2.
            if (text[0] == '-')
                ++group;
            table[k] = std::move(text);
            groups[k] = group;
        });
}

StatReadResult ReadStatLines(const fs::path& path, StatLineTable& table, std::int32_t& count)
{
    return readStat(
        path, count, [](std::string_view) { return false; },
        [&](std::string text, std::size_t k) { table[k] = std::move(text); });
}

void CountTitleCentres(StatValueTable& values)
{
    values.fill(0);
    for (int list = 1; list <= 4; ++list) {
        const int rows = std::clamp(centreCount(list), 0, kCentreCapacity);
        for (int row = 1; row <= rows; ++row) {
            const auto& r = HigherPlaceTitles[std::size_t(list)][std::size_t(row)];
            const int n = std::clamp(r[0], 0, kPlaceTitleCapacity);
            for (int k = 1; k <= n; ++k) {
                const int t = r[std::size_t(k)];
                if (t >= 1 && t <= kStatCapacity)
                    ++values[std::size_t(t)];
            }
        }
    }
}

bool ParseFamilyValue(std::string_view text, std::int32_t& value)
{
    const std::string_view s = TrimControls(text);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t digitsFrom = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i;
    std::size_t digits = i - digitsFrom;
    if (i < s.size() && s[i] == '.') {
        const std::size_t fractionFrom = ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        digits += i - fractionFrom;
    }
    // At least one digit and nothing after the number: ".5" and "7." pass, while "." and "1e3"
    // fail.
    if (digits == 0 || i != s.size())
        return false;
    // from_chars reads the point whatever the locale; it takes no leading "+".
    const std::string_view number = s[0] == '+' ? s.substr(1) : s;
    double x = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), x).ec != std::errc())
        return false;
    // In the default rounding mode "3.46" gives 35, and an exact half such as "0.25" goes to the
    // even 2.
    value = static_cast<std::int32_t>(std::nearbyint(x * 10));
    return true;
}

int BarLength(ChartKind kind, std::int32_t value)
{
    // With 28 centres, (40 + 28) / 3.4 gives 20 pixels.
    if (kind == ChartKind::Titles)
        return int(std::nearbyint((40.0 + value) / 3.4));
    return value + 11;
}

BarPlace PlaceBar(ChartKind kind, int origin, int slot, std::int32_t value)
{
    BarPlace p;
    // Slot 2 spans y 60..80; that 28-centre bar on origin 450 ends at x 470.
    p.top = kBarPitch * slot;
    p.bottom = p.top + kBarHeight;
    p.end = origin + BarLength(kind, value);
    return p;
}

// With 15 bars visible, 20 items give a maximum of 6, and 15 items or fewer give 1.
int ChartScrollMaximum(int count) { return std::max(1, count - (kBarsVisible - 1)); }

int ChartScrollPosition(int selected, int maximum)
{
    // Selected 20 with maximum 6 gives 6; selected 5 gives 1.
    return std::clamp(selected - 8, 1, std::max(1, maximum));
}

// A bar ending at 470 on origin 450 lies 10 pixels past its start, below the floor of 30, so the
// step is 3.
int GrowthStep(int origin, int end) { return std::max(end - (origin + kBarGap), 30) / 10; }

}  // namespace tavrino
