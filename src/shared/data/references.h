#pragma once
// Checks between a list and the files that name its lines by number: a list cut short
// would otherwise show empty headings or lose entries without a word. Each check reports
// one data error naming the list first and sets StartupFailed.
#include <filesystem>
#include <string>

namespace tavrino {

// A list of `lines` lines whose lines `by` names by number, up to `highest`: fewer lines
// than that is a data error of the list.
bool CheckListCovers(const std::filesystem::path& list, int lines, int highest,
                     const std::filesystem::path& by);

// A list and the file that holds one line per line of it disagree: the list has `lines`
// lines and the records `expected` (`what` says how the records count them). The shorter
// one is named first: a list cut short, or a records file that is empty or cut short.
void ReportListDisagreement(const std::filesystem::path& list, int lines,
                            const std::filesystem::path& records, int expected,
                            const std::string& what);

// "comunida": lines 1-19 the regions, each with the number of its first province in
// characters 1-2, then the provinces, province n on line 19 + n. A list cut before the
// first province of a region leaves that region and the later ones without provinces.
bool CheckRegionProvinces();
// The checks of the files that the degrees window loads ("carreranb", "profesio",
// "reqfp", "materiasp", "carrenue", "lugar", "fp", "asignafp", "otros",
// "activida").
bool CheckDegreeWindowReferences();
// The intermediate-level files ("fp2", "asignagm", "cuesgm", "cuestion", and "profesio"
// again).
bool CheckItineraryWindowReferences();
// The basic-level titles ("fpba") against their place blocks and "asignaba".
bool CheckBasicWindowReferences();
// The qualities and interests against the itinerary profiles.
bool CheckCounselWindowReferences();
// "informa_l" holds lines 1 to 54 and a line of every section the windows show; "materias_l"
// a line of every section.
bool CheckInfoLineSections();
// Every area of the two sub-maps ("puntos3") has its lines in "comarcas" and "comarcasm".
bool CheckSubMapReferences();
// The short statements and the activities against the professions and the statements.
bool CheckProfessionWindowReferences();

}  // namespace tavrino
