#pragma once
// The professional certificates: the tables built from "certifica" and "certificah" when the
// certificates window is created (the titles catalogue reads them later), and the fields of
// a certificate's detail line.
#include <array>
#include <string>
#include <vector>

namespace tavrino {

inline constexpr int kCertificateGroupCount = 9;
inline constexpr int kCertificateRequirementCount = 9;
// The requirement texts, lines 1-9 of "certificah": code in character 1, text in 2-29.
extern std::array<std::string, 10> CertificateRequirements;
// Characters 1-8 of lines 1-9 of "certifica": the family codes of each group.
extern std::array<std::string, 10> CertificateGroupCodes;
// The group names: characters 9 .. 8 + TitleListWidth of lines 1-9 of "certifica".
extern std::array<std::string, 10> CertificateGroupNames;

// Builds the three tables above from the loaded Certificates and CertificateDetails and
// moves both lists up by 9 lines. A list of fewer than 9 lines is a data error (message,
// StartupFailed); the tables then hold what there is and the list is left empty.
void BuildCertificateTables();

// The family headings of a group's codes (CertificateGroupCodes): for each line of
// Certificates in order and each non-blank character c of codes, the line when it is the
// heading of family c (character 1 is c, character 2 "-").
std::vector<int> CertificateFamilyHeadings(const std::string& codes);
// The certificates of family code c: the lines of Certificates whose character 1 is c and
// whose character 2 is not "-".
std::vector<int> CertificatesOfFamily(char code);
// Character 1 of line i of Certificates, its family code; a blank when out of range.
char CertificateFamilyCode(int line);

// The text of line i of Certificates (after the move) from character 2, TitleListWidth
// characters, without trailing blanks; empty when out of range.
std::string CertificateText(int line);
// Detail line i (1-based, after the move) of CertificateDetails; empty when out of range.
std::string CertificateDetail(int line);
// The requirement texts (characters 2-29) of every requirement whose code equals one of the
// detail's characters 1, 2 and 3, in that order; a blank code matches nothing.
std::vector<std::string> CertificateRequirementTexts(const std::string& detail);
// Hours (characters 4-6) and description (from character 8, width characters) of a detail.
std::string CertificateHours(const std::string& detail);
std::string CertificateDescription(const std::string& detail, int width);

}  // namespace tavrino
