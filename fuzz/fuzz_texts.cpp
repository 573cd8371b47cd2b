// libFuzzer target: the readers of the data folder's other text and binary files over
// arbitrary bytes: the interface texts, the region masks, the course list, the professions
// questionnaire's statements and professions, short line files, centre files, the
// intermediate questionnaire, the statistics readers, the check of on-demand text files, the
// graduate employment table, the arts lists with every view of them, the masters text and the
// degree descriptions.
// Byte 0 picks the reader; the rest is the file. After each read the tables are checked.
#include "fuzzcheck.h"
#include "shared/data/arts.h"
#include "shared/data/comunes.h"
#include "shared/data/courses.h"
#include "shared/data/degreedata.h"
#include "shared/data/degreestats.h"
#include "shared/data/degreetexts.h"
#include "shared/data/itineraries.h"
#include "shared/data/lists.h"
#include "shared/data/masks.h"
#include "shared/data/professions.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"
#include "shared/data/vocationalstats.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace tavrino;

using fuzzcheck::check;
using fuzzcheck::wellFormedUtf8;

namespace {

// The path is worked out once per process and its folder is created on the first call, so every
// input overwrites the same scratch file.
std::filesystem::path filePath()
{
    static const std::filesystem::path p = fuzzcheck::scratchFile("texts");
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Setup runs once, on the first input, through a static initialiser. It silences messages,
    // sets the list width, names regions 1 to kRegionCount with a two-digit prefix (7 gives
    // "07Region", 12 gives "12Region") so the arts lists' places have names, and then sets
    // RegionCount.
    static const bool quiet = [] {
        SetMessageHandler([](const std::string&) {});
        ListWidth = 60;
        // Region names for the arts lists' places.
        for (int r = 1; r <= kRegionCount; ++r)
            RegionNames[std::size_t(r)] = (r < 10 ? "0" : "") + std::to_string(r) + "Region";
        RegionCount = kRegionCount;
        return true;
    }();
    (void)quiet;
    // An empty input has no selector byte, so nothing is read.
    if (size < 1)
        return 0;
    // The selector wraps, so every byte value reaches one of the cases 0 to 16: byte 35 gives 1,
    // the masks, and byte 17 gives 0, the interface texts.
    const int reader = data[0] % 17;
    // The file is the input without its selector byte and may be empty.
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    {
        // Binary mode keeps the bytes exactly as given, and closing the file before any reader
        // runs flushes them to disk.
        std::FILE* f = std::fopen(filePath().c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    const auto path = filePath();
    // The readers that report a count through an out-parameter all share this one.
    std::int32_t count = 0;
    switch (reader) {
    case 0:
        // Slots are assigned and measured against their capacities only when the texts load, but
        // the count must stay within the list capacity either way.
        if (LoadUITexts(path, UITextTable)) {
            AssignUITexts();
            for (int n = kUITextFirstLine; n <= kUITextLastLine; ++n)
                check(std::strlen(UIText(n)) <= std::size_t(UITextCapacity(n)), "slot capacity");
        }
        check(UITextCount >= 0 && UITextCount <= kListCapacity, "text count");
        break;
    case 1: {
        // The masks: the input repeated to the file's exact size, and as it is.
        RegionMaskValues values;
        // An input that is not empty is repeated until it reaches the mask file's size and is then
        // cut to that size; three bytes become that pattern over and over. An empty input stays
        // empty and the resize pads it with zero bytes.
        std::string whole = bytes;
        if (!whole.empty())
            while (whole.size() < kRegionMaskFileSize)
                whole += bytes;
        whole.resize(kRegionMaskFileSize);
        // Content of the exact size must always decode and split. The untouched input must decode
        // exactly when it already has that size.
        check(DecodeRegionMasks(whole, values), "a file of the exact size decodes");
        check(SplitRegionMasks(values, MapMask, SubMapCMask, SubMapMMask), "masks split");
        check(DecodeRegionMasks(bytes, values) == (bytes.size() == kRegionMaskFileSize),
              "only the exact size decodes");
        break;
    }
    case 2:
        LoadCourses(path);
        check(UpperCourseCount >= 0 && UpperCourseCount <= kCourseLineCapacity, "upper courses");
        check(LowerCourseCount >= 0 && LowerCourseCount <= kCourseLineCapacity, "lower courses");
        break;
    case 3:
    case 4:
    case 5: {
        // Cases 3, 4 and 5 become StatementFile values 1, 2 and 3.
        const auto mode = StatementFile(reader - 2);
        // ActivityCount starts from zero for the Activities read instead of carrying over the
        // previous input's value.
        if (mode == StatementFile::Activities)
            ActivityCount = 0;
        ReadStatementsFile(path, count, mode);
        check(count >= 0, "statement count");
        break;
    }
    case 6:
        ReadProfessionsWithStatements(path, count);
        check(count >= 0 && count <= kProfessionCapacity, "professions");
        // Professions are numbered from 1, so entries 1 through count hold what was read.
        for (int p = 1; p <= count; ++p)
            check(wellFormedUtf8(Professions[std::size_t(p)].name.view()), "profession name");
        break;
    case 7:
        ReadShortLines70(path, SubjectLines, SubjectLineCount);
        check(SubjectLineCount >= 0 && SubjectLineCount <= kSubjectLineCapacity, "short lines");
        break;
    case 8: {
        // The check bounds the count by kSwapMarkLineCapacity, not by the 151 slots given here.
        std::array<std::string, 151> lines;
        const int n = ReadLinesSwapMarks(path, lines);
        check(n >= 0 && n <= kSwapMarkLineCapacity, "centre file lines");
        break;
    }
    case 9:
        // The questionnaire is loaded with a width of 75 and then split using the scratch file's
        // name. Its count must stay within 100.
        LoadListFile75(path, MediumQuestionnaire, MediumQuestionnaireCount, 75);
        SplitMediumQuestionnaire(path.string());
        check(MediumQuestionnaireCount >= 0 && MediumQuestionnaireCount <= 100, "statements");
        break;
    case 10: {
        StatLineTable table;
        // The group values are zero-initialised before the titles are read into the tables.
        StatValueTable groups{};
        ReadStatTitles(path, table, groups, count);
        check(count >= 0 && count <= kStatCapacity, "stat titles");
        break;
    }
    case 11: {
        StatLineTable table;
        ReadStatLines(path, table, count);
        check(count >= 0 && count <= kStatCapacity, "stat lines");
        // Each stored line from 1 through count is parsed. The value is thrown away; what matters
        // is that parsing any stored line survives.
        for (int i = 1; i <= count; ++i) {
            std::int32_t v = 0;
            ParseFamilyValue(table[std::size_t(i)], v);
        }
        break;
    }
    case 12: {
        std::vector<std::string> lines;
        std::string message;
        const TextFileStatus status = readTextFile(path, lines, message);
        // A Read status needs an empty message and at least one line in use. Any other status
        // needs a message and no lines at all.
        check(status == TextFileStatus::Read ? message.empty() && linesInUse(lines) > 0
                                             : !message.empty() && lines.empty(),
              "a text file is read whole or refused with its message");
        for (const std::string& l : lines)
            check(l.size() <= kDataLineCapacity, "line within its capacity");
        break;
    }
    case 13: {
        std::vector<std::string> lines;
        std::string message;
        int n = -1;
        // n starts at -1 so the check can see that the reader set it. On success, lines holds n +
        // 1 entries and only entries 1 to n are split into cells.
        const bool read = ReadEmploymentLines(path, lines, n, message);
        check(read ? n >= 0 && lines.size() == std::size_t(n) + 1 : n == 0 && !message.empty(),
              "employment lines");
        for (int i = 1; i <= n; ++i)
            for (const std::string& cell : EmploymentCells(lines[std::size_t(i)], i))
                check(wellFormedUtf8(cell), "employment cell");
        break;
    }
    case 14: {
        ArtsLines lines;
        std::string message;
        const bool read = ReadArtsList(path, WideListWidth, lines, message);
        check(read ? message.empty() : lines.empty() && !message.empty(), "arts list");
        for (const std::string& l : lines)
            check(wellFormedUtf8(l), "arts line");
        // Every view of the lines is built over the same input. The sum only makes sure each one
        // is called.
        std::size_t shown = ArtsTitleLines(lines).size() + ArtsSpecialityLines(lines).size() +
                            MusicPlaceLines(lines).size() + DancePlaceLines(lines).size() +
                            DramaPlaceLines(lines).size();
        for (const PlasticCentre& c : PlasticCentres(lines))
            for (int sp : c.specialities)
                check(sp >= 0 && sp <= kPlasticSpecialityLast, "speciality");
        check(PlasticSpecialityNames(lines).size() == std::size_t(kPlasticSpecialityLast) + 1,
              "speciality names");
        // Regions run from 0 to one past kRegionCount, so the indexes just outside the named
        // regions are tried as well.
        for (int r = 0; r <= kRegionCount + 1; ++r)
            shown += PlasticRegionLines(lines, r).size();
        for (int sp = 0; sp <= kPlasticSpecialityLast; ++sp)
            shown += PlasticSpecialityCentreLines(lines, sp).size();
        for (ArtsKind kind : {ArtsKind::PlasticArts, ArtsKind::Music, ArtsKind::Dance,
                              ArtsKind::Drama})
            for (const std::string& l : ArtsPrintLines(kind, lines))
                check(wellFormedUtf8(l), "printed arts line");
        (void)shown;
        break;
    }
    case 15: {
        std::vector<std::string> lines;
        std::string message;
        const bool read = ReadMastersText(path, lines, message);
        check(read ? message.empty() : lines.empty() && !message.empty(), "masters text");
        for (const std::string& l : lines)
            check(wellFormedUtf8(l), "masters line");
        break;
    }
    case 16: {
        // The language file is the input; the data folder's is missing. The code is that of
        // the input's first block, when it has one.
        std::vector<std::string> lines;
        std::string message;
        std::int32_t code = 0;
        // The code is parsed from at most three characters after the first "<<". Without one it
        // stays 0.
        const std::size_t key = bytes.find("<<");
        if (key != std::string::npos)
            parseInteger(std::string_view(bytes).substr(key + 2, 3), code);
        // The second path gets ".none" appended and is never written, so the data folder's
        // description is missing and only the input is read.
        const bool read = ReadDegreeDescription(path, path.string() + ".none", code, lines, message);
        check(read ? message.empty() : lines.empty() && !message.empty(), "description");
        for (const std::string& l : lines)
            check(wellFormedUtf8(l), "description line");
        break;
    }
    }
    return 0;
}
