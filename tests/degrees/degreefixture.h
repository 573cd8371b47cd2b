/*
 * Builds in memory the bytes of every file the degrees window reads, keyed by name: "cas/…" for
 * Castellano language files and bare names for shared data. A test constructs the fixture, may
 * edit or drop map entries, then calls install. Install writes the files and a background image
 * into the DataFixture folder. It then sets the program-wide DataDir, LanguageFolder and
 * StartupFailed and assigns the numbered interface texts. The window must be created after
 * install, since it reads all of this at its creation.
 */
#pragma once
// A small data folder with everything the degrees window reads at its creation.
//
// Degrees (carreran; code = field 10):
//   1 Medicina      branch 3, sub-area 1, itineraries 1/2, profession 1, code 7,
//                   required subjects 3 and 4; taught in regions 13, 1, 13, 9 (file order)
//   2 Enfermería    branch 3, sub-area 1, itinerary 1, profession 2, code 8, subjects "50"
//   3 Derecho       branch 4, sub-area 3, itinerary 5 in both fields, code 9, subject 19
//   4 Historia      branch 2, sub-area 2, itinerary 6, code 10
//   5 Física        branch 5, no sub-area, itinerary 12, code 11, taught nowhere
//   6 Bellas Artes  branch 1, sub-area 2, itineraries 6/1, code 12
// Sub-areas (carreranb): 1 Salud, 2 Humanidades, 3 Jurídicas, 4 Vacía (no degree).
#include "fixture.h"
#include "testhelpers.h"

#include "shared/data/programsettings.h"
#include "shared/data/uitexts.h"

#include <QImage>
#include <QString>
#include <map>
#include <string>
#include <vector>

namespace tavrino::test {

// Nineteen names in file order, so index r is region r + 1 in the two-digit codes of "comunida"
// and "lugar"; code "13", for example, is kRegions[12], Madrid.
inline const char* const kRegions[19] = {
    "Andalucía", "Aragón",   "Asturias", "Baleares", "Canarias",   "Cantabria", "Castilla-La Mancha",
    "Castilla y León", "Cataluña", "Extremadura", "Galicia", "La Rioja", "Madrid", "Murcia",
    "Navarra", "País Vasco", "Comunidad Valenciana", "Ceuta", "Melilla"};

struct DegreeFixture {
    // Owns the folder the files are written to.
    DataFixture fx;
    // Only what the map holds when install runs is written, so a test can change or erase entries
    // first.
    std::map<std::string, std::string> files;  // name ("cas/x" or "x") -> bytes

