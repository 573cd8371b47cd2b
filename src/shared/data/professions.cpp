/*
 * Holds the statement, activity and profession tables read from fixed-column text files, and
 * builds from them what a professions result shows. ReadStatementsFile and
 * ReadProfessionsWithStatements fill the tables. BuildProfessionStudies then turns the degree and
 * title records into per-profession study lists, so the record tables and list counts must be
 * loaded before it runs. A result goes from the chosen long statements to their codes
 * (CollectCodes), to the short statements of professions with those codes
 * (CollectShortStatements), which are dealt into pages and scored into ranked activities.
 * BuildProfessionPrintLines puts the printout together from these results.
 */
#include "shared/data/professions.h"

#include "shared/data/lists.h"
#include "shared/data/report.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace tavrino {

// The tables here are indexed from 1; entry 0 is never filled.
std::array<LongStatement, 21> LongStatements;
std::int32_t LongStatementCount = 0;
std::array<ShortStatement, 121> ShortStatements;
std::int32_t ShortStatementCount = 0;
std::array<FixedText<120>, 31> ActivityNames;
// The statement number of each profession's two columns, 0 when the column is not a number;
// validStatement rejects 0.
std::array<std::int32_t, 251> ProfessionStatement1{};
std::array<std::int32_t, 251> ProfessionStatement2{};
StudiesByProfession DegreesByProfession;
StudiesByProfession HigherTitlesByProfession;
StudiesByProfession MediumTitlesByProfession;
// Each row lists the study entries that name the profession, in the order BuildProfessionStudies
// found them.
StudiesByProfession OtherStudiesByProfession;

namespace {

// The value of an unfilled four-column code, since short lines are padded with blanks.
constexpr std::string_view kNoCode = "    ";

// The line extended with 22 blanks and converted.
std::string extended(const std::string& raw) { return Latin1ToUtf8(raw + std::string(22, ' ')); }

// from and chars count characters of the converted UTF-8 text, so accented letters take one column
// each.
std::string field(std::string_view line, std::size_t from, std::size_t chars)
{
    return std::string(utf8Mid(line, from, chars));
}

std::int32_t statementNumber(std::string_view text)
{
    std::int32_t v = 0;
    return parseInteger(text, v) ? v : 0;
}

// Bounded by both the loaded count and the table capacity, so a stale entry past either one is
// never used.
bool validStatement(int s) { return s >= 1 && s <= std::min(ShortStatementCount, kShortStatementCapacity); }
bool validProfession(int p) { return p >= 1 && p <= std::min(ProfessionCount, kProfessionCapacity); }
int activityTotal() { return std::clamp(ActivityCount, 0, kActivityFileCapacity); }
int professionTotal() { return std::clamp(ProfessionCount, 0, kProfessionCapacity); }

// The count goes up before the store, so entries start at 1; once the row is full, further entries
// are dropped without notice.
void add(StudyRow& row, int entry)
{
    if (row.count < kProfessionStudyCapacity)
        row.entries[std::size_t(++row.count)] = entry;
}

// Only the counts are reset; old entries stay but are never read past count.
void clear(StudiesByProfession& table)
{
    for (StudyRow& row : table)
        row.count = 0;
}

std::string listLine(const ListText& text) { return TrimTrailingBlanks(text.view()); }

// The name of an entry of one of the four tables; empty when it names nothing loaded.
std::string studyName(int table, int v)
{
    // Tables 0..3 follow the order of the four StudiesByProfession tables used in
    // AdvisedStudyLines.
    switch (table) {
    case 0:
        return v >= 1 && v <= std::min(DegreeCount, kDegreeCapacity) ? listLine(DegreeNames[std::size_t(v)]) : "";
    case 1:
        return v >= 1 && v <= std::min(HigherTitleCount, kListCapacity) ? listLine(HigherTitles[std::size_t(v)]) : "";
    case 2:
        return v >= 1 && v <= std::min(MediumTitleCount, kListCapacity) ? listLine(MediumTitles[std::size_t(v)]) : "";
    default:
        // Entries 49 and 50 are those added to OtherStudiesByProfession in BuildProfessionStudies;
        // they come from UI texts, not from OtherStudies.
        if (v == 49)
            return UIText(609);
        if (v == 50)
            return UIText(610);
        return v >= 1 && v <= std::min(OtherStudyCount, kListCapacity) ? listLine(OtherStudies[std::size_t(v)]) : "";
    }
}

}  // namespace

