#pragma once
// What the titles catalogue reads from its data: the number of a family code and the lines
// of a certificate's details.
#include <string>
#include <vector>

namespace tavrino {

// The family number of a family code: "1".."9" are 1..9, "A".."Q" 10..26; 0 for any other.
int FamilyCodeNumber(char code);

// The certificate detail as the catalogue shows it: the requirement texts of the detail's
// codes, each followed by 3 blanks, on one line.
std::string CatalogueRequirementLine(const std::string& detail);
// A description longer than 30 characters with a blank after position 30 is split after the
// first such blank; otherwise it is one line.
std::vector<std::string> SplitCatalogueDescription(const std::string& description);

}  // namespace tavrino
