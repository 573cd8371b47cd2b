#pragma once
// A small data folder for the higher-level window: the degrees window's files (it loads the
// higher-level tables) with a title list, centres, regions and sub-map areas of our own, and
// small region and sub-map masks.
//
// "fp" (title numbers are lines):
//   1 -Familia Uno   2 Titulo A   3 Titulo B
//   4 -Familia Dos   5 Titulo C
//   6 -|Artes        7 Titulo Arte
//   8 -!Cursos       9 Curso X
// Groups (familias 30..38): 1 = families 1, 2; 2 = family 2; 6 = family 1; the others none.
// Regions: 1 has provinces "Provincia Seis" (list 1, letter 6) and "Provincia I" (list 1, I);
// 2 is one province (list 1, J); 5 is list 2, E; 9 is list 4 (Catalan map); 13 list 2 (Madrid).
// Centres and their titles:
//   lu1 1 6 Ciudad A  IES Uno    2, 3        lu2 1 E Otra       IES M0  2
//       2 6 Ciudad A  IES Dos    5               2 8 Madrid     IES M1  2      key 8A
//       3 6 Ciudad B  IES Tres   3               3 H Alcobendas IES M2  5      key 8H
//       4 6 Ciudad A  IES Cuatro 2               4 D Cuenca     IES M3  (none)
//       5 I Pueblo I  IES Cinco  2           lu4 1 2 Valencia   IES V1  2
//       6 J Lugar Dos IES Seis   7               2 A Vic        IES C1  2      key 5I (area 9)
//                                                3 5 Barcelona  IES C2  9      key 5L (area 42)
//                                                4 6 Girona     IES C3  5      key 6E (area 20)
#include "../degrees/degreefixture.h"
#include "mapfixture.h"

#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/pictures.h"

#include <string>
#include <vector>

namespace tavrino::test {

// A centre line: letter, town (17), name to character 44, key at 45, second column 46-54.
inline std::string centreLine(char letter, const std::string& town, const std::string& name,
                              char key = ' ', const std::string& second = "Público")
{
    auto pad = [](std::string s, std::size_t n) {
        s.resize(n, ' ');
        return s;
    };
    return latin1((std::string(1, letter) + pad(town, 17) + pad(name, 26) + key +
                   pad(second, 9))
                      .c_str());
}

struct VocationalFixture : DegreeFixture {
    VocationalFixture()
    {
        files["cas/fp"] = joinLines({"-Familia Uno", "Titulo A", "Titulo B", "-Familia Dos",
                                     "Titulo C", "-|Artes", "Titulo Arte", "-!Cursos", "Curso X"});
        files["cas/reqfp"] = joinLines({"Req 1", "Req 2", "Req 3", "Req 4"});
        // Blocks: title 2 with a fifth summary line, title 5 without.
        std::vector<std::string> blocks;
        for (int line = 1; line <= 9; ++line) {
            blocks.push_back("*" + std::to_string(line));
            std::vector<std::string> b(25, "");
            if (line == 2)
                b = {"Nivel", "Horas", "Puestos", "Mas puestos", "Familia", "-Modulos",
                     "Mod a", "Mod b"};
            if (line == 5)
                b = {"Nivel", "Horas", "Puestos", "", "", "-Modulos", "Mod c"};
            b.resize(25, "");
            blocks.insert(blocks.end(), b.begin(), b.end());
        }
        files["cas/asignafp"] = joinLines(blocks);
        auto record = [](std::vector<int> reqs, int family) {
            std::string s = "1;0;0;0";
            reqs.resize(13, 0);
            for (int r : reqs)
                s += ";" + std::to_string(r);
            s += ";0;0;0;0;0;0;" + std::to_string(family);
            return s;
        };
        files["datfpsphp"] = joinLines({record({}, 0), record({1, 3}, 1), record({2}, 1),
                                        record({}, 0), record({2}, 0), record({}, 0),
                                        record({4}, 5), record({}, 0), record({}, 0)});
        std::vector<std::string> fam;
        for (int i = 1; i <= 29; ++i)
            fam.push_back("Familia " + std::to_string(i));
        const char* groups[9] = {"010200", "020000", "000000", "000000", "000000",
                                 "010000", "000000", "000000", "000000"};
        for (int g = 0; g < 9; ++g)
            fam.push_back(std::string(groups[g]) + "Grupo " + std::to_string(g + 1));
        files["cas/familias"] = joinLines(fam);

        const int first[19] = {11, 13, 14, 15, 16, 17, 18, 19, 34, 40,
                               41, 42, 47, 53, 54, 55, 56, 57, 58};
        std::vector<std::string> regions;
        for (int r = 0; r < 19; ++r) {
            char num[4];
            std::snprintf(num, sizeof num, "%02d", first[r]);
            regions.push_back(std::string(num) + latin1(kRegions[r]));
        }
        regions.push_back("01Provincia Seis");
        regions.push_back("01Provincia I");
        // The list reaches the line of the last region's first province (19 + 58); the lines
        // in between belong to no region.
        while (regions.size() < 19 + 58)
            regions.push_back("00Sin comunidad");
        files["comunida"] = joinLines(regions);

        files["lu1"] = joinLines({centreLine('6', "Ciudad A", "IES Uno"),
                                  centreLine('6', "Ciudad A", "IES Dos"),
                                  centreLine('6', "Ciudad B", "IES Tres", ' ', "Concert."),
                                  centreLine('6', "Ciudad A", "IES Cuatro"),
                                  centreLine('I', "Pueblo I", "IES Cinco"),
                                  centreLine('J', "Lugar Dos", "IES Seis")});
        files["lu2"] = joinLines({centreLine('E', "Otra", "IES M0"),
                                  centreLine('8', "Madrid", "IES M1", 'A'),
                                  centreLine('H', "Alcobendas", "IES M2", 'H'),
                                  centreLine('D', "Cuenca", "IES M3", 'Z')});
        files["lu3"] = joinLines({centreLine('7', "Otro", "IES X")});
        files["lu4"] = joinLines({centreLine('2', "Valencia", "IES V1"),
                                  centreLine('A', "Vic", "IES C1", 'I'),
                                  centreLine('5', "Barcelona", "IES C2", 'L'),
                                  centreLine('6', "Girona", "IES C3", 'E')});
        files["datluggsphp"] =
            joinLines({"2;2;3", "1;5", "1;3", "1;2", "1;2", "1;7",  // lu1
                       "1;2", "1;2", "1;5", "0",                         // lu2
                       "0",                                              // lu3
                       "1;2", "1;2", "1;9", "1;5"});                     // lu4
        std::vector<std::string> comarcas;
        for (int a = 1; a <= 41; ++a) {
            char line[32];
            const char* code = a == 9 ? "5I" : a == 20 ? "6E" : a == 37 ? "5G" : "7Q";
            std::snprintf(line, sizeof line, "%s%02dArea %d", code, a, a);
            comarcas.push_back(line);
        }
        for (const char* l : {"5LBarcelona", "5MHospitalet", "5NBadalona", "5OSanta Coloma"})
            comarcas.push_back(l);
        files["comarcas"] = joinLines(comarcas);
        files["comarcasm"] =
            joinLines({"8A01Centro", "8A01Retiro", "8H02Alcobendas", "9K03Getafe"});
    }