// ---- Reading ----------------------------------------------------------------------------------

bool ReadStatementsFile(const fs::path& path, std::int32_t& count, StatementFile mode)
{
    // The mode sets both how many lines are accepted and the column layout below.
    const int capacity = mode == StatementFile::Short  ? kShortStatementCapacity
                         : mode == StatementFile::Long ? kLongStatementCapacity
                                                       : kActivityFileCapacity;
    std::vector<std::string> raw;
    if (!readRequiredTextFile(path, raw, capacity))
        return false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const std::string line = extended(raw[i]);
        const std::size_t n = i + 1;
        switch (mode) {
        case StatementFile::Short:
            // Columns 1-4 and 6-9 hold the codes, and 11-70 the text.
            ShortStatements[n].code1 = field(line, 1, 4);
            ShortStatements[n].code2 = field(line, 6, 4);
            ShortStatements[n].text = TrimTrailingBlanks(field(line, 11, 60));
            break;
        case StatementFile::Long:
            // Text in columns 1-115, then four 4-column codes starting at columns 116, 120, 124
            // and 128.
            LongStatements[n].text = TrimTrailingBlanks(field(line, 1, 115));
            for (std::size_t k = 0; k < 4; ++k)
                LongStatements[n].codes[k] = field(line, 116 + 4 * k, 4);
            break;
        case StatementFile::Activities:
            ActivityCodes[n] = field(line, 1, 4);
            ActivityNames[n] = TrimTrailingBlanks(field(line, 6, 60));
            break;
        }
    }
    count = std::int32_t(raw.size());
    // Only the activity file sets its global count here; the statement counts are left to the
    // caller through count.
    if (mode == StatementFile::Activities)
        ActivityCount = count;
    return true;
}

bool ReadProfessionsWithStatements(const fs::path& path, std::int32_t& count)
{
    std::vector<std::string> raw;
    if (!readRequiredTextFile(path, raw, kProfessionCapacity))
        return false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const std::string line = extended(raw[i]);
        Profession& p = Professions[i + 1];
        p.code1 = field(line, 1, 4);
        p.code2 = field(line, 6, 4);
        // Code columns as in the short statements, the name in columns 11-50 left untrimmed, then
        // two 3-column statement numbers at 51 and 54.
        p.name = field(line, 11, 40);
        ProfessionStatement1[i + 1] = statementNumber(field(line, 51, 3));
        ProfessionStatement2[i + 1] = statementNumber(field(line, 54, 3));
    }
    count = std::int32_t(raw.size());
    return true;
}

// ---- Studies by profession ----------------------------------------------------------------------

void BuildProfessionStudies()
{
    clear(DegreesByProfession);
    clear(HigherTitlesByProfession);
    clear(MediumTitlesByProfession);
    clear(OtherStudiesByProfession);
    // Runs over every profession slot up to the capacity, so a profession needs no count to pick
    // up studies whose records name it.
    for (int p = 1; p <= kProfessionCapacity; ++p) {
        const auto row = std::size_t(p);
        // A degree names professions in record fields 5..8, a higher title in 18..23 and a medium
        // title in 1..3; each match adds the study's own index to that profession's row.
        for (int d = 1; d <= std::min(DegreeCount, kDegreeCapacity); ++d)
            for (int f = 5; f <= 8; ++f)
                if (DegreeRecords[std::size_t(d)][std::size_t(f)] == p)
                    add(DegreesByProfession[row], d);
        for (int t = 1; t <= std::min(HigherTitleCount, kTitleCapacity); ++t)
            for (int f = 18; f <= 23; ++f)
                if (HigherTitleRecords[std::size_t(t)][std::size_t(f)] == p)
                    add(HigherTitlesByProfession[row], t);
        for (int m = 1; m <= std::min(MediumTitleCount, kTitleCapacity); ++m)
            for (int f = 1; f <= 3; ++f)
                if (MediumTitleRecords[std::size_t(m)][std::size_t(f)] == p)
                    add(MediumTitlesByProfession[row], m);
    }
    // Fixed pairs of profession and other-study entry, added after the loops since no record file
    // supplies them.
    const std::pair<int, int> others[] = {{32, 7}, {33, 6}, {35, 5}, {35, 8}, {36, 6}, {36, 9}, {52, 49}, {53, 50}};
    for (const auto& [p, v] : others)
        add(OtherStudiesByProfession[std::size_t(p)], v);
}

