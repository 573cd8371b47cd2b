/*
 * Extends DegreeFixture with the texts of the masters, other studies and arts sections, and the
 * interface texts these screens read. The constructor writes every file into the fixture's files
 * map as joined lines, and install then runs the base install with the same exclusion list before
 * assigning the numbered texts through AssignUIText. rtrimmed and padTo help tests compare and
 * build lines padded with blanks.
 */
#pragma once
// The degrees fixture with the files of the masters, other studies and arts sections.
//
// Other studies (otros): 1 a sub-heading, 2 Idiomas (two groups split by one blank line,
// then two blank lines), 3 Deportes (the sports page), 4 Diseño (50 full lines), 5 and 6
// the two links of the courses directory.
// Plastic arts: region 1 holds Escuela Uno (specialities 0, 1), Escuela Tres (none valid)
// and, on the line before the last, Escuela Cuatro (1 and an out-of-range 99); region 13
// holds Escuela Dos (1), between them in file order.
#include "degreefixture.h"

#include <QStringList>

namespace tavrino::test {

// Lines without the blanks they are padded with on the right.
inline QStringList rtrimmed(const QStringList& l)
{
    QStringList out;
    // Only trailing spaces are removed; tabs and leading blanks stay.
    for (QString s : l) {
        while (s.endsWith(' '))
            s.chop(1);
        out << s;
    }
    return out;
}

inline std::string padTo(const std::string& s, std::size_t n)
{
    std::string r = s;
    // Length is counted in Latin-1 characters, one per byte, so an accented byte counts as one
    // column; a string already at n or longer comes back unchanged.
    while (QString::fromLatin1(r.c_str()).size() < qsizetype(n))
        r += ' ';
    return r;
}

struct TextFixture : DegreeFixture {
    TextFixture()
    {
        files["cas/master.txt"] = joinLines({latin1("-MÁSTERES"), "Texto uno", "",
                                             "-Acceso", "Texto dos"});
        files["cas/otros"] = joinLines({latin1("   RÉGIMEN ESPECIAL"), "Idiomas", "Deportes",
                                        latin1("Diseño"), "  1 Directorio de cursos",
                                        "  2 Centros no reglados"});
        // Each block is a *bloque marker and exactly 50 lines, cut or padded with empty strings,
        // so the six blocks hold 306 lines in the order of the otros entries.
        std::vector<std::string> subjects;
        auto block = [&](std::vector<std::string> lines) {
            subjects.push_back("*bloque");
            lines.resize(50);
            subjects.insert(subjects.end(), lines.begin(), lines.end());
        };
        block({});
        block({"-Niveles", latin1("Básico"), "", "-Idiomas", latin1("Inglés"), "", "",
               "no se ve"});
        block({"Deporte"});
        std::vector<std::string> full;
        for (int i = 1; i <= 50; ++i)
            full.push_back("Asignatura " + std::to_string(i));
        block(full);
        block({});
        block({});
        files["cas/asignaot"] = joinLines(subjects);

        std::vector<std::string> plastic{"ARTES PLASTICAS", "Ciclos de grado medio", "f1"};
        for (int s = 0; s <= 16; ++s) {
            char code[4];
            std::snprintf(code, sizeof code, "%02d", s);
            plastic.push_back(std::string(code) + latin1("Especialidad ") + std::to_string(s));
        }
        plastic[3] = latin1("00Diseño gráfico");
        plastic[4] = latin1("01Ilustración");
        plastic.push_back("f2");
        auto centre = [](const char* region, const char* name, const char* phone,
                         const char* specs) {
            // Region code, name padded to 22 columns, phone and a space: "01" plus 22 plus 9 plus
            // 1 puts the speciality codes at column 34.
            return std::string(region) + padTo(name, 22) + phone + " " + specs;
        };
        plastic.push_back(centre("01", "Escuela Uno", "555000001", "0001XX"));
        plastic.push_back(latin1("Dirección Uno"));
        plastic.push_back(centre("13", "Escuela Dos", "555000002", "01"));
        plastic.push_back(latin1("Dirección Dos"));
        plastic.push_back(centre("01", "Escuela Tres", "555000003", "AB"));
        plastic.push_back(latin1("Dirección Tres"));
        plastic.push_back(centre("01", "Escuela Cuatro", "555000004", "0199"));
        plastic.push_back("fin");
        files["cas/artesplas"] = joinLines(plastic);

        // Padding to 30 columns puts each web address at column 30; the last centre has no
        // address.
        files["cas/musica"] = joinLines({"MUSICA", "f1", "Piano", "Canto", "f2",
                                         latin1("01Andalucía"),
                                         padTo("  Cons. de Sevilla", 30) + "http://www.sevilla.es",
                                         padTo("13Madrid  Cons. de Madrid", 30) + "http://www.madrid.es",
                                         "  sin web"});
        files["cas/danza"] = joinLines({"DANZA", "f1", latin1("Clásica"), "f2", "-MADRID",
                                        "  Conservatorio"});
        files["cas/dramatico"] = joinLines(
            {"DRAMA", "f1", "Especialidades", "f2", "Centros:", latin1(" Arte Dramático"),
             latin1(" Interpretación"), latin1(" Dirección"), latin1(" Escenografía"),
             " Objetos", " Musical", " Textual", " Gestual",
             padTo("-ESAD Uno", 25) + "555000001      129 " + latin1("Andalucía"),
             "http://www.uno.es", padTo("-ESAD Dos", 25) + "555000002      3 " + latin1("Aragón")});
    }

    void install(const std::vector<std::string>& without = {})
    {
        DegreeFixture::install(without);
        // Numbered interface texts assigned after the base install, after the base fixture's own
        // steps.
        const std::map<int, const char*> texts = {
            {36, "Imprimir"},        {173, "Ver en Internet"}, {174, "Abre la web"},
            {222, "Terminar"},       {278, "Salidas"},         {290, "Otros estudios"},
            {300, "Deportivas y otras"}, {466, "Pulsa la flecha"}, {485, "¿Y si lo dejo?"},
            {502, "Estudios universitarios"}, {522, "Grado"},  {529, "Títulos de Artes"},
            {530, "Enseñanzas de Música"}, {531, "Enseñanzas de Danza"},
            {532, "Arte Dramático"}, {533, "Títulos"},        {534, "Especialidades"},
            {535, "Dónde estudiar"}, {539, "Paso cero"},       {540, "Paso uno"},
            {541, "Paso dos"},       {542, "y más"},           {543, "Paso tres"},
            {544, "Paso cuatro"},    {545, "Paso cinco"},      {546, "Paso seis"},
            {547, "Paso siete"},     {548, "Paso ocho"},       {549, "y fin"},
            {550, "Doctorado"},      {551, "Másteres"},        {552, "Certificado"},
            {664, "años"},           {665, "créditos"},        {666, "120"},
            {667, "240"},            {668, "1 o 2"},           {669, "60 a 120"},
            {670, "4"},              {671, "Trabajo"}};
        for (const auto& [n, t] : texts)
            AssignUIText(n, t);
    }
};

}  // namespace tavrino::test