    // Writes the files, draws the maps and the masks, and sets the information lines.
    void installAll(const std::vector<std::string>& without = {})
    {
        install(without);
        MakeRegionMap();
        SubMapCBitmap = QImage(kMapWidth, kSubMapHeight, QImage::Format_RGB32);
        SubMapCBitmap.fill(Qt::white);
        SubMapMBitmap = SubMapCBitmap;
        for (auto& c : SubMapCMask)
            c.fill(0);
        for (auto& c : SubMapMMask)
            c.fill(0);
        auto square = [](auto& mask, int x0, int y0, int value) {
            for (int x = x0; x < x0 + 6; ++x)
                for (int y = y0; y < y0 + 6; ++y)
                    mask[std::size_t(x)][std::size_t(y)] = std::uint8_t(value);
        };
        square(SubMapCMask, 50, 50, 9);
        square(SubMapCMask, 100, 100, 37);
        square(SubMapCMask, 150, 50, 20);
        square(SubMapMMask, 50, 50, 1);
        square(SubMapMMask, 100, 100, 2);
        auto info = [](const char* s) { return padToWidth(s, ListWidth); };
        InfoLines[1] = info("18Regla uno");
        InfoLines[2] = info("17Otra");
        InfoLines[3] = info("18Regla dos");
        InfoLineCount = 3;
        MediumTitleCount = BasicTitleCount = 0;
        for (auto* t : {&MediumPlaceTitles, &BasicPlaceTitles})
            for (auto& list : *t)
                for (auto& row : list)
                    row[0] = 0;
        const std::map<int, const char*> texts = {
            {13, "Cerrar"},     {19, "Aceptar"},   {36, "Imprimir"},  {46, "Universidad"},
            {47, "FP Sup"},     {190, "Titulos"},  {227, "Estad"},    {263, "FP Basica"},
            {271, "Perfil"},    {289, "Oferta"},   {292, "No hay resultados"},
            {298, "Acceso a"},  {307, "Elige"},    {312, "Modulos"},  {316, "Por familias"},
            {317, "Centros por comunidad"},        {319, "Modulos del ciclo"},
            {321, "Imprimir titulo"},              {322, "Otros"},    {323, "Centros donde"},
            {338, "Tavrino"},   {391, "Todos"},    {392, "Grado Sup"}, {438, "Normativa"},
            {513, "FP Sup."},   {578, "Familias"}, {585, "Elige comunidad"},
            {595, "Grupos"},    {717, "Acceso a la universidad"}};
        for (const auto& [n, t] : texts)
            AssignUIText(n, t);
    }
};

}  // namespace tavrino::test
