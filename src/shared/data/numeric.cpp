/*
 * Loads files of ';'-separated integers into global tables, all through the shared SharedLines
 * buffer. ReadTextLines fills the buffer and readRecords drops trailing blank lines and caps the
 * count. parseFields and parseCounted turn one line into integers, and each loader copies the good
 * rows into its table. Every error goes into a DataErrorReport, and report.any() decides the
 * result. Because all loaders share SharedLines and SharedLineCount, CheckRecordCount must run
 * right after the loader whose file it checks. LoadDegreeUniversities needs DegreeCount set
 * beforehand, and LoadPlaceBlocks needs the four centre counts.
 */
#include "shared/data/numeric.h"

#include "shared/data/lists.h"
#include "shared/data/programsettings.h"
#include "shared/data/report.h"
#include "shared/data/tables.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace tavrino {

namespace fs = std::filesystem;

// The lines are copied even when the read fails, so SharedLineCount always describes the latest
// attempt.
bool ReadTextLines(const fs::path& path, std::int32_t& count)
{
    std::vector<std::string> lines;
    std::string message;
    // The counts the records are read against decide whether an empty file will do.
    const bool read = readTextFile(path, lines, message, true) == TextFileStatus::Read;
    int n = static_cast<int>(lines.size());
    // Lines past the capacity are dropped here and only reported further down.
    if (n > kSharedLineCapacity)
        n = kSharedLineCapacity;
    // SharedLines is indexed from 1; the moved-from entries of lines are not read again.
    for (int i = 1; i <= n; ++i)
        SharedLines[i] = std::move(lines[i - 1]);
    // Lines of the previous file are never left behind to be read as this file's.
    for (int i = n + 1; i <= SharedLineCount; ++i)
        SharedLines[i] = std::string();
    SharedLineCount = n;
    count = n;
    // The failure is reported only after the buffer was reset, so a failed read never leaves the
    // previous file's lines behind.
    if (!read) {
        ShowStartupFault({path.string()}, message);
        return false;
    }
    // Checked against the vector's own size, which moving its strings does not change; the report
    // points at the first line that did not fit.
    if (overflows(lines, kSharedLineCapacity))
        DataErrorReport(path.string())
            .error(kSharedLineCapacity + 1, tooManyLines(kSharedLineCapacity));
    return true;
}

bool CheckRecordCount(const fs::path& path, int least, int most, const std::string& what)
{
    const int have = SharedLineCount;
    if (have >= least && have <= most)
        return true;
    const std::string expected =
        least == most ? std::to_string(least) : "al menos " + std::to_string(least);
    DataErrorReport(path.string())
        .error(have < least ? have + 1 : most + 1,
               (have < least ? "faltan " : "sobran ") + what + " (hay " + std::to_string(have) +
                   ", se esperan " + expected + ")");
    return false;
}

// Only an exact match passes; any difference is reported as the list and the record file
// disagreeing.
bool CheckRecordCount(const fs::path& path, const fs::path& list, int listLines)
{
    const int have = SharedLineCount;
    if (have == listLines)
        return true;
    reportListAndRecords(list.string(), listLines, path.string(), have, "registros",
                         "un registro por línea");
    return false;
}

// Index 0 is never searched, because the sets built in LoadDegreeUniversities keep their size
// there. A negative n is clamped to 0 and finds nothing.
bool ContainsInt(const std::array<std::int32_t, 16>& values, std::int32_t v, int n)
{
    n = std::clamp(n, 0, kNoteSetCapacity);
    for (int i = 1; i <= n; ++i)
        if (values[i] == v)
            return true;
    return false;
}