std::vector<std::string> AdvisedStudyLines(int p, bool dashed)
{
    std::vector<std::string> lines;
    // An out-of-range profession yields no lines.
    if (p < 1 || p > kProfessionCapacity)
        return lines;
    const StudiesByProfession* tables[] = {&DegreesByProfession, &HigherTitlesByProfession,
                                           &MediumTitlesByProfession, &OtherStudiesByProfession};
    const int headings[] = {627, 47, 113, 628};
    // Lines past kResultLineCapacity are dropped, headings included.
    auto push = [&](std::string s) {
        if (int(lines.size()) < kResultLineCapacity)
            lines.push_back(std::move(s));
    };
    for (int k = 0; k < 4; ++k) {
        const StudyRow& row = (*tables[k])[std::size_t(p)];
        // A table with no entries for this profession gets no heading.
        if (row.count == 0)
            continue;
        push(std::string(6, ' ') + UIText(headings[k]) + ":");
        for (int e = 1; e <= row.count; ++e)
            push((dashed ? "- " : "") + studyName(k, row.entries[std::size_t(e)]));
    }
    return lines;
}

// ---- Statements and pages ---------------------------------------------------------------------------

std::vector<std::string> CollectCodes(const std::vector<int>& chosenLines)
{
    std::vector<std::string> codes;
    int used = 0;
    for (int l : chosenLines) {
        // Only the first three chosen lines count, invalid ones included.
        if (used++ == 3)
            break;
        if (l < 1 || l > std::min(LongStatementCount, kLongStatementCapacity))
            continue;
        for (const FixedText<4>& c : LongStatements[std::size_t(l)].codes) {
            const std::string code = c.str();
            // Blank codes are skipped, and once the list is full every further code is ignored;
            // duplicates keep their first position.
            if (code.empty() || code == kNoCode || int(codes.size()) == kCollectedCodeCapacity)
                continue;
            if (std::find(codes.begin(), codes.end(), code) == codes.end())
                codes.push_back(code);
        }
    }
    return codes;
}

std::vector<int> CollectShortStatements(const std::vector<std::string>& codes)
{
    std::vector<int> collected;
    auto take = [&](int s) {
        if (validStatement(s) && std::find(collected.begin(), collected.end(), s) == collected.end())
            collected.push_back(s);
    };
    // Passes 1 and 2 match code1 against statement 1 and then statement 2, and passes 3 and 4 do
    // the same with code2. The result is ordered by pass first, then by profession, with no
    // duplicates.
    for (int pass = 1; pass <= 4; ++pass) {
        for (int p = 1; p <= professionTotal(); ++p) {
            const Profession& prof = Professions[std::size_t(p)];
            const std::string_view code = pass <= 2 ? prof.code1.view() : prof.code2.view();
            const int s = pass % 2 == 1 ? ProfessionStatement1[std::size_t(p)] : ProfessionStatement2[std::size_t(p)];
            for (const std::string& c : codes)
                if (c == code)
                    take(s);
        }
    }
    return collected;
}

ShortPages DealShortPages(const std::vector<int>& statements)
{
    ShortPages out;
    // Four statements are planned per page. When that would need more than kShortPageCount pages,
    // the page count is capped and each page takes ceil(m / 4) statements instead.
    const int m = int(statements.size());
    out.pageSize = kShortPageCount;
    out.pageCount = (m + 3) / 4;
    if (out.pageCount > kShortPageCount) {
        out.pageCount = kShortPageCount;
        out.pageSize = (m + 3) / 4;
    }
    out.pages.assign(std::size_t(out.pageCount), {});
    std::size_t next = 0;
    // Statements are dealt round-robin: with 10 statements and 3 pages, page 0 gets items 0, 3, 6
    // and 9, page 1 gets 1, 4 and 7, and page 2 gets 2, 5 and 8, provided pageSize is at least 4.
    for (int s = 1; s <= out.pageSize && next < statements.size(); ++s)
        for (int g = 0; g < out.pageCount && next < statements.size(); ++g)
            out.pages[std::size_t(g)].push_back(statements[next++]);
    return out;
}

// ---- Scoring --------------------------------------------------------------------------------------------

