#pragma once
// The higher-level fixture plus the intermediate tables the itineraries window loads:
//
// "fp2" (title numbers are lines):
//   1 -Fam A   2 Medio A1   3 Medio A2
//   4 -Fam B   5 Medio B1
//   6 -|Artes M   7 Arte M1
//   8 -!Cursos M  9 Curso M1
// Groups (familias 30..38): 1 = headings 1, 2 (+ the last); 2 = heading 2; 6 = heading 1
// (+ "Artes M"); 3 none.
// Centres teach the same numbers as in the higher fixture: title 2 in region 1 (both
// provinces), 5, 9 (Catalan map area 9) and 13 (Madrid map area 1).
// "cuesgm": 11 areas, then statements (codes, text):
//   1 "10Frase uno"  2 "21Frase dos"  3 "02Frase tres"  4 "x3Mala"  5 "33Frase cuatro"
// Statements pointing at titles (datfpmphp fields 5-7): title 2 <- 1; 3 <- 2, 1; 5 <- 2; 7 <- 3.
#include "vocfixture.h"

#include "shared/data/lists.h"
#include "shared/data/numeric.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"

namespace tavrino::test {

struct MediumFixture : VocationalFixture {
    MediumFixture()
    {
        files["cas/fp2"] = joinLines({"-Fam A", "Medio A1", "Medio A2", "-Fam B", "Medio B1",
                                      "-|Artes M", "Arte M1", "-!Cursos M", "Curso M1"});
        std::vector<std::string> blocks;
        for (int t = 1; t <= 9; ++t) {
            blocks.push_back("*" + std::to_string(t));
            std::vector<std::string> b;
            if (t == 2)
                b = {"Puesto 1", "Puesto 2", "Puesto 3", "", "", "Intro", "-Bloque 1", "Modulo x",
                     "  detalle", "-Bloque 2", "Modulo y"};
            if (t == 7)
                b = {"Puesto arte", "", "", "", "", "Intro arte", "", "Modulo arte"};
            b.resize(25, "");
            blocks.insert(blocks.end(), b.begin(), b.end());
        }
        files["cas/asignagm"] = joinLines(blocks);
        files["datluggmphp"] =
            joinLines({"2;2;3", "1;5", "1;3", "1;2", "1;2", "1;7",  // lu1
                       "1;2", "1;2", "1;5", "0",                         // lu2
                       "0",                                              // lu3
                       "1;2", "1;2", "1;9", "1;5"});                     // lu4
        files["datfpmphp"] =
            joinLines({"0;0;0;1;0;0;0", "0;0;0;1;1;0;0", "0;0;0;1;2;1;0", "0;0;0;2;0;0;0",
                       "0;0;0;2;2;0;0", "0;0;0;3;0;0;0", "0;0;0;3;3;0;0", "0;0;0;4;0;0;0",
                       "0;0;0;4;0;0;0"});
        std::vector<std::string> q;
        for (int a = 1; a <= 10; ++a)
            q.push_back("Area " + std::to_string(a));
        q.push_back("Ver centros");
        for (const char* s : {"10Frase uno", "21Frase dos", "02Frase tres", "x3Mala", "33Frase cuatro"})
            q.push_back(s);
        files["cas/cuesgm"] = joinLines(q);
    }

    // Loads the intermediate tables as the itineraries window does, and the texts.
    void loadMedium()
    {
        const std::string dir = DataDir;
        LoadListFile(dir + "cas/fp2", MediumTitles, MediumTitleCount, TitleListWidth);
        LoadListHeadings(dir + "cas/fp2", MediumHeadings, MediumHeadingCount, TitleListWidth,
                         MediumHeadingLines);
        LoadSubjectsFile(dir + "cas/asignagm", MediumSubjects);
        LoadPlaceBlocks(dir + "datluggmphp", MediumPlaceTitles);
        LoadMediumTitleRecords(dir + "datfpmphp");
        LoadListFile75(dir + "cas/cuesgm", MediumQuestionnaire, MediumQuestionnaireCount, 75);
        for (int i = 1; i <= 11; ++i)
            MediumQuestionnaireIntro[std::size_t(i)] = MediumQuestionnaire[std::size_t(i)];
        for (int k = 1; k + 11 <= MediumQuestionnaireCount; ++k)
            MediumQuestionnaire[std::size_t(k)] = MediumQuestionnaire[std::size_t(k + 11)];
        MediumQuestionnaireIntroCount = 11;
        MediumQuestionnaireCount -= 11;
        auto info = [](const char* s) { return padToWidth(s, 100); };
        InfoLines[1] = info("13Requisito medio");
        InfoLines[2] = info("22Requisito artes");
        InfoLines[3] = info("23Requisito curso");
        InfoLines[4] = info("13Otro requisito");
        InfoLineCount = 4;
        const std::map<int, const char*> texts = {
            {29, "Requisitos"}, {30, "Modulos"}, {54, "Salir"}, {82, "Volver"},
            {113, "FP Media"}, {163, "Elige areas"}, {164, "Marca"}, {165, "frases"},
            {189, "Elige titulo"}, {191, "Puestos"}, {199, "Salidas"}, {276, "Lugares"},
            {390, "Grado Medio"}, {395, "Titulos propuestos"}, {512, "FP Media."},
            {592, "Centros del titulo"}, {593, "Centros"}, {594, "Areas elegidas"},
            {810, "Marca una frase"}, {167, "Elige comunidad"}, {811, "Elige provincia"},
            {812, "Elige localidad"}, {813, "Elige comarca"}, {814, "Elige apartado"}};
        for (const auto& [n, t] : texts)
            AssignUIText(n, t);
    }
};

}  // namespace tavrino::test
