#pragma once
// What the three vocational title browsers share: the stars of a title on the region map,
// the provinces of a region, the centres of a title in a region, the centres and towns of a
// province (the keys that tie centre lines to the areas of the two regional maps are in
// shared/data/submapkeys.h).
//
// Columns of a centre line count characters: 1 the province letter, 2-45 the centre (its town
// first), 46-54 the second grid column. A title is its line number in its level's title list.
// Every number read from data that indexes a table is checked: out of range, it is skipped.
#include "shared/data/tabletypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrino {

// Where a browser is while it lists places. Each window keeps its own.
struct PlaceBrowseState {
    std::int32_t FirstProvince = 0;   // ProvinceCodes number of the region's first province
    std::int32_t ProvinceCount = 0;   // at least 1 once a region was chosen
    std::array<FixedText<35>, 101> ProvinceNames;  // 1..ProvinceCount
    std::vector<std::int32_t> ProvinceCentreLines;
    std::uint8_t TownStage = 0;       // 0 the places list shows provinces, 1 towns
    std::int32_t SelectedTown = 0;    // 1-based
    std::uint8_t LongTownNames = 0;   // towns 35 characters wide instead of 17
    char PlaceListDigit = 0;          // '1'..'4'
    std::string PlaceListCode;        // list digit read from a ProvinceCodes entry
    std::string SavedPlaceLetter, SavedPlaceList;
    std::string SelectedPlaceName;
};

// An item of a families list: its text, its family (heading) number (0 for none) and the family
// whose icon it shows.
struct FamilyItem {
    std::string text;
    std::int32_t heading = 0;
    std::int32_t icon = 0;
};
// The items of a group's families list, and whether the list keeps its full height for them.
struct FamilyList {
    std::vector<FamilyItem> items;
    bool tall = false;
};

// A row of a centre grid: the two columns and the title it shows (0 for none).
struct CentreRow {
    std::string first;
    std::string second;
    std::int32_t title = 0;
};
// The rows with their first column cut to its first chars characters.
std::vector<CentreRow> FirstColumnCut(std::vector<CentreRow> rows, int chars);

// Characters from..to (1-based) of a centre line, as stored (padded).
std::string CentreColumns(const ListText& line, int from, int to);

// The centre lists 1..4 a browser reads: the shared "lu1".."lu4", where a window may put its
// own copy of one of them (the basic-level window keeps its own list 2).
struct CentreListSet {
    std::array<const ListTable*, 5> lists{};
    std::array<const std::int32_t*, 5> counts{};
    // List n, or nullptr outside 1..4.
    const ListTable* list(int n) const;
    // Its count, within the table; 0 outside 1..4.
    int count(int n) const;
};
CentreListSet SharedCentreLists();
// The list digit ('1'..'4' as a number) and letter of ProvinceCodes entry p; false when p is
// outside 1..64 or the entry is not a list digit and a letter.
bool ProvinceCode(int p, int& list, char& letter);

// True when some line i (1..count) of centres starts with letter and row i of places lists
// title.
bool ProvinceTeachesTitle(char letter, const PlaceTitleTable& places, const ListTable& centres,
                          int count, int title);
// stars[r] := 1 for every region r (1..19) that has a province whose centres teach title,
// reading the place table of each province's list.
void ComputeRegionStars(const PlaceTitleTables& places, int title,
                        std::array<std::uint8_t, 20>& stars,
                        const CentreListSet& lists = SharedCentreLists());

// The provinces of region (1..19): FirstProvince from the region's line, ProvinceNames and
// ProvinceCount from the province lines of RegionNames (the region's own name when it has
// none). Returns the places-list lines (ListWidth - 5 characters each).
std::vector<std::string> GatherRegionProvinces(PlaceBrowseState& state, int region);

// The centres of the state's region that teach title, province by province, read from the
// list of its first province: with several provinces a heading "- " + name + 7 blanks, then
// characters 2-45 and 46-54 of each centre line, then a separator of 60 blanks (in both
// columns when separatorBoth); a province without centres adds nothing.
std::vector<CentreRow> CentresOfTitleInRegion(PlaceBrowseState& state,
                                              const PlaceTitleTables& places, int title,
                                              bool separatorBoth,
                                              const CentreListSet& lists = SharedCentreLists());

// The lines of list that start with letter, kept when keepAll or their row of places has a
// title.
std::vector<std::int32_t> ProvinceCentreLines(int list, char letter, const PlaceTitleTable& places,
                                              bool keepAll,
                                              const CentreListSet& lists = SharedCentreLists());
// Towns of those lines: runs of consecutive lines with the same town (characters 2-18, or 2-36
// with longNames) are one town, which records its first line. At most 200 towns.
struct Town {
    std::string name;
    std::int32_t firstLine = 0;
};
std::vector<Town> TownsOf(int list, const std::vector<std::int32_t>& lines, bool longNames,
                          const CentreListSet& lists = SharedCentreLists());

// The titles of heading (1..headingCount): the lines after its line up to the line before the next
// heading's line, or up to the last title for the last heading. Counts are taken within the list.
std::vector<std::int32_t> TitlesOfHeading(const HeadingLines& lines, int headingCount,
                                          int titleCount, int heading);

// The heading a title stands under: the last heading (1..count) whose line is before the
// title's line; 0 when there is none.
int HeadingOfTitle(const HeadingLines& lines, int count, int title);

// The region's name for a print heading: characters 3..32 of its RegionNames line in upper
// case.
std::string RegionPrintName(int region);
// Upper case of every letter, accented ones too.
std::string UpperCase(std::string_view text);
// What a print request in the places view says while no province's towns nor any area are
// listed: choose a province, then a town.
std::string ChoosePlaceMessage();

}  // namespace tavrino