    DegreeFixture()
    {
        // A scratch list, reused and cleared between files.
        std::vector<std::string> l;
        for (int i = 1; i <= 30; ++i)
            l.push_back(latin1(("Materia " + std::to_string(i)).c_str()));
        l[2] = latin1("Biología");
        l[3] = latin1("Química");
        files["cas/materiasp"] = joinLines(l);
        files["cas/carreran"] = joinLines({latin1("Medicina"), latin1("Enfermería"), "Derecho",
                                           "Historia", latin1("Física"), "Bellas Artes"});
        files["cas/carrenue"] = joinLines({"Nuevo grado", latin1("Doble titulación")});
        files["cas/carreranb"] =
            joinLines({"Salud", "Humanidades", latin1("Jurídicas"), latin1("Vacía")});
        files["cas/otros"] = joinLines({"Otro 1"});
        l.clear();
        for (int i = 1; i <= 12; ++i)
            l.push_back("Itinerario " + std::to_string(i));
        files["cas/itinerar"] = joinLines(l);
        files["cas/fp"] = joinLines({"-Sanidad", " Cuidados", "-|Otros", " |Titulo", " !Tit"});
        files["cas/reqfp"] = joinLines({"Requisito"});
        // A heading and 25 (empty) lines for every line of "fp".
        l.clear();
        // Each line of "fp" gets a "*" heading followed by 25 empty lines: 26 lines each, 130 in
        // all.
        for (const char* title : {"-Sanidad", " Cuidados", "-|Otros", " |Titulo", " !Tit"}) {
            l.push_back(std::string("*") + title);
            l.resize(l.size() + 25);
        }
        files["cas/asignafp"] = joinLines(l);
        files["cas/asignaot"] = joinLines({"Otro 1"});
        l.clear();
        // The codes run from A001 to A024; "A%03d" turns 7 into "A007". "profesio" refers to A001,
        // A002, A003 and A023.
        for (int i = 1; i <= 24; ++i) {
            char code[8];
            std::snprintf(code, sizeof code, "A%03d", i);
            l.push_back(std::string(code) + " Actividad " + std::to_string(i));
        }
        files["cas/activida"] = joinLines(l);
        l.clear();
        for (int i = 1; i <= 29; ++i)
            l.push_back("Familia " + std::to_string(i));
        // Twenty-nine family lines, then one line per group. For g = 3, "%02d%02d%02d" gives
        // "030405", naming families 3, 4 and 5, and the line reads "030405  Grupo 3  ".
        for (int g = 1; g <= 9; ++g) {
            char refs[8];
            std::snprintf(refs, sizeof refs, "%02d%02d%02d", g, g + 1, g + 2);
            l.push_back(std::string(refs) + "  Grupo " + std::to_string(g) + "  ");
        }
        files["cas/familias"] = joinLines(l);
        // Each line holds one or two activity codes, then a profession name.
        files["cas/profesio"] =
            joinLines({latin1("A001 A003 Médico"), "A002      Enfermero", "A023      Excluido"});
        l.clear();
        // Nineteen region lines such as "01Andalucía", a two-digit number followed by the name.
        for (int r = 0; r < 19; ++r) {
            char num[4];
            std::snprintf(num, sizeof num, "%02d", r + 1);
            l.push_back(std::string(num) + latin1(kRegions[r]));
        }
        // Region r's first province is province r, on line 19 + r: one province each.
        for (int r = 0; r < 19; ++r) {
            char num[4];
            std::snprintf(num, sizeof num, "%02d", r + 1);
            l.push_back(std::string(num) + latin1(kRegions[r]));
        }
        files["comunida"] = joinLines(l);
        // A two-digit region code, then the university; the first line also carries a web address
        // after its padding.
        files["lugar"] = joinLines({"13Universidad Complutense            www.ucm.es",
                                    "01Universidad de Sevilla",
                                    latin1("13Universidad Autónoma de Madrid"),
                                    "09Universitat de Barcelona", "12Universidad de La Rioja"});
        l.clear();
        for (int r = 1; r <= 19; ++r)
            l.push_back("Comunidad " + std::string(r < 10 ? "0" : "") + std::to_string(r) +
                        "  www.comunidad" + std::to_string(r) + ".es");
        files["comuint"] = joinLines(l);
        for (const char* f : {"lu1", "lu2", "lu3", "lu4"})
            files[f] = joinLines({"Centro"});
        files["cuestiocua"] = files["cuestioint"] = joinLines(std::vector<std::string>(12, "0"));
        files["cuestioeso"] = joinLines({"0"});
        // Universities; marks; notes.
        files["datcarnphp"] = joinLines({"4;1;2;3;4", "1;5", "1;1", "1;4", "0", "1;2",
                                         "4;105;95;50;10", "1;62", "1;70", "1;10", "0", "1;0",
                                         "4;0;1;1;2", "1;0", "1;0", "1;0", "0", "1;0"});
        // For Medicina, the fields before the code give branch 3, sub-area 1 and itineraries 1 and
        // 2. Field 10 holds its code 7, and fields 11 and 12 hold subjects 3 and 4. Enfermería's
        // field 11 holds "50".
        files["datgradosphp"] = joinLines({"3;1;1;2;1;0;0;0;0;7;3;4;0;0",
                                           "3;1;1;0;2;0;0;0;0;8;50;3;0;0",
                                           "4;3;5;5;0;0;0;0;0;9;19;0;0;0",
                                           "2;2;6;0;0;0;0;0;0;10;0;0;0;0",
                                           "5;0;12;0;0;0;0;0;0;11;0;0;0;0",
                                           "1;2;6;1;0;0;0;0;0;12;0;0;0;0"});
        // "0" followed by 23 ";0" makes 24 fields, one such line for each line of "fp".
        std::string zeros = "0";
        for (int i = 2; i <= 24; ++i)
            zeros += ";0";
        files["datfpsphp"] = joinLines({zeros, zeros, zeros, zeros, zeros});
        files["datluggsphp"] = joinLines({"0", "0", "0", "0"});
        // Two double degrees of Medicina (code 7) at Madrid, one at Barcelona.
        files["dobles"] = joinLines({"13Universidad Complutense", "    007009 9,8",
                                     "    010007    ", "09Universitat de Barcelona",
                                     "    009010 7,0", "    007010 8,1"});
        // Each key has "<<" and a code padded to three characters, making five characters in all.
        // Keys 7, 8 and 12 are the codes of Medicina, Enfermería and Bellas Artes.
        files["grados.txt"] = joinLines({"<<  7", "oculta", latin1("Medicina: primera línea"),
                                         "Salidas Profesionales", "en hospitales", "<<  8",
                                         "oculta", latin1("Enfermería"), "Perfil del Alumno y Perfil",
                                         "<< 12", "oculta", "Bellas Artes", "Plan de Estudios",
                                         "ultima linea"});
    }