namespace {

// The first `needed` fields of line as integers; false with the reason otherwise.
bool parseFields(std::string_view line, std::size_t needed, std::vector<std::int32_t>& values,
                 std::string& why)
{
    // Fields are the pieces between ';' (as SplitString cuts them), read in place.
    const std::size_t present = std::size_t(std::count(line.begin(), line.end(), ';')) + 1;
    // The count is one more than the number of ';', so "3;7;9" has 3 fields and an empty line has
    // 1; fields beyond needed are ignored.
    if (present < needed) {
        why = "faltan números (" + std::to_string(needed) + " esperados, " +
              std::to_string(present) + " leídos)";
        return false;
    }
    values.assign(needed, 0);
    std::size_t start = 0;
    for (std::size_t j = 0; j < needed; ++j) {
        // Because at least needed fields were counted, npos can only turn up on the last field
        // read, and then the start it gives is never used.
        const std::size_t at = line.find(';', start);
        const std::string_view field =
            line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (!parseInteger(field, values[j])) {
            why = "número no válido en el campo " + std::to_string(j + 1);
            return false;
        }
        start = at + 1;
    }
    return true;
}

// A counted-list line: field 0 = n (0..capacity), fields 1..n = entries in lo..hi.
// values receives fields 0..n.
bool parseCounted(std::string_view line, int capacity, std::int32_t lo, std::int32_t hi,
                  std::vector<std::int32_t>& values, std::string& why)
{
    // First only the leading count is read, so the number of fields to require is known before the
    // second pass.
    if (!parseFields(line, 1, values, why))
        return false;
    const std::int32_t n = values[0];
    if (n < 0 || n > capacity) {
        why = "cuenta " + std::to_string(n) + " fuera de rango (0.." + std::to_string(capacity) +
              ")";
        return false;
    }
    // values then holds n + 1 numbers: "2;10;20" gives {2, 10, 20}, with the count at index 0.
    if (!parseFields(line, std::size_t(n) + 1, values, why))
        return false;
    // Only the entries are range-checked; the count was checked against capacity above.
    for (std::size_t j = 1; j < values.size(); ++j) {
        if (values[j] < lo || values[j] > hi) {
            why = "valor " + std::to_string(values[j]) + " fuera de rango (" +
                  std::to_string(lo) + ".." + std::to_string(hi) + ")";
            return false;
        }
    }
    return true;
}

// What a loader does with the lines after the ones it can use.
enum class Beyond {
    Overflow,  // records that do not fit the table: reported
    Ignored,   // lines after the blocks the counts ask for: not read
};

// Reads path into SharedLines; lines gets the number of lines to use: at most capacity,
// the blank lines at the end of the file left out.
bool readRecords(const fs::path& path, DataErrorReport& report, int capacity, Beyond beyond,
                 int& lines)
{
    // On a failed read ReadTextLines has already reported, so no further message is added.
    std::int32_t count = 0;
    if (!ReadTextLines(path, count))
        return false;
    lines = count;
    // Trailing blank lines are cleared and left out of SharedLineCount, so a later
    // CheckRecordCount counts records only.
    while (lines > 0 && isBlankLine(SharedLines[lines]))
        SharedLines[lines--].clear();
    SharedLineCount = lines;
    if (lines > capacity) {
        if (beyond == Beyond::Overflow)
            report.error(capacity + 1, tooManyLines(capacity));
        lines = capacity;
    }
    return true;
}

template <class Records>
bool loadFixedRecords(const fs::path& path, Records& records, std::size_t fields,
                      bool clearFirst)
{
    DataErrorReport report(path.string());
    int lines = 0;
    // Row 0 of the record table is unused, so the table holds one record fewer than its size.
    if (!readRecords(path, report, static_cast<int>(records.size()) - 1, Beyond::Overflow,
                     lines))
        return false;
    // Zeroing the rows about to be read first means a bad line leaves zeros in its row rather than
    // earlier values.
    if (clearFirst)
        for (int r = 1; r <= lines; ++r)
            std::fill(records[r].begin() + 1, records[r].end(), 0);
    std::vector<std::int32_t> values;
    std::string why;
    for (int r = 1; r <= lines; ++r) {
        if (!parseFields(SharedLines[r], fields, values, why)) {
            report.error(r, why);
            continue;
        }
        // Field f goes to column f; column 0 is not written.
        for (std::size_t f = 1; f <= fields; ++f)
            records[r][f] = values[f - 1];
    }
    return !report.any();
}

}  // namespace

bool LoadQuestionTable(const fs::path& path, QuestionTable& table)
{
    DataErrorReport report(path.string());
    int lines = 0;
    if (!readRecords(path, report, kQuestionRowCapacity, Beyond::Overflow, lines))
        return false;
    std::vector<std::int32_t> values;
    std::string why;
    for (int r = 1; r <= lines; ++r) {
        // Any value up to 255 passes the range check, but only positive ones are stored, so a zero
        // or negative field leaves its cell as it was.
        if (!parseCounted(SharedLines[r], kQuestionItemCapacity,
                          std::numeric_limits<std::int32_t>::min(), 255, values, why)) {
            report.error(r, why);
            continue;
        }
        for (std::size_t j = 0; j < values.size(); ++j)
            if (values[j] > 0)
                table[r][j] = static_cast<std::uint8_t>(values[j]);
    }
    return !report.any();
}

bool LoadDegreeRecords(const fs::path& path)
{
    return loadFixedRecords(path, DegreeRecords, 14, false);
}

bool LoadHigherTitleRecords(const fs::path& path)
{
    return loadFixedRecords(path, HigherTitleRecords, 24, true);
}

bool LoadMediumTitleRecords(const fs::path& path)
{
    return loadFixedRecords(path, MediumTitleRecords, 7, false);
}

