/*
 * Prepares certificate data for the titles catalogue: family codes become numbers, a detail's
 * requirement codes become one line of texts, and long descriptions are split for two-line
 * display.
 */
#include "shared/data/catalogue.h"

#include "shared/data/certificates.h"
#include "shared/data/fixedtext.h"
#include "shared/data/lists.h"

namespace tavrino {

int FamilyCodeNumber(char code)
{
    if (code >= '1' && code <= '9')
        return code - '0';
    // 'A' gives 10, so 'C' gives 12 and 'Q' gives 26.
    if (code >= 'A' && code <= 'Q')
        return code - 'A' + 10;
    return 0;
}

std::string CatalogueRequirementLine(const std::string& detail)
{
    std::string line;
    for (const std::string& t : CertificateRequirementTexts(detail))
        line += t + "   ";
    return line;
}

std::vector<std::string> SplitCatalogueDescription(const std::string& description)
{
    const std::string d = TrimTrailingBlanks(description);
    const std::size_t length = utf8Length(d);
    if (length > 30) {
        // Byte offset of character 31 onwards.
        const std::size_t from = std::string(utf8Left(d, 30)).size();
        const std::size_t blank = d.find(' ', from);
        if (blank != std::string::npos && blank + 1 < d.size())
            return {d.substr(0, blank + 1), d.substr(blank + 1)};
    }
    return {d};
}

}  // namespace tavrino
