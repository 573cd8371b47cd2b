#pragma once
// A small data folder for the professions questionnaire window.
//
// Activities: AC01 Ciencia, AC02 Salud, AC03 Enseñanza, AC04 Arte.
// Short statements (codes):       Long statements (codes):
//   1 AC01/AC02  2 AC01             1 Ciencia  AC01
//   3 AC02       4 AC02/AC03        2 Salud    AC02
//   5 AC03       6 AC03/AC02        3 Enseñar  AC03
//   7 AC04       8 AC04/AC03        4 Arte     AC04
//                                   5 Nada     AC09 (no profession)
// Professions (codes; statements):
//   1 Investigador AC01/AC02; 1, 4     4 Pintor AC04; 7, 8
//   2 Médico       AC02;      3, 4     5 Médico AC02; 4, -
//   3 Maestro      AC03/AC02; 5, 6
// Studies: degree 1 Medicina (professions 2, 2), degree 2 Física (1); higher title 2
// Cuidados Auxiliares (2).
// Ciencia + Salud collect 1, 3, 4, 5, 6: page 1 holds 1, 4, 6 and page 2 holds 3, 5.
#include "fixture.h"
#include "testhelpers.h"

#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/degreedata.h"
#include "shared/data/uitexts.h"

#include <QImage>
#include <algorithm>
#include <QString>
#include <map>
#include <string>
#include <vector>

namespace tavrino::test {

// The texts the window shows, each "T" + its number.
inline const int kProfeTexts[] = {36,  47,  54,  113, 124, 140, 141, 338, 609, 610, 624, 625, 626,
                                  627, 628, 629, 630, 631, 632, 633, 634, 635, 636, 637, 639, 642,
                                  643, 644, 645, 646, 647, 648, 649, 650, 339};

struct ProfeFixture {
    DataFixture fx;
    std::map<std::string, std::string> files;

    ProfeFixture()
    {
        files["cas/activida"] =
            joinLines({"AC01 Ciencia", "AC02 Salud", latin1("AC03 Enseñanza"), "AC04 Arte"});
        files["cas/fracortas"] = joinLines(
            {"AC01 AC02 Investigar", "AC01      Resolver problemas", "AC02      Cuidar enfermos",
             "AC02 AC03 Curar heridas", "AC03      Explicar", latin1("AC03 AC02 Enseñar a niños"),
             "AC04      Pintar", latin1("AC04 AC03 Diseñar carteles")});
        auto longLine = [](const char* text, const std::string& codes) {
            std::string s = latin1(text);
            s.resize(115, ' ');
            return s + codes;
        };
        files["cas/fralargas"] =
            joinLines({longLine("Me gusta la ciencia", "AC01"), longLine("Me gusta la salud", "AC02"),
                       longLine("Me gusta enseñar", "AC03"), longLine("Me gusta el arte", "AC04"),
                       longLine("Nada de esto", "AC09")});
        auto prof = [](const char* codes, const char* name, const char* statements) {
            std::string s = std::string(codes) + " " + latin1(name);
            s.resize(50, ' ');
            return s + statements;
        };
        files["cas/profesio"] = joinLines(
            {prof("AC01 AC02", "Investigador", "  1  4"), prof("AC02     ", "Médico", "  3  4"),
             prof("AC03 AC02", "Maestro", "  5  6"), prof("AC04     ", "Pintor", "  7  8"),
             prof("AC02     ", "Médico", "  4   ")});
    }

    // Writes the files (all but those named in without) and points the shared data here.
    void install(const std::vector<std::string>& without = {})
    {
        for (const auto& [name, bytes] : files)
            if (std::find(without.begin(), without.end(), name) == without.end())
                fx.write(name, bytes);
        writeBackground(fx);
        DataDir = fx.dir();
        LanguageFolder = "cas/";
        StartupFailed = 0;
        for (int n : kProfeTexts)
            AssignUIText(n, "T" + std::to_string(n));

        // What the degrees window loads before this window is created.
        DegreeCount = 2;
        DegreeNames[1] = "Medicina";
        DegreeNames[2] = "Física";
        DegreeRecords[1] = {0, 5, 1, 3, 0, 2, 0, 2, 0};
        DegreeRecords[2] = {0, 2, 0, 1, 0, 1, 0, 0, 0};
        HigherTitleCount = 2;
        HigherTitles[1] = "-Sanidad";
        HigherTitles[2] = "Cuidados Auxiliares";
        HigherTitleRecords[1] = {};
        HigherTitleRecords[2] = {};
        HigherTitleRecords[2][18] = 2;
        MediumTitleCount = 0;
        OtherStudyCount = 0;
    }
};

}  // namespace tavrino::test
