// libFuzzer target: the readers of the data folder's other text and binary files over
// arbitrary bytes: the interface texts, the region masks, the course list, the professions
// questionnaire's statements and professions, short line files, centre files, the
// intermediate questionnaire, the statistics readers, the check of on-demand text files and
// the graduate employment table.
// Byte 0 picks the reader; the rest is the file. After each read the tables are checked.
#include "fuzzcheck.h"
#include "shared/data/comunes.h"
#include "shared/data/courses.h"
#include "shared/data/degreedata.h"
#include "shared/data/degreestats.h"
#include "shared/data/itineraries.h"
#include "shared/data/lists.h"
#include "shared/data/masks.h"
#include "shared/data/professions.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"
#include "vocational/estadisticadata.h"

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

std::filesystem::path filePath()
{
    static const std::filesystem::path p = fuzzcheck::scratchFile("texts");
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        SetMessageHandler([](const std::string&) {});
        ListWidth = 60;
        return true;
    }();
    (void)quiet;
    if (size < 1)
        return 0;
    const int reader = data[0] % 14;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    {
        std::FILE* f = std::fopen(filePath().c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    const auto path = filePath();
    std::int32_t count = 0;
    switch (reader) {
    case 0:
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
        std::string whole = bytes;
        if (!whole.empty())
            while (whole.size() < kRegionMaskFileSize)
                whole += bytes;
        whole.resize(kRegionMaskFileSize);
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
        const auto mode = StatementFile(reader - 2);
        if (mode == StatementFile::Activities)
            ActivityCount = 0;
        ReadStatementsFile(path, count, mode);
        check(count >= 0, "statement count");
        break;
    }
    case 6:
        ReadProfessionsWithStatements(path, count);
        check(count >= 0 && count <= kProfessionCapacity, "professions");
        for (int p = 1; p <= count; ++p)
            check(wellFormedUtf8(Professions[std::size_t(p)].name.view()), "profession name");
        break;
    case 7:
        ReadShortLines70(path, SubjectLines, SubjectLineCount);
        check(SubjectLineCount >= 0 && SubjectLineCount <= kSubjectLineCapacity, "short lines");
        break;
    case 8: {
        std::array<std::string, 151> lines;
        const int n = ReadLinesSwapMarks(path, lines);
        check(n >= 0 && n <= kSwapMarkLineCapacity, "centre file lines");
        break;
    }
    case 9:
        LoadListFile75(path, MediumQuestionnaire, MediumQuestionnaireCount, 75);
        SplitMediumQuestionnaire(path.string());
        check(MediumQuestionnaireCount >= 0 && MediumQuestionnaireCount <= 100, "statements");
        break;
    case 10: {
        StatLineTable table;
        StatValueTable groups{};
        ReadStatTitles(path, table, groups, count);
        check(count >= 0 && count <= kStatCapacity, "stat titles");
        break;
    }
    case 11: {
        StatLineTable table;
        ReadStatLines(path, table, count);
        check(count >= 0 && count <= kStatCapacity, "stat lines");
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
        const bool read = ReadEmploymentLines(path, lines, n, message);
        check(read ? n >= 0 && lines.size() == std::size_t(n) + 1 : n == 0 && !message.empty(),
              "employment lines");
        for (int i = 1; i <= n; ++i)
            for (const std::string& cell : EmploymentCells(lines[std::size_t(i)], i))
                check(wellFormedUtf8(cell), "employment cell");
        break;
    }
    }
    return 0;
}
