#pragma once
// The degree fixture plus what the certificates window and the catalogue read.
//
// Certificate groups (certifica lines 1-9): 1 "AL" (families A and L), 2 "B", 3 "Z" (no
// family heading), 4-9 without codes. Certificates after the groups (line numbers after
// the move up by 9):
//   1 A-heading  2 A cert 1 (codes "1", 300 h)  3 A cert 2 (codes "2M", 450 h, long text)
//   4 L-heading  5 L cert (codes "  ", blank)   6 B-heading  7 B cert (codes "U")
// Requirements: 1 "1", 2 "2", 3 "2" (second text for code 2), 4 "M", 5-9 other codes.
// Families (familias): codes 1..9, A..Q, "Familia <code>"; Medicina and Enfermería are of
// family 21 (code L), Derecho of family 2.
#include "../degrees/degreefixture.h"
#include "recordingdesktop.h"
#include "widgethelpers.h"

#include "shared/data/handover.h"
#include "shared/data/uitexts.h"
#include "shell/windowset.h"

#include <QListWidget>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace tavrino::test {

inline std::string familyCodes() { return "123456789ABCDEFGHIJKLMNOPQ"; }

struct CertFixture : DegreeFixture {
    CertFixture()
    {
        std::vector<std::string> l;
        for (char c : familyCodes())
            l.push_back(std::string(1, c) + "Familia " + std::string(1, c));
        l.insert(l.end(), {"", "", ""});
        for (int g = 1; g <= 9; ++g) {
            char refs[8];
            std::snprintf(refs, sizeof refs, "%02d%02d%02d", g, g + 1, g + 2);
            l.push_back(std::string(refs) + "  Grupo " + std::to_string(g) + "  ");
        }
        l.push_back("");
        for (int g = 1; g <= 9; ++g)
            l.push_back("010203Grupo basico " + std::to_string(g));
        files["cas/familias"] = joinLines(l);
        files["datgradosphp"] = joinLines({"3;1;1;2;1;0;0;0;21;7;3;4;0;0",
                                           "3;1;1;0;2;0;0;0;21;8;50;3;0;0",
                                           "4;3;5;5;0;0;0;0;2;9;19;0;0;0",
                                           "2;2;6;0;0;0;0;0;0;10;0;0;0;0",
                                           "5;0;12;0;0;0;0;0;0;11;0;0;0;0",
                                           "1;2;6;1;0;0;0;0;0;12;0;0;0;0"});
        // Higher title 2 ("Cuidados") is of family 21 with requirement line 1 of reqfp.
        std::string zeros = "0";
        for (int i = 2; i <= 24; ++i)
            zeros += ";0";
        files["datfpsphp"] = joinLines(
            {zeros, "0;0;0;0;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;21", zeros, zeros, zeros});
        files["cas/certifica"] = joinLines(
            {"AL      Grupo uno", "B       Grupo dos", "Z       Grupo sin familias",
             "        Grupo 4", "        Grupo 5", "        Grupo 6", "        Grupo 7",
             "        Grupo 8", "        Grupo 9", "A-Familia A", "ACertificado A uno",
             "ACertificado A dos", "L-Sanidad", "LCertificado L", "B-Familia B",
             "BCertificado B"});
        files["cas/certificah"] = joinLines(
            {latin1("1Sin requisitos académicos"), "2Graduado en ESO", "2Certificado de nivel 1",
             "MPrueba de acceso a FP medio", "3Bachiller", "3Certificado de nivel 2",
             "SPrueba superior", "UMayores de 25", "CCompetencias clave", "       -Familia A",
             "1  300 Nivel 1. Corta", "2M 450 Nivel 2. Una descripcion bastante larga que pasa",
             "       -Sanidad", "   120 Sin codigos", "       -Familia B", "U  200 Nivel 3."});
        // Basic titles: 26 headings; family 3 has two titles, family 26 (the last) two.
        l.clear();
        for (int f = 1; f <= 26; ++f) {
            l.push_back("-Basica familia " + std::to_string(f));
            if (f == 3) {
                l.push_back("Basico 3a");
                l.push_back("Basico 3b");
            }
            if (f == 21)
                l.push_back("Basico sanitario");
        }
        l.push_back("Basico 26a");
        l.push_back("Basico 26b");
        files["cas/fpba"] = joinLines(l);
    }

    void installTexts()
    {
        const std::map<int, const char*> texts = {
            {13, "Cerrar"}, {29, "Requisitos de acceso"}, {36, "Imprimir"},
            {47, "FP Grado Superior"}, {103, "Catálogo de títulos   "}, {113, "FP Grado Medio"},
            {176, "Artes grado superior"}, {177, "Artes grado medio"},
            {181, "Deportivo superior"}, {182, "Deportivo medio"}, {263, "FP Básica"},
            {271, "Perfil profesional"}, {299, "Grados universitarios"}, {338, "Tavrino"},
            {438, "Normativa"}, {440, "Elige una familia profesional"}, {442, "(elige)"}, {575, "Familia profesional"},
            {577, "Grupos"}, {578, "Familias"}, {579, "Certificados"},
            {580, "Certificados de profesionalidad"}, {581, "Requisitos"},
            {582, "Duración (horas)"}, {583, "Familia"}};
        for (const auto& [n, t] : texts)
            AssignUIText(n, t);
        for (int n = 562; n <= 568; ++n)
            AssignUIText(n, "Ayuda " + std::to_string(n));
    }
};

// What the certificates and catalogue tests share: the data, the desktop, and the main and
// assistant windows that leaving shows.
struct CertWindowTest {
    std::unique_ptr<CertFixture> data;
    std::unique_ptr<RecordingDesktop> desk;
    QWidget mainWindow, assistant;

    // The start of each test: a new desktop, no assistant, only the two windows known.
    void openDesktop()
    {
        desk = std::make_unique<RecordingDesktop>();
        AssistantActive = 0;
        ForgetWindows();
        SetWindow(WindowId::form0, &mainWindow);
        SetWindow(WindowId::Form5, &assistant);
    }
    // The end of each test, once its windows are deleted.
    void closeDesktop()
    {
        ForgetWindows();
        desk.reset();
        ClearUITexts();
    }
};

}  // namespace tavrino::test
