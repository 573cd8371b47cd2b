// libFuzzer target: every list and numeric loader over arbitrary file bytes.
// Input: byte 0 picks the loader, byte 1 the width, bytes 2-3 DegreeCount, bytes 4-7 the
// four centre counts; the rest is the file. After each load the tables are checked. A plain
// list is also made centre lists 2 and 4 and given their sub-map keys; the certificate details
// are also read as the certificate list, and the certificate tables are built from both.
#include "fuzzcheck.h"
#include "shared/data/catalogue.h"
#include "shared/data/certificates.h"
#include "shared/data/comunes.h"
#include "shared/data/lists.h"
#include "shared/data/numeric.h"
#include "shared/data/report.h"
#include "shared/data/submapkeys.h"
#include "shared/data/tables.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace tavrino;

using fuzzcheck::check;
using fuzzcheck::wellFormedUtf8;

namespace {

std::filesystem::path filePath()
{
    // Computed once and reused, so every input overwrites the same scratch file.
    static const std::filesystem::path p = fuzzcheck::scratchFile("loaders");
    return p;
}

// Tables are indexed from 1 to count. The count must lie in 0..capacity, and each entry must fit
// its FixedText capacity. When converted is true, each entry must also be whole UTF-8 characters;
// the region web addresses are checked without it.
template <class Table>
void checkList(const Table& table, std::int32_t count, int capacity, bool converted)
{
    check(count >= 0 && count <= capacity, "count within the table");
    for (int i = 1; i <= count; ++i) {
        check(table[i].size() <= table[i].kCapacity, "text within its capacity");
        if (converted)
            check(wellFormedUtf8(table[i].view()), "whole UTF-8 characters");
    }
}

// Each line may hold at most width characters, and a negative width counts as 0. When a line's
// size plus 2 bytes is at most 60 and width is 1..81, the line must also reach width minus one
// characters. Example: with width 10, a line padded to 9 or 10 characters passes and one of 8
// fails.
void checkPadded(const ListTable& table, std::int32_t count, int width)
{
    for (int i = 1; i <= count; ++i) {
        const std::size_t chars = utf8Length(table[i].view());
        check(chars <= std::size_t(std::max(width, 0)), "no more than width characters");
        if (table[i].size() + 2 <= 60 && width >= 1 && width <= 81)
            check(chars + 1 >= std::size_t(width), "padded to the width");
    }
}

// Centre lists 2 and 4 as WorkList1, keyed: the lines keep their number and stay whole
// characters; a key is empty or a whole character or two.
void checkSubMapKeys(std::int32_t count)
{
    // Both sub-map lists get the freshly loaded list and its count, so BuildSubMapKeys works on
    // fuzzed text, and the count it leaves can be compared with the one given.
    for (int list : {2, 4}) {
        CentreLists[std::size_t(list)] = WorkList1;
        centreCount(list) = count;
    }
    BuildSubMapKeys();
    for (int list : {2, 4}) {
        check(centreCount(list) == count, "centre count kept");
        checkList(CentreLists[std::size_t(list)], count, kListCapacity, true);
    }
    for (const auto* keys : {&SubMapCKeys, &SubMapMKeys})
        for (const auto& k : *keys)
            check(k.size() <= 2 && wellFormedUtf8(k.view()) && utf8Length(k.view()) <= 2, "key");
    // A copy is blanked so that WorkList1 stays as it was loaded.
    ListTable copy = WorkList1;
    BlankMadridKeyColumn(copy, count);
    checkList(copy, count, kListCapacity, true);
}

// The certificate tables built from the details and the same bytes read as the list, and
// every field the windows read of them.
void checkCertificates(const std::filesystem::path& path, int width)
{
    // The same bytes are read again as the certificate list at TitleListWidth. If that load is
    // refused, no tables are built and nothing more is checked.
    if (!LoadListFile(path, Certificates, CertificateCount, TitleListWidth))
        return;
    BuildCertificateTables();
    check(CertificateCount >= 0 && CertificateDetailCount >= 0, "certificate counts");
    for (int k = 1; k <= kCertificateGroupCount; ++k)
        check(wellFormedUtf8(CertificateRequirements[std::size_t(k)]) &&
                  wellFormedUtf8(CertificateGroupCodes[std::size_t(k)]) &&
                  wellFormedUtf8(CertificateGroupNames[std::size_t(k)]),
              "certificate tables");
    // For each group code, every heading found and every line of that heading's family must point
    // inside 1..CertificateCount.
    for (int k = 1; k <= kCertificateGroupCount; ++k)
        for (int heading : CertificateFamilyHeadings(CertificateGroupCodes[std::size_t(k)]))
            for (int line : CertificatesOfFamily(CertificateFamilyCode(heading)))
                check(heading >= 1 && heading <= CertificateCount && line >= 1 &&
                          line <= CertificateCount,
                      "certificate lines");
    // Runs from 0 to one past the detail count, so the accessors are also checked on the indexes
    // just outside the table.
    for (int i = 0; i <= CertificateDetailCount + 1; ++i) {
        check(wellFormedUtf8(CertificateText(i)), "certificate text");
        const std::string detail = CertificateDetail(i);
        for (const std::string& t : CertificateRequirementTexts(detail))
            check(wellFormedUtf8(t) && utf8Length(t) <= 28, "requirement text");
        check(wellFormedUtf8(CatalogueRequirementLine(detail)), "requirement line");
        check(utf8Length(CertificateHours(detail)) <= 3, "hours");
        const std::string description = CertificateDescription(detail, width);
        // The description must stay within width characters, and rejoining its split parts must
        // give it back without its trailing blanks.
        check(utf8Length(description) <= std::size_t(width), "description width");
        std::string joined;
        for (const std::string& part : SplitCatalogueDescription(description))
            joined += part;
        check(joined == TrimTrailingBlanks(description), "split description");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Installed once per process: the loaders' messages are silenced for every input.
    static const bool quiet = [] {
        SetMessageHandler([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    // The eight header bytes are required; shorter inputs are ignored.
    if (size < 8)
        return 0;
    // Example: header bytes 5, 10, 0x90, 0x01 pick loader 5 and width 10. DegreeCount is (0x90 |
    // 0x100) % 400 = 400 % 400 = 0. Centre counts 1 and 2 are a byte times 5, up to 1275; counts 3
    // and 4 are a byte, up to 255.
    const int loader = data[0] % 20;
    const int width = data[1] % 100;
    DegreeCount = (data[2] | (data[3] << 8)) % 400;
    CentreCount1 = data[4] * 5;
    CentreCount2 = data[5] * 5;
    CentreCount3 = data[6];
    CentreCount4 = data[7];
    {
        // The file holds everything after the header, so an input of exactly 8 bytes gives an
        // empty file.
        std::FILE* f = std::fopen(filePath().c_str(), "wb");
        std::fwrite(data + 8, 1, size - 8, f);
        std::fclose(f);
    }
    const auto path = filePath();
    std::int32_t count = 0;
    switch (loader) {
    case 0:
        // The width from the header is both the padding the loader applies and the bound that
        // checkPadded checks.
        LoadListFile(path, WorkList1, count, width);
        checkList(WorkList1, count, kListCapacity, true);
        checkPadded(WorkList1, count, width);
        checkSubMapKeys(count);
        break;
    case 1:
        LoadListFile75(path, WorkTexts, count, width);
        checkList(WorkTexts, count, kListCapacity, true);
        break;
    case 2:
        LoadListFileRaw(path, WorkList2, count);
        checkList(WorkList2, count, kListCapacity, true);
        break;
    case 3:
        LoadListHeadings(path, WorkList3, count, width, HigherHeadingLines);
        checkList(WorkList3, count, kListCapacity, true);
        // The heading line numbers each loader records must rise strictly from one heading to the
        // next.
        for (int j = 2; j <= count; ++j)
            check(HigherHeadingLines[j] > HigherHeadingLines[j - 1], "heading lines ascend");
        break;
    case 4:
        InfoLineCount = 0;  // a refused file leaves the table of an earlier input
        LoadInfoLines(path, InfoLines, InfoLineCount, width);
        checkList(InfoLines, InfoLineCount, kInfoLineCapacity, true);
        for (int i = 1; i <= InfoLineCount; ++i)
            check(InfoLines[i].size() <= std::size_t(width), "info line within width bytes");
        break;
    case 5:
        if (LoadCertificateDetails(path, CertificateDetails, CertificateDetailCount)) {
            checkList(CertificateDetails, CertificateDetailCount, kCertificateDetailCapacity, true);
            checkCertificates(path, width);
        }
        break;
    case 6:
        LoadNewDegreeNotes(path);
        checkList(NewDegreeNotes, NewDegreeNoteCount, kDegreeCapacity, true);
        break;
    case 7:
        LoadUniversities(path);
        checkList(UniversityNames, UniversityCount, kListCapacity, true);
        for (int i = 1; i <= UniversityCount; ++i)
            check(UniversityRegion[i] >= 0 && UniversityRegion[i] <= kRegionCount,
                  "university region");
        break;
    case 8:
        LoadRegionWebAddresses(path);
        checkList(RegionWebAddresses, RegionWebAddressCount, kListCapacity, false);
        break;
    case 9:
        // Cleared before the load, so the entries checked below come only from this input.
        for (auto& row : DoubleFirstDegree)
            row.fill(0);
        LoadDoubleDegrees(path);
        check(DoubleUniversityCount >= 0 && DoubleUniversityCount <= kDoubleUniversityCapacity,
              "double universities");
        for (int u = 1; u <= DoubleUniversityCount; ++u) {
            check(DoubleDegreeCount[u][0] >= 0 && DoubleDegreeCount[u][0] <= kDoubleDegreeCapacity,
                  "double degrees");
            for (int k = 1; k <= DoubleDegreeCount[u][0]; ++k)
                check(DoubleFirstDegree[u][k] >= 0 && DoubleFirstDegree[u][k] <= DegreeCount,
                      "double degree number");
        }
        break;
    case 10:
        // These loaders get no table checks of their own here; they run for crashes, and the
        // shared-line bound below is checked after them.
        LoadSubjectsFile(path, HigherSubjects);
        break;
    case 11:
        LoadOtherSubjectsFile(path);
        break;
    case 12:
        if (LoadComarcas(path, width))
            check(SubMapCAreaCount <= kSubMapCAreaCapacity, "comarcas");
        break;
    case 13:
        if (LoadComarcasM(path, width))
            check(SubMapMAreaCount <= kSubMapMAreaCapacity, "comarcas m");
        break;
    case 14:
        LoadQuestionTable(path, QualityProfiles);
        for (int r = 1; r <= kQuestionRowCapacity; ++r)
            check(QualityProfiles[r][0] <= kQuestionItemCapacity, "question count");
        break;
    case 15:
        LoadDegreeRecords(path);
        break;
    case 16:
        LoadHigherTitleRecords(path);
        break;
    case 17:
        LoadMediumTitleRecords(path);
        break;
    case 18:
        LoadDegreeUniversities(path);
        // Every row up to kDegreeCapacity is checked, not only the first DegreeCount rows, so rows
        // the load left untouched must also be within bounds.
        for (int d = 1; d <= kDegreeCapacity; ++d) {
            check(DegreeUniversities[d][0] <= kDegreeEntryCapacity, "degree entries");
            check(DegreeNewNoteSet[d][0] >= 0 && DegreeNewNoteSet[d][0] <= kNoteSetCapacity,
                  "note set");
        }
        break;
    case 19:
        LoadPlaceBlocks(path, HigherPlaceTitles);
        // Checks all four centre lists over their full capacity, whatever centre counts the header
        // set.
        for (int list = 1; list <= 4; ++list)
            for (int i = 1; i <= kCentreCapacity; ++i)
                check(HigherPlaceTitles[list][i][0] >= 0 &&
                          HigherPlaceTitles[list][i][0] <= kPlaceTitleCapacity,
                      "place count");
        break;
    }
    // Checked after every loader, whichever byte 0 picked.
    check(SharedLineCount >= 0 && SharedLineCount <= kSharedLineCapacity, "shared lines");
    // The helpers over the same bytes.
    const std::string_view bytes(reinterpret_cast<const char*>(data + 8), size - 8);
    // The converted text must fit seven bytes and still be whole UTF-8 characters, so a conversion
    // that does not fit must not end in part of a character.
    FixedText<7> t = Latin1ToUtf8(bytes);
    check(wellFormedUtf8(t.view()) && t.size() <= 7, "fixed text");
    FixedText<5> raw(bytes);  // raw bytes: never longer than the capacity
    check(raw.size() <= 5, "raw fixed text");
    std::int32_t v = 0;
    // Only run over arbitrary bytes; its result is not checked.
    parseInteger(bytes, v);
    // Every byte among the first 64 must map to a family number in 0..26.
    for (char c : bytes.substr(0, 64)) {
        const int f = FamilyCodeNumber(c);
        check(f >= 0 && f <= 26, "family number");
    }
    // Splitting on ';' gives one more part than there are separators, empty parts included: "a;;b"
    // gives 3 parts.
    check(SplitString(bytes, ';').size() == std::size_t(std::count(bytes.begin(), bytes.end(), ';')) + 1,
          "split parts");
    return 0;
}