bool LoadDegreeUniversities(const fs::path& path, const fs::path& degreeList)
{
    DataErrorReport report(path.string());
    // Clamped to 0..capacity so that each block has a fixed length; the file must then hold three
    // blocks of that many lines.
    int degrees = DegreeCount;
    if (degrees > kDegreeCapacity) {
        report.error(0, "hay " + std::to_string(DegreeCount) + " grados y caben " +
                            std::to_string(kDegreeCapacity));
        degrees = kDegreeCapacity;
    }
    degrees = std::max(degrees, 0);
    int lines = 0;
    if (!readRecords(path, report, 3 * degrees, Beyond::Ignored, lines))
        return false;
    const int held = SharedLineCount;
    // A longer file made of whole three-line groups points at a list that is cut short, so the
    // list is blamed first and nothing is parsed. This is only done when the list's name was
    // given.
    if (held > 3 * degrees && held % 3 == 0 && !degreeList.empty()) {
        // Blocks of more lines than the list has: the list is cut short, and every line
        // would land on the wrong degree.
        reportListAndRecords(degreeList.string(), DegreeCount, path.string(), held / 3,
                             "grados", "tres líneas por grado");
        return false;
    }
    if (held == 0 && degrees > 0) {
        report.error(0, "el fichero está vacío (" + std::to_string(3 * degrees) +
                            " líneas esperadas para " + std::to_string(degrees) + " grados)");
        return false;
    }
    // A short file is reported, but the lines it does have are still parsed; the missing rows keep
    // what they held.
    if (lines < 3 * degrees) {
        report.error(lines + 1, "faltan líneas (" + std::to_string(3 * degrees) +
                                    " esperadas para " + std::to_string(degrees) + " grados)");
    } else if (held > 3 * degrees) {
        report.error(3 * degrees + 1, "sobran líneas (" + std::to_string(3 * degrees) +
                                          " esperadas para " + std::to_string(degrees) +
                                          " grados)");
        return false;
    }
    DegreeUniversityTable* blocks[3] = {&DegreeUniversities, &DegreeCutoffMarks, &DegreeNewNotes};
    std::vector<std::int32_t> values;
    std::string why;
    for (int line = 1; line <= lines; ++line) {
        DegreeUniversityTable& table = *blocks[(line - 1) / degrees];
        const int d = (line - 1) % degrees + 1;
        if (!parseCounted(SharedLines[line], kDegreeEntryCapacity, 0, 255, values, why)) {
            report.error(line, why);
            continue;
        }
        for (std::size_t j = 0; j < values.size(); ++j)
            table[d][j] = static_cast<std::uint8_t>(values[j]);
    }
    // Builds the set of distinct nonzero notes of each degree, with its size at index 0, from the
    // entries its universities row counts.
    for (int d = 1; d <= degrees; ++d) {
        auto& set = DegreeNewNoteSet[d];
        set.fill(0);
        int k = 0;
        for (int j = 1; j <= DegreeUniversities[d][0]; ++j) {
            const std::int32_t note = DegreeNewNotes[d][j];
            if (note == 0 || ContainsInt(set, note, k))
                continue;
            if (k == kNoteSetCapacity) {
                // 2 * degrees + d is this degree's line in the third block, where its notes come
                // from; the set stays full at the capacity.
                report.error(2 * degrees + d, "más de " + std::to_string(kNoteSetCapacity) +
                                                  " notas distintas");
                break;
            }
            set[++k] = note;
        }
        set[0] = k;
    }
    return !report.any();
}

bool LoadPlaceBlocks(const fs::path& path, PlaceTitleTables& tables)
{
    DataErrorReport report(path.string());
    int needed = 0;
    for (int list = 1; list <= 4; ++list)
        needed += std::clamp(centreCount(list), 0, kCentreCapacity);
    int lines = 0;
    if (!readRecords(path, report, needed, Beyond::Ignored, lines))
        return false;
    if (SharedLineCount != needed) {
        // One line per centre of the four lists: the shorter side is named first, the lists
        // or the file of the blocks (empty or cut short).
        std::string lists;
        std::vector<std::string> listFiles;
        for (int list = 1; list <= 4; ++list) {
            listFiles.push_back(DataDir + "lu" + std::to_string(list));
            lists += (list == 1 ? "" : list == 4 ? " y " : ", ") + listFiles.back();
        }
        const std::string held = std::to_string(SharedLineCount);
        const std::string against = lists + " tienen " + std::to_string(needed) +
                                    " líneas entre los cuatro: una línea por centro";
        // A file with more lines is blamed on the lists, named first, while an empty or short file
        // is blamed on the file itself.
        if (SharedLineCount > needed)
            ShowStartupFault(listFiles,
                             "Error en los ficheros " + lists + ": tienen " +
                                 std::to_string(needed) + " líneas entre los cuatro, pero " +
                                 path.string() + " espera " + held + " (una línea por centro)",
                             {path.string()});
        else if (SharedLineCount == 0)
            DataErrorReport(path.string(), listFiles)
                .error(0, "el fichero está vacío (" + against + ")");
        else
            DataErrorReport(path.string(), listFiles)
                .error(SharedLineCount + 1,
                       "faltan líneas (hay " + held + " líneas, y " + against + ")");
        return false;
    }
    std::vector<std::int32_t> values;
    std::string why;
    int line = 0;
    for (int list = 1; list <= 4; ++list) {
        const int centres = std::clamp(centreCount(list), 0, kCentreCapacity);
        // line < lines stops at the number of usable lines, even though the count check above
        // already matched them.
        for (int i = 1; i <= centres && line < lines; ++i) {
            ++line;
            if (!parseCounted(SharedLines[line], kPlaceTitleCapacity,
                              std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max(), values, why)) {
                report.error(line, why);
                continue;
            }
            // Index 0 of each centre's row receives the count, and 1..n its entries.
            for (std::size_t j = 0; j < values.size(); ++j)
                tables[list][i][j] = values[j];
        }
    }
    return !report.any();
}

}  // namespace tavrino
