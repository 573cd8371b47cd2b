#include "shared/data/certificates.h"

#include "shared/data/lists.h"
#include "shared/data/programsettings.h"
#include "shared/data/references.h"
#include "shared/data/tables.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace tavrino {

std::array<std::string, 10> CertificateRequirements;
std::array<std::string, 10> CertificateGroupCodes;
std::array<std::string, 10> CertificateGroupNames;

namespace {

std::filesystem::path languageFile(const char* name)
{
    // The parts are joined as plain text, so DataDir must end with a separator; LanguageFolder
    // ends with one ("cas/").
    return std::filesystem::path(DataDir + LanguageFolder + name);
}

// The loop bound is clamped to the table capacity, so a count larger than the table never indexes
// past it, and a negative count gives 0.
int certificateLines() { return std::clamp(CertificateCount, 0, kListCapacity); }

}  // namespace

void BuildCertificateTables()
{
    // Slot 0 is cleared as well, although only slots 1..9 are filled.
    for (int k = 0; k <= kCertificateGroupCount; ++k) {
        CertificateRequirements[std::size_t(k)].clear();
        CertificateGroupCodes[std::size_t(k)].clear();
        CertificateGroupNames[std::size_t(k)].clear();
    }
    if (CertificateCount < kCertificateGroupCount)
        DataErrorReport(languageFile("certifica").string())
            .error(CertificateCount + 1, "faltan los grupos de familias (líneas 1 a 9)");
    if (CertificateDetailCount < kCertificateRequirementCount)
        DataErrorReport(languageFile("certificah").string())
            .error(CertificateDetailCount + 1, "faltan los requisitos (líneas 1 a 9)");
    // One line of details per line of certificates.
    if (CertificateCount >= kCertificateGroupCount &&
        CertificateDetailCount >= kCertificateRequirementCount &&
        CertificateCount != CertificateDetailCount)
        ReportListDisagreement(languageFile("certifica"), CertificateCount,
                               languageFile("certificah"), CertificateDetailCount,
                               "una línea por línea de la lista");
    for (int k = 1; k <= std::min(kCertificateRequirementCount, CertificateDetailCount); ++k)
        CertificateRequirements[std::size_t(k)] =
            std::string(utf8Mid(CertificateDetails[std::size_t(k)].view(), 1, 29));
    for (int k = 1; k <= std::min(kCertificateGroupCount, CertificateCount); ++k) {
        const std::string_view line = Certificates[std::size_t(k)].view();
        CertificateGroupCodes[std::size_t(k)] = std::string(utf8Mid(line, 1, 8));
        CertificateGroupNames[std::size_t(k)] =
            std::string(utf8Mid(line, 9, std::size_t(TitleListWidth)));
    }
    const int certificates = std::max(0, CertificateCount - kCertificateGroupCount);
    for (int i = 1; i <= certificates; ++i)
        Certificates[std::size_t(i)] = Certificates[std::size_t(i + kCertificateGroupCount)];
    CertificateCount = certificates;
    const int details = std::max(0, CertificateDetailCount - kCertificateRequirementCount);
    for (int i = 1; i <= details; ++i)
        CertificateDetails[std::size_t(i)] =
            CertificateDetails[std::size_t(i + kCertificateRequirementCount)];
    CertificateDetailCount = details;
}

std::vector<int> CertificateFamilyHeadings(const std::string& codes)
{
    std::vector<int> lines;
    // Lines form the outer loop, so headings come in list order, not in the order of codes. A code
    // that appears twice in codes gives its heading twice.
    for (int i = 1; i <= certificateLines(); ++i) {
        const std::string_view line = Certificates[std::size_t(i)].view();
        for (std::size_t j = 1; j <= 8; ++j) {
            const char code = CharAt(codes, j);
            if (code != ' ' && CharAt(line, 1) == code && CharAt(line, 2) == '-')
                lines.push_back(i);
        }
    }
    return lines;
}

std::vector<int> CertificatesOfFamily(char code)
{
    std::vector<int> lines;
    for (int i = 1; i <= certificateLines(); ++i) {
        const std::string_view line = Certificates[std::size_t(i)].view();
        if (CharAt(line, 1) == code && CharAt(line, 2) != '-')
            lines.push_back(i);
    }
    return lines;
}

char CertificateFamilyCode(int line)
{
    if (line < 1 || line > certificateLines())
        return ' ';
    return CharAt(Certificates[std::size_t(line)].view(), 1);
}

std::string CertificateText(int line)
{
    if (line < 1 || line > CertificateCount)
        return {};
    const std::string_view text = Certificates[std::size_t(line)].view();
    return TrimTrailingBlanks(utf8Mid(text, 2, std::size_t(TitleListWidth)));
}

std::string CertificateDetail(int line)
{
    if (line < 1 || line > CertificateDetailCount)
        return {};
    return std::string(CertificateDetails[std::size_t(line)].view());
}

namespace {

// The texts of the requirements whose code is character p (1..3) of detail, in order.
std::vector<std::string> requirementTextsAt(const std::string& detail, std::size_t p)
{
    std::vector<std::string> texts;
    const char code = CharAt(detail, p);
    if (code == ' ')
        return texts;
    for (int h = 1; h <= kCertificateRequirementCount; ++h) {
        const std::string& r = CertificateRequirements[std::size_t(h)];
        // Only the first byte of a requirement is compared with the code.
        if (!r.empty() && r[0] == code)
            texts.push_back(std::string(utf8Mid(r, 2, 28)));
    }
    return texts;
}

}  // namespace

std::vector<std::string> CertificateRequirementTexts(const std::string& detail)
{
    std::vector<std::string> texts;
    for (std::size_t p = 1; p <= 3; ++p)
        for (std::string& t : requirementTextsAt(detail, p))
            texts.push_back(std::move(t));
    return texts;
}

std::string CertificateHours(const std::string& detail)
{
    // Returned as the three characters themselves, not converted to a number.
    return std::string(utf8Mid(detail, 4, 3));
}

std::string CertificateDescription(const std::string& detail, int width)
{
    // A negative width counts as 0 and gives an empty description.
    return std::string(utf8Mid(detail, 8, std::size_t(std::max(0, width))));
}

}  // namespace tavrino