void SortActivities(std::vector<RankedActivity>& ranked)
{
    // Bubble sort in descending points. It swaps only on strictly fewer points, so ties keep
    // activity order. The j - 2 index stays valid because j never drops below 2.
    const std::size_t n = ranked.size();
    for (std::size_t i = 1; i < n; ++i)
        for (std::size_t j = n; j >= i + 1; --j)
            if (ranked[j - 2].points < ranked[j - 1].points)
                std::swap(ranked[j - 2], ranked[j - 1]);
}

std::vector<RankedActivity> RankActivities(const std::vector<int>& finalStatements, int chosen)
{
    std::vector<RankedActivity> ranked;
    for (int a = 1; a <= activityTotal(); ++a) {
        const std::string_view code = ActivityCodes[std::size_t(a)].view();
        double points = 0;
        for (std::size_t j = 0; j < finalStatements.size(); ++j) {
            const int s = finalStatements[j];
            if (!validStatement(s))
                continue;
            // chosen is a 1-based position in finalStatements; that statement's matches weigh 2.5
            // times as much.
            const bool selected = int(j) + 1 == chosen;
            const ShortStatement& st = ShortStatements[std::size_t(s)];
            if (st.code1.view() == code)
                points += selected ? 2.5 : 1.0;
            // An activity matching code1 of the chosen statement and code2 of another scores 2.5 +
            // 0.5 = 3.0.
            if (st.code2.view() != kNoCode && st.code2.view() == code)
                points += selected ? 1.25 : 0.5;
        }
        // Activities with no match are left out of the ranking.
        if (points > 0)
            ranked.push_back({a, points});
    }
    SortActivities(ranked);
    return ranked;
}

std::vector<int> ProfessionsOfStatement(int s)
{
    std::vector<int> found;
    std::vector<std::string> names;
    for (int p = 1; p <= professionTotal() && int(found.size()) < kResultLineCapacity; ++p) {
        if (ProfessionStatement1[std::size_t(p)] != s && ProfessionStatement2[std::size_t(p)] != s)
            continue;
        const std::string name = Professions[std::size_t(p)].name.str();
        // Professions that repeat a name already found are skipped, so the first one with each
        // name stands.
        if (std::find(names.begin(), names.end(), name) != names.end())
            continue;
        names.push_back(name);
        found.push_back(p);
    }
    return found;
}

std::vector<int> ProfessionsOfActivity(std::string_view code)
{
    std::vector<int> found;
    for (int p = 1; p <= professionTotal() && int(found.size()) < kResultLineCapacity; ++p)
        if (Professions[std::size_t(p)].code1.view() == code || Professions[std::size_t(p)].code2.view() == code)
            found.push_back(p);
    return found;
}

std::string ActivityName(int a)
{
    // Bounded by capacity rather than ActivityCount, so a slot past the loaded count gives
    // whatever that entry holds.
    return a >= 1 && a <= kActivityFileCapacity ? TrimTrailingBlanks(ActivityNames[std::size_t(a)].view()) : "";
}

std::string ProfessionName(int p)
{
    return validProfession(p) ? TrimTrailingBlanks(Professions[std::size_t(p)].name.view()) : "";
}

// ---- The printout -----------------------------------------------------------------------------------------

PrintedLines BuildProfessionPrintLines(const ProfessionResultsPrint& r)
{
    PrintedLines out;
    // bold records 1-based line numbers, taken as the size right after the push.
    auto line = [&](std::string s, bool bold = false) {
        out.lines.push_back(std::move(s));
        if (bold)
            out.bold.push_back(int(out.lines.size()));
    };
    line(r.title, true);
    line("");
    line(UIText(124));
    line(r.professionsHeading, true);
    line(std::string(6, ' ') + "- " + r.studiesHeading);
    for (std::size_t k = 0; k < r.professionRows.size(); ++k) {
        line(r.professionRows[k], true);
        // A row without a matching profession number is printed with no study lines below it.
        if (k < r.professions.size())
            for (const std::string& s : AdvisedStudyLines(r.professions[k], true))
                line(std::string(4, ' ') + s);
    }
    line("");
    line(UIText(642), true);
    for (const std::string& s : r.activityLines)
        line(s);
    line("");
    line(std::string(5, ' ') + UIText(624) + " 1.:");
    // The list is printed only for a best activity within the loaded activities; otherwise the
    // heading stands alone.
    if (r.bestActivity >= 1 && r.bestActivity <= activityTotal())
        for (int p : ProfessionsOfActivity(ActivityCodes[std::size_t(r.bestActivity)].view()))
            line(" - " + ProfessionName(p));
    return out;
}

}  // namespace tavrino
