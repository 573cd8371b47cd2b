/*
 * Turns the arts lists of the language folder into display and print lines. ReadArtsList loads a
 * file and pads every line to a fixed character width, so the other functions can cut fields by
 * 1-based character position with utf8Mid. The markers "f1" and "f2" at the start of a line split
 * a list into titles, specialities and places. FindArtsMarker finds them, and each extractor scans
 * again from the start of the list. Plastic-arts centres are parsed into PlasticCentre records by
 * PlasticCentres and then laid out by region, by speciality or for print, while ArtsPrintLines
 * chooses the printout layout by kind.
 */
#include "shared/data/arts.h"

#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/degreedata.h"
#include "shared/data/lists.h"

namespace tavrino {

namespace {

// Characters from..to (1-based) as a number; false when they are not one.
bool numberAt(const std::string& s, std::size_t from, std::size_t to, int& value)
{
    // value is written only when the whole field parses, so a caller's default, such as the 0 in a
    // fresh PlasticCentre, survives a blank or non-numeric field.
    std::int32_t v = 0;
    if (!parseInteger(utf8Mid(s, from, to - from + 1), v))
        return false;
    value = v;
    return true;
}

// A region must lie within both the compiled table size and the number of regions actually loaded
// (RegionCount), because RegionName is indexed with it.
bool validRegion(int r) { return r >= 1 && r <= kRegionCount && r <= RegionCount; }

}  // namespace

bool ReadArtsList(const std::filesystem::path& path, int width, ArtsLines& lines,
                  std::string& message)
{
    std::vector<std::string> raw;
    // Cleared before reading, so a failed read leaves no lines from an earlier list behind.
    lines.clear();
    if (readTextFile(path, raw, message) != TextFileStatus::Read)
        return false;
    for (const std::string& l : raw)
        lines.push_back(padToWidth(l, width));
    return true;
}

int FindArtsMarker(const ArtsLines& lines, const char* marker, int from)
{
    // A negative start counts as 0, and a line shorter than two bytes never matches.
    for (int i = std::max(from, 0); i < int(lines.size()); ++i)
        if (lines[std::size_t(i)].compare(0, 2, marker) == 0)
            return i;
    return -1;
}

std::vector<std::string> ArtsTitleLines(const ArtsLines& lines)
{
    const int f1 = FindArtsMarker(lines, "f1");
    const int end = f1 < 0 ? int(lines.size()) : f1;
    std::vector<std::string> out;
    for (int i = 0; i < end; ++i)
        out.push_back(TrimTrailingBlanks(lines[std::size_t(i)]));
    return out;
}

std::vector<std::string> ArtsSpecialityLines(const ArtsLines& lines)
{
    std::vector<std::string> out;
    const int f1 = FindArtsMarker(lines, "f1");
    if (f1 < 0)
        return out;
    // The search for "f2" starts after "f1", so an "f2" placed before it is ignored.
    int f2 = FindArtsMarker(lines, "f2", f1 + 1);
    if (f2 < 0)
        f2 = int(lines.size());
    for (int i = f1 + 1; i < f2; ++i)
        out.push_back(TrimTrailingBlanks(lines[std::size_t(i)]));
    return out;
}

// ---- Places ------------------------------------------------------------------------------------

std::vector<std::string> MusicPlaceLines(const ArtsLines& lines)
{
    std::vector<std::string> out;
    const int f2 = FindArtsMarker(lines, "f2");
    if (f2 < 0)
        return out;
    for (std::size_t i = std::size_t(f2) + 1; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        int r = 0;
        // One line can give both a region heading and a centre: characters 1-2 are read as the
        // region, and the whole line is then searched for "http".
        if (numberAt(l, 1, 2, r) && validRegion(r))
            out.push_back("- " + TrimTrailingBlanks(RegionName(r)));
        // The position of "http" counted in characters.
        const std::size_t at = l.find("http");
        if (at == std::string::npos)
            continue;
        // q is the 1-based character position of "http". For an ASCII line with "http" at byte
        // index 20, q is 21, the name is characters 3..20 (utf8Mid from 3, 18 characters) and the
        // address starts at 21.
        const std::size_t q = utf8Length(std::string_view(l).substr(0, at)) + 1;
        // An "http" within the first three characters leaves no room for a name, so that line
        // gives no centre.
        if (q <= 3)
            continue;
        out.push_back("  " + TrimTrailingBlanks(utf8Mid(l, 3, q - 3)));
        out.push_back(TrimTrailingBlanks(utf8Mid(l, q, std::size_t(ListWidth))));
    }
    return out;
}

std::vector<std::string> DancePlaceLines(const ArtsLines& lines)
{
    std::vector<std::string> out;
    const int f2 = FindArtsMarker(lines, "f2");
    if (f2 < 0)
        return out;
    for (std::size_t i = std::size_t(f2) + 1; i < lines.size(); ++i)
        out.push_back(TrimTrailingBlanks(lines[i]));
    return out;
}

std::vector<std::string> DramaPlaceLines(const ArtsLines& lines)
{
    std::vector<std::string> out;
    const int f2 = FindArtsMarker(lines, "f2");
    if (f2 < 0)
        return out;
    std::vector<std::string> names;
    for (std::size_t k = 0; k < 8; ++k) {
        // Names come from the second to the ninth line after "f2", from character 2. Lines past
        // the end give empty names, so names always holds eight entries.
        const std::size_t i = std::size_t(f2) + 2 + k;
        names.push_back(i < lines.size() ? TrimTrailingBlanks(utf8Mid(lines[i], 2, std::size_t(ListWidth))) : "");
    }
    for (std::size_t i = std::size_t(f2) + 8; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.compare(0, 1, "-") == 0) {
            // Characters 1-25 include the leading "-", and names[0] is appended to every centre's
            // first line.
            out.push_back(std::string(utf8Mid(l, 1, 25)) + names[0]);
            const std::string digits(utf8Mid(l, 41, 7));
            // Characters 41-47 hold speciality digits, and the first non-digit ends them. Only
            // digits 0-7 can index names, so 8 and 9 add nothing. Example: "135" adds names 1, 3
            // and 5.
            for (char c : digits) {
                if (c < '0' || c > '9')
                    break;
                const int d = c - '0';
                if (d < int(names.size()))
                    out.push_back("   " + names[std::size_t(d)]);
            }
            out.push_back("Tel. " + TrimTrailingBlanks(utf8Mid(l, 26, 9)));
        } else if (l.compare(0, 4, "http") == 0) {
            out.push_back(TrimTrailingBlanks(l));
            out.emplace_back();
        }
    }
    return out;
}