    // Writes the files (all but those named in without) and points the shared data here.
    void install(const std::vector<std::string>& without = {})
    {
        // The "cas" subfolder is created first, since the language files are written into it.
        std::filesystem::create_directories(fx.path("cas"));
        for (const auto& [name, bytes] : files) {
            bool skip = false;
            for (const auto& w : without)
                skip = skip || w == name;
            if (!skip)
                fx.write(name, bytes);
        }
        // The background is not in files and is written separately, unless "fondo.jpg" is named in
        // without.
        bool withBackground = true;
        for (const auto& w : without)
            withBackground = withBackground && w != "fondo.jpg";
        if (withBackground) {
            writeBackground(fx);
        }
        // This program-wide state is what the window reads, so install must come before the window
        // is made.
        DataDir = fx.dir();
        LanguageFolder = "cas/";
        StartupFailed = 0;
        // Only these numbered texts are assigned, and they are what the window shows for those
        // numbers.
        const std::map<int, const char*> texts = {
            {48, "Grados"},          {55, "No se exige materia"}, {82, "Volver"},
            {242, "Dobles grados"},  {277, "Requisitos"},        {393, "No hay dobles"},
            {515, "Artes y Humanidades"}, {516, "Ciencias"},      {517, "Ciencias de la Salud"},
            {518, "Ciencias Sociales y Jurídicas"}, {519, "Ingeniería y Arquitectura"},
            {523, "Todos los grados"}, {538, "Notas:"},          {593, "Universidades"},
            {674, "Notas de corte"}, {720, "Nota media baja"},   {721, "Nota media alta:"},
            {722, "Algunas notas altas"}, {723, "Rama"},         {724, "del grado:"},
            {725, "Materias"},       {726, "exigidas:"},          {727, "Aconsejadas:"},
            {728, "Dibujo artístico"}, {730, "Fin"},             {731, "Consejo 1"},
            {732, "Consejo 2"},      {717, "Consejos"},           {711, "c711"},
            {712, "c712"},           {713, "c713"},               {714, "c714"},
            {715, "c715"},           {790, "Elige una rama"},     {791, "Elige un grado"},
            {792, "Elige una comunidad"}, {793, "Elige una universidad"},
            {794, "Elige una especialidad"}};
        for (const auto& [n, t] : texts)
            AssignUIText(n, t);
    }
};

}  // namespace tavrino::test
