#include "vocational/titlebrowser.h"

#include "shared/data/lists.h"
#include "shared/data/programsettings.h"
#include "shared/data/submapkeys.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"

#include <QString>

#include <algorithm>

namespace tavrino {

namespace {

// Limit of TownsOf; the scan ends at the first new town past it.
constexpr int kTownCapacity = 200;
// Province lines kept per region by GatherRegionProvinces, matching ProvinceNames slots 1..100;
// further matching lines are skipped.
constexpr int kProvinceCapacity = 100;

// The number in characters 1-2 of a RegionNames line, 0 when it is not one.
int leadingNumber(int line)
{
    // Out of range or non-numeric gives 0, and ProvinceCode rejects province 0.
    if (line < 1 || line > kListCapacity)
        return 0;
    std::int32_t v = 0;
    return parseInteger(columns(RegionNames[std::size_t(line)].view(), 1, 2), v) ? v : 0;
}

// Row layout of a place table: entry 0 is the number of titles, entries 1..n the titles; n is
// clamped to the row so a bad count cannot read past it.
bool listsTitle(const PlaceTitleTable& places, int row, int title)
{
    if (row < 1 || row > kCentreCapacity)
        return false;
    const auto& r = places[std::size_t(row)];
    const int n = std::clamp(r[0], 0, kPlaceTitleCapacity);
    for (int k = 1; k <= n; ++k)
        if (r[std::size_t(k)] == title)
            return true;
    return false;
}

}  // namespace

// Example: from 2, to 45 takes 44 characters starting at character 2, counted in UTF-8 characters.
std::string CentreColumns(const ListText& line, int from, int to)
{
    return std::string(utf8Mid(line.view(), std::size_t(from), std::size_t(to - from + 1)));
}

const ListTable* CentreListSet::list(int n) const
{
    return n >= 1 && n <= 4 ? lists[std::size_t(n)] : nullptr;
}

// A null pointer means the set has no such list; the count is clamped to the table so loops over
// 1..count stay inside it.
int CentreListSet::count(int n) const
{
    if (n < 1 || n > 4 || !lists[std::size_t(n)] || !counts[std::size_t(n)])
        return 0;
    return std::clamp(*counts[std::size_t(n)], 0, kListCapacity);
}

// Stores addresses, not values, so a set made once sees later changes to the shared lists and
// counts.
CentreListSet SharedCentreLists()
{
    CentreListSet set;
    for (int n = 1; n <= 4; ++n) {
        set.lists[std::size_t(n)] = &CentreLists[std::size_t(n)];
        set.counts[std::size_t(n)] = &centreCount(n);
    }
    return set;
}

// Example: an entry "3B" gives list 3 and letter 'B'; an entry shorter than two characters or with
// a digit outside 1..4 is rejected before list or letter is written.
bool ProvinceCode(int p, int& list, char& letter)
{
    if (p < 1 || p > 64)
        return false;
    const FixedText<2>& code = ProvinceCodes[std::size_t(p)];
    if (code.size() < 2 || code.at(1) < '1' || code.at(1) > '4')
        return false;
    list = code.at(1) - '0';
    letter = code.at(2);
    return true;
}

bool ProvinceTeachesTitle(char letter, const PlaceTitleTable& places, const ListTable& centres,
                          int count, int title)
{
    // Stops at the first matching line; lines beyond the place table's capacity are never tested.
    for (int i = 1; i <= count && i <= kCentreCapacity; ++i)
        if (centres[std::size_t(i)].at(1) == letter && listsTitle(places, i, title))
            return true;
    return false;
}

void ComputeRegionStars(const PlaceTitleTables& places, int title,
                        std::array<std::uint8_t, 20>& stars, const CentreListSet& lists)
{
    // The provinces of region r run from its own leading number up to, not including, the next
    // region's; the last region has no next line and gets exactly one. Example: region lines
    // starting 07 and 10 give provinces 7, 8 and 9.
    for (int r = 1; r <= kRegionCount; ++r) {
        // Reset first so a region without a teaching province ends at 0 instead of keeping an
        // earlier title's star.
        stars[std::size_t(r)] = 0;
        const int a = leadingNumber(r);
        const int b = r == kRegionCount ? a + 1 : leadingNumber(r + 1);
        for (int p = a; p < b; ++p) {
            int list = 0;
            char letter = 0;
            if (!ProvinceCode(p, list, letter) || !lists.list(list))
                continue;
            if (ProvinceTeachesTitle(letter, places[std::size_t(list)], *lists.list(list),
                                     lists.count(list), title)) {
                stars[std::size_t(r)] = 1;
                // One teaching province is enough for the star.
                break;
            }
        }
    }
}

std::vector<std::string> GatherRegionProvinces(PlaceBrowseState& state, int region)
{
    std::vector<std::string> lines;
    // Read from the region line itself, so it is set even when the region has no province lines.
    state.FirstProvince = leadingNumber(region);
    int n = 0;
    // Province lines come only after the region lines; the scan stops at the loaded RegionCount
    // and at the table capacity.
    for (int line = kRegionCount + 1; line <= RegionCount && line <= kListCapacity; ++line) {
        if (leadingNumber(line) != region || n >= kProvinceCapacity)
            continue;
        ++n;
        const std::string_view text = RegionNames[std::size_t(line)].view();
        // Both texts start at character 3, after the two-digit region number; the stored name is
        // ListWidth characters, the shown line five fewer.
        state.ProvinceNames[std::size_t(n)] =
            std::string(utf8Mid(text, 3, std::size_t(ListWidth)));
        lines.emplace_back(utf8Mid(text, 3, std::size_t(std::max(ListWidth - 5, 0))));
    }
    state.ProvinceCount = n;
    // A region without province lines becomes its own single province, so ProvinceCount is at
    // least 1 afterwards for any region 1..kListCapacity.
    if (n == 0 && region >= 1 && region <= kListCapacity) {
        const std::string_view text = RegionNames[std::size_t(region)].view();
        state.ProvinceCount = 1;
        state.ProvinceNames[1] = std::string(utf8Mid(text, 3, std::size_t(ListWidth)));
        lines.emplace_back(utf8Mid(text, 3, std::size_t(std::max(ListWidth - 5, 0))));
    }
    return lines;
}

std::vector<CentreRow> CentresOfTitleInRegion(PlaceBrowseState& state,
                                              const PlaceTitleTables& places, int title,
                                              bool separatorBoth, const CentreListSet& lists)
{
    std::vector<CentreRow> rows;
    int list = 0;
    char letter = 0;
    // Every province of the region is read from the list of its first province; if that code is
    // not valid, nothing is listed.
    if (!ProvinceCode(state.FirstProvince, list, letter) || !lists.list(list))
        return rows;
    const ListTable& centres = *lists.list(list);
    const int count = lists.count(list);
    const std::string separator(60, ' ');
    // A line that the higher-level window moved to another province of the shared list (Madrid's
    // north, Barcelona's comarcas) stands under the province of its file when the region lists
    // that province.
    std::string letters;
    // Collects the letters of all the region's provinces; letter is only scratch here and is set
    // again per province below.
    for (int p = 1; p <= state.ProvinceCount && p <= kProvinceCapacity; ++p) {
        int provinceList = 0;
        if (ProvinceCode(state.FirstProvince + p - 1, provinceList, letter))
            letters += letter;
    }
    // The letter from ProvinceLetterAsRead is used only when it is one of this region's provinces;
    // otherwise the line stays under the letter in its column 1.
    const auto provinceOf = [&](int i) {
        const char asRead = ProvinceLetterAsRead(list, i, centres[std::size_t(i)]);
        return letters.find(asRead) != std::string::npos ? asRead : centres[std::size_t(i)].at(1);
    };
    for (int p = 1; p <= state.ProvinceCount && p <= kProvinceCapacity; ++p) {
        int provinceList = 0;
        if (!ProvinceCode(state.FirstProvince + p - 1, provinceList, letter))
            continue;
        // Rebuilt per province, so after the call it holds the lines of the region's last valid
        // province.
        state.ProvinceCentreLines.clear();
        for (int i = 1; i <= count; ++i)
            if (provinceOf(i) == letter)
                state.ProvinceCentreLines.push_back(i);
        const std::size_t before = rows.size();
        // A region of one province gets no heading.
        const bool heading = state.ProvinceCount > 1;
        if (heading)
            rows.push_back(
                {"- " + state.ProvinceNames[std::size_t(p)].str() + RepeatChar(8, " "), "", 0});
        bool any = false;
        for (int i : state.ProvinceCentreLines) {
            if (!listsTitle(places[std::size_t(list)], i, title))
                continue;
            const ListText& line = centres[std::size_t(i)];
            rows.push_back({CentreColumns(line, 2, 45), CentreColumns(line, 46, 54), 0});
            any = true;
        }
        // Removes the heading pushed above when no centre teaches the title; otherwise a blank
        // separator row closes the block.
        if (!any)
            rows.resize(before);
        else
            rows.push_back({separator, separatorBoth ? separator : std::string(), 0});
    }
    return rows;
}

std::vector<std::int32_t> ProvinceCentreLines(int list, char letter, const PlaceTitleTable& places,
                                              bool keepAll, const CentreListSet& lists)
{
    std::vector<std::int32_t> lines;
    const ListTable* centres = lists.list(list);
    if (!centres)
        return lines;
    const int count = lists.count(list);
    for (int i = 1; i <= count; ++i) {
        if ((*centres)[std::size_t(i)].at(1) != letter)
            continue;
        // Entry 0 of the row is its title count; a line with none is kept only when keepAll.
        const int n = places[std::size_t(i)][0];
        if (keepAll || n > 0)
            lines.push_back(i);
    }
    return lines;
}

std::vector<Town> TownsOf(int list, const std::vector<std::int32_t>& lines, bool longNames,
                          const CentreListSet& lists)
{
    std::vector<Town> towns;
    const ListTable* centres = lists.list(list);
    if (!centres)
        return towns;
    // The name ends at column 18 or 36: 17 or 35 characters after the letter.
    const int last = longNames ? 36 : 18;
    for (int i : lines) {
        if (i < 1 || i > lists.count(list))
            continue;
        std::string name = CentreColumns((*centres)[std::size_t(i)], 2, last);
        // Only a repeat of the previous town is merged, so a town whose lines are not consecutive
        // in lines appears more than once.
        if (!towns.empty() && towns.back().name == name)
            continue;
        if (int(towns.size()) >= kTownCapacity)
            break;
        towns.push_back({std::move(name), i});
    }
    return towns;
}

std::vector<CentreRow> FirstColumnCut(std::vector<CentreRow> rows, int chars)
{
    // A negative width cuts to empty.
    for (CentreRow& r : rows)
        r.first = std::string(utf8Left(r.first, std::size_t(std::max(chars, 0))));
    return rows;
}

std::vector<std::int32_t> TitlesOfHeading(const HeadingLines& lines, int headingCount,
                                          int titleCount, int heading)
{
    std::vector<std::int32_t> titles;
    const int headings = std::clamp(headingCount, 0, kListCapacity);
    const int last = std::clamp(titleCount, 0, kListCapacity);
    if (heading < 1 || heading > headings)
        return titles;
    const int from = lines[std::size_t(heading)] + 1;
    const int to = heading == headings ? last : lines[std::size_t(heading) + 1] - 1;
    for (int t = std::max(from, 1); t <= std::min(to, last); ++t)
        titles.push_back(t);
    return titles;
}

int HeadingOfTitle(const HeadingLines& lines, int count, int title)
{
    int heading = 0;
    for (int h = 1; h <= std::min(count, kListCapacity); ++h)
        if (lines[std::size_t(h)] < title)
            heading = h;
    return heading;
}

std::string RegionPrintName(int region)
{
    if (region < 1 || region > kRegionCount)
        return {};
    // Characters 3..32: the name after the two-digit number.
    return UpperCase(utf8Mid(RegionNames[std::size_t(region)].view(), 3, 30));
}

std::string UpperCase(std::string_view text)
{
    // Going through QString upper-cases accented letters too, which a byte-wise conversion would
    // miss.
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toUpper().toStdString();
}

std::string ChoosePlaceMessage()
{
    return std::string(UIText(590)) + " / " + UIText(591) + ": " + UIText(268);
}

}  // namespace tavrino