std::vector<PlasticCentre> PlasticCentres(const ArtsLines& lines)
{
    std::vector<PlasticCentre> out;
    const int f1 = FindArtsMarker(lines, "f1");
    if (f1 < 0)
        return out;
    // From the 18th line after "f1" to the line before the last.
    const int last = int(lines.size()) - 1;
    // Centre lines are recognised only by a number in characters 1-2; any other line, such as an
    // address line, is skipped here. The final line is never read as a centre.
    for (int i = f1 + 18; i < last; ++i) {
        const std::string& l = lines[std::size_t(i)];
        PlasticCentre c;
        if (!numberAt(l, 1, 2, c.region))
            continue;
        // The name is characters 3-24 and the telephone 25-33, both without trailing blanks.
        c.name = TrimTrailingBlanks(utf8Mid(l, 3, 22));
        c.phone = TrimTrailingBlanks(utf8Mid(l, 25, 9));
        // The address is the next line, unless that is the excluded final line.
        if (i + 1 < last)
            c.address = TrimTrailingBlanks(lines[std::size_t(i) + 1]);
        // Five two-character slots start at character 35: slot 0 is 35-36 and slot 4 is 43-44. A
        // blank, non-numeric or out-of-range slot is dropped, so specialities only ever holds
        // 0..16.
        for (std::size_t k = 0; k < 5; ++k) {
            int s = 0;
            if (numberAt(l, 35 + 2 * k, 36 + 2 * k, s) && s >= 0 && s <= kPlasticSpecialityLast)
                c.specialities.push_back(s);
        }
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<std::string> PlasticSpecialityNames(const ArtsLines& lines)
{
    std::vector<std::string> out;
    const int f1 = FindArtsMarker(lines, "f1");
    // Always 17 entries, one for each speciality 0..16, left empty when "f1" is missing or the
    // list ends early. This is what lets addSpecialities index names with any stored speciality.
    for (int k = 1; k <= kPlasticSpecialityLast + 1; ++k) {
        const int i = f1 + k;
        out.push_back(f1 >= 0 && i < int(lines.size())
                          ? TrimTrailingBlanks(utf8Mid(lines[std::size_t(i)], 3, std::size_t(ListWidth)))
                          : std::string());
    }
    return out;
}

namespace {

std::string centreLine(const char* indent, const PlasticCentre& c)
{
    return indent + c.name + "  -  Tel. " + c.phone;
}

void addSpecialities(std::vector<std::string>& out, const PlasticCentre& c,
                     const std::vector<std::string>& names)
{
    for (int s : c.specialities)
        out.push_back("<  " + names[std::size_t(s)]);
}

}  // namespace

std::vector<std::string> PlasticRegionLines(const ArtsLines& lines, int region)
{
    std::vector<std::string> out;
    const std::vector<std::string> names = PlasticSpecialityNames(lines);
    for (const PlasticCentre& c : PlasticCentres(lines)) {
        if (c.region != region)
            continue;
        out.push_back(centreLine("-  ", c));
        addSpecialities(out, c, names);
        out.push_back("     " + c.address);
        out.emplace_back();
    }
    return out;
}

std::vector<std::string> PlasticSpecialityCentreLines(const ArtsLines& lines, int speciality)
{
    std::vector<std::string> out;
    int previous = -1;
    for (const PlasticCentre& c : PlasticCentres(lines)) {
        bool offers = false;
        for (int s : c.specialities)
            offers = offers || s == speciality;
        if (!offers || !validRegion(c.region))
            continue;
        // A heading is written whenever the region differs from that of the last centre shown, so
        // a region whose centres are not next to each other in the list gets one heading per run.
        if (c.region != previous)
            out.push_back("- " + TrimTrailingBlanks(RegionName(c.region)));
        previous = c.region;
        out.push_back(centreLine("   ", c));
        out.push_back("     " + c.address);
        out.emplace_back();
    }
    return out;
}

std::vector<std::string> PlasticPrintLines(const ArtsLines& lines)
{
    std::vector<std::string> out;
    const std::vector<std::string> names = PlasticSpecialityNames(lines);
    int previous = -1;
    for (const PlasticCentre& c : PlasticCentres(lines)) {
        if (!validRegion(c.region))
            continue;
        if (c.region != previous)
            out.push_back("- " + TrimTrailingBlanks(RegionName(c.region)));
        previous = c.region;
        out.push_back(centreLine("  ", c));
        addSpecialities(out, c, names);
        out.push_back("     " + c.address);
    }
    return out;
}

std::vector<std::string> ArtsPrintLines(ArtsKind kind, const ArtsLines& lines)
{
    std::vector<std::string> out;
    if (kind == ArtsKind::Music || kind == ArtsKind::Dance) {
        bool second = false;
        for (const std::string& l : lines) {
            if (l.compare(0, 2, "f1") == 0)
                continue;
            if (l.compare(0, 2, "f2") == 0) {
                second = true;
                continue;
            }
            // After "f2", a music line loses characters 1-2, its region number. Dance lines, and
            // every line before "f2", are printed as read with only trailing blanks removed.
            if (second && kind == ArtsKind::Music)
                // Whole: a centre's web address is never cut; a line too long for the page
                // goes on over the next one.
                out.push_back(TrimTrailingBlanks(utf8Mid(l, 3, std::string::npos)));
            else
                out.push_back(TrimTrailingBlanks(l));
        }
    } else if (kind == ArtsKind::PlasticArts) {
        for (const std::string& l : lines) {
            // For plastic arts, the lines from "f1" on are not printed as read; PlasticPrintLines
            // replaces them with the centres grouped by region.
            if (l.compare(0, 2, "f1") == 0)
                break;
            out.push_back(TrimTrailingBlanks(l));
        }
        for (std::string& l : PlasticPrintLines(lines))
            out.push_back(std::move(l));
    } else if (kind == ArtsKind::Drama) {
        // Drama prints every line before "f2" except the "f1" line, then the formatted places.
        for (const std::string& l : lines) {
            if (l.compare(0, 2, "f1") == 0)
                continue;
            if (l.compare(0, 2, "f2") == 0)
                break;
            out.push_back(TrimTrailingBlanks(l));
        }
        for (std::string& l : DramaPlaceLines(lines))
            out.push_back(std::move(l));
    }
    // Any other kind, including None, gives an empty printout.
    return out;
}

}  // namespace tavrino
