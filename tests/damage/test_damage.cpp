// Damaged data never passes in silence. Every data file the program reads is damaged five
// ways on a copy of the sample data folder, and the program's data path runs on it: the
// shared start-up and the creation of every window for the files read at start-up, the view
// that reads it, opened by clicks from the main window, for the files read on demand. The table below gives, per file, what each
// damage must lead to; further rows add the empty lines an editor leaves at the end, the
// file saved as UTF-8 and one line of it saved as UTF-8, which must change nothing, a folder
// in place of the file, which must be reported as unreadable (not as missing), and the UTF-8
// file cut inside its last character. A fault is shown once, and its message names the
// damaged file first.
#include "../degrees/degreewindow.h"
#include "controls.h"
#include "questionnaires.h"
#include "recordingdesktop.h"
#include "widgethelpers.h"

#include "degrees/est_grados.h"
#include "degrees/grados.h"
#include "degrees/gradossections.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/degreedata.h"
#include "shared/data/lists.h"
#include "shared/startup.h"
#include "shell/principal.h"
#include "shell/windowset.h"
#include "vocational/estadistica.h"
#include "vocational/superior.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>

using namespace tavrino;
using namespace tavrino::test;
namespace fs = std::filesystem;

namespace {

enum class Damage {
    Missing, Empty, Half, Random, LongLine, TrailingLines, Folder, Utf8, Utf8Cut, Utf8Line
};
constexpr const char* kDamageNames[] = {"missing", "empty", "cut at half", "random bytes",
                                        "1 MB line", "trailing empty lines", "a folder",
                                        "saved as UTF-8", "UTF-8 cut inside a character",
                                        "one line saved as UTF-8"};

// What a damage must lead to.
enum class Outcome {
    Refused,  // read at start-up: a message names the file and the start ends
    Reported, // read on demand: a message names the file, the start is not touched
    Survives, // cannot be told from good data (see the row's reason): no crash
    Clean,    // well-formed: no message, the start goes on
};

// When the program reads a file.
enum class When {
    Startup,  // by the shared start-up or a window's creation
    OnDemand, // by the view that shows it
};

constexpr Outcome R = Outcome::Refused;
constexpr Outcome D = Outcome::Reported;
constexpr Outcome S = Outcome::Survives;

struct Row {
    const char* file;  // below the data folder
    When when;
    Outcome missing, empty, half, random, longLine;
    const char* why;   // why a damage only survives
};

constexpr When U = When::Startup;
constexpr When O = When::OnDemand;

// Cut at half: a list cut at half is a shorter list; where no other file counts its lines
// the loss cannot be told from a list that is shorter on purpose.
constexpr const char* kShorterList = "a list cut at half is a shorter list that nothing counts";

const Row kTable[] = {
    // The shared start-up.
    {"cas/textos", U, R, R, R, R, R, ""},
    {"cas/informa_l", U, R, R, R, R, R, ""},
    {"cas/materias_l", U, R, R, R, R, R, ""},
    {"puntos3", U, R, R, R, R, R, ""},
    {"chica.bmp", U, R, R, R, R, R, ""},
    {"parte", U, R, R, R, R, R, ""},
    {"heli.bmp", U, R, R, R, R, R, ""},
    {"mapa", U, R, R, R, R, R, ""},
    {"mapac", U, R, R, R, R, R, ""},
    {"mapam", U, R, R, R, R, R, ""},
    {"rotulon.bmp", U, R, R, R, R, R, ""},
    {"fondo.jpg", U, R, R, R, R, R, ""},
    // The degrees window.
    {"cas/carreran", U, R, R, R, R, R, ""},
    {"cas/carreranb", U, R, R, R, R, R, ""},
    {"cas/carrenue", U, R, R, R, R, R, ""},
    {"cas/otros", U, R, R, R, R, R, ""},
    {"cas/itinerar", U, R, R, R, R, R, ""},
    {"cas/fp", U, R, R, R, R, R, ""},
    {"cas/reqfp", U, R, R, R, R, R, ""},
    {"cas/asignafp", U, R, R, R, R, R, ""},
    {"cas/asignaot", U, R, R, R, R, R, ""},
    {"cas/activida", U, R, R, R, R, R, ""},
    {"cas/familias", U, R, R, R, R, R, ""},
    {"cas/materiasp", U, R, R, R, R, R, ""},
    {"cas/profesio", U, R, R, R, R, R, ""},
    {"comunida", U, R, R, R, R, R, ""},
    {"lugar", U, R, R, R, R, R, ""},
    {"comuint", U, R, R, R, R, R, ""},
    {"lu1", U, R, R, R, R, R, ""},
    {"lu2", U, R, R, R, R, R, ""},
    {"lu3", U, R, R, R, R, R, ""},
    {"lu4", U, R, R, R, R, R, ""},
    {"cuestiocua", U, R, R, R, R, R, ""},
    {"cuestioint", U, R, R, R, R, R, ""},
    {"cuestioeso", U, R, R, R, R, R, ""},
    {"datcarnphp", U, R, R, R, R, R, ""},
    {"datgradosphp", U, R, R, R, R, R, ""},
    {"datfpsphp", U, R, R, R, R, R, ""},
    {"datluggsphp", U, R, R, R, R, R, ""},
    {"dobles", U, R, R, S, R, R, "a double-degree list cut at half lists fewer universities"},
    // The itineraries window.
    {"cas/cuestion", U, R, R, R, R, R, ""},
    {"cas/cuesgm", U, R, R, R, R, R, ""},
    {"cas/fp2", U, R, R, R, R, R, ""},
    {"cas/asignagm", U, R, R, R, R, R, ""},
    {"datluggmphp", U, R, R, R, R, R, ""},
    {"datfpmphp", U, R, R, R, R, R, ""},
    // The basic-level, certificates, counselling, professions and higher-level windows.
    {"cas/fpba", U, R, R, R, R, R, ""},
    {"cas/asignaba", U, R, R, R, R, R, ""},
    {"datlugbasphp", U, R, R, R, R, R, ""},
    {"cas/certifica", U, R, R, R, R, R, ""},
    {"cas/certificah", U, R, R, R, R, R, ""},
    {"cas/cualidad", U, R, R, R, R, R, ""},
    {"cas/interes", U, R, R, R, R, R, ""},
    {"cas/fracortas", U, R, R, R, R, R, ""},
    {"cas/fralargas", U, R, R, S, R, R, kShorterList},
    {"comarcas", U, R, R, R, R, R, ""},
    {"comarcasm", U, R, R, R, R, R, ""},
    // Read on demand.
    {"cas/grados.txt", O, S, D, D, D, D, "without the language's descriptions the data folder's own are shown"},
    {"grados.txt", O, S, S, S, S, S, "read only when the language folder has no descriptions of its own"},
    {"cas/master.txt", O, D, D, S, D, D, "free text cut at half is shorter text"},
    {"cas/artesplas", O, D, D, S, D, D, kShorterList},
    {"cas/musica", O, D, D, S, D, D, kShorterList},
    {"cas/danza", O, D, D, S, D, D, kShorterList},
    {"cas/dramatico", O, D, D, S, D, D, kShorterList},
    {"unisanda", O, D, D, S, D, D, kShorterList},
    {"otras", O, D, D, S, D, D, kShorterList},
    {"rjcarlos-ads", O, D, D, S, D, D, kShorterList},
    {"pdf/est/insercion", O, D, D, S, D, D, "a table cut at half has fewer rows"},
    {"pdf/est/resins", O, D, D, S, D, D, "free text cut at half is shorter text"},
    {"fami_estad.txt", O, D, D, D, D, D, ""},
    {"cas/cursespe", O, D, D, D, D, D, ""},
};

bool isPicture(const std::string& file)
{
    for (const char* p : {"chica.bmp", "parte", "heli.bmp", "mapa", "mapac", "mapam",
                          "rotulon.bmp", "fondo.jpg", "puntos3"})
        if (file == p)
            return true;
    return false;
}

std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string utf8(const std::string& latin1)
{
    return QString::fromLatin1(latin1.data(), qsizetype(latin1.size())).toUtf8().toStdString();
}

bool hasLatin1Letters(const std::string& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

// Applies a damage to the file at p.
void damage(const fs::path& p, Damage d, const std::string& good)
{
    switch (d) {
    case Damage::Missing:
        fs::remove(p);
        break;
    case Damage::Empty:
        writeAll(p, {});
        break;
    case Damage::Half:
        writeAll(p, good.substr(0, good.size() / 2));
        break;
    case Damage::Random: {
        std::mt19937 gen(std::uint32_t(std::hash<std::string>{}(p.filename().string())));
        std::string bytes(std::max<std::size_t>(good.size(), 64), '\0');
        for (char& c : bytes)
            c = char(gen() & 0xFF);
        writeAll(p, bytes);
        break;
    }
    case Damage::LongLine:
        writeAll(p, std::string(1 << 20, '\xFF'));
        break;
    case Damage::TrailingLines:
        writeAll(p, good + (good.find("\r\n") != std::string::npos ? "\r\n\r\n" : "\n\n"));
        break;
    case Damage::Folder:
        fs::remove(p);
        fs::create_directory(p);
        break;
    case Damage::Utf8:
        writeAll(p, utf8(good));
        break;
    case Damage::Utf8Cut: {
        // Cut after the first byte of the last two-byte character.
        const std::string text = utf8(good);
        writeAll(p, text.substr(0, text.find_last_of("\xC2\xC3") + 1));
        break;
    }
    case Damage::Utf8Line: {
        // The first line from the middle of the file on that holds a letter beyond ASCII.
        const auto high = [&](std::size_t i) { return static_cast<unsigned char>(good[i]) >= 0x80; };
        std::size_t at = good.size() / 2;
        while (at < good.size() && !high(at))
            ++at;
        if (at == good.size())  // none after the middle: the last one before it
            for (at = good.size() / 2; at > 0 && !high(at);)
                --at;
        const std::size_t nl = good.rfind('\n', at);
        const std::size_t start = nl == std::string::npos ? 0 : nl + 1;
        const std::size_t end = std::min(good.find('\n', at), good.size());
        writeAll(p, good.substr(0, start) + utf8(good.substr(start, end - start)) +
                        good.substr(end));
        break;
    }
    }
}

// Undoes a damage: the file holds its good bytes again.
void repair(const fs::path& p, const std::string& good)
{
    if (fs::is_directory(p))
        fs::remove(p);
    writeAll(p, good);
}

fs::path sampleData()
{
    return fs::path(qEnvironmentVariable("TAVRINO_BIN_DIR").toStdString()) / "tavrino25_26";
}

// The program's folder: a copy of the built sample data folder.
class ProgramFolder {
public:
    ProgramFolder()
    {
        const fs::path built = fs::path(qEnvironmentVariable("TAVRINO_BIN_DIR").toStdString()) /
                               "tavrino25_26";
        fs::copy(built, data(), fs::copy_options::recursive);
    }
    std::string dir() const { return tmp_.path().toStdString() + "/"; }
    fs::path data() const { return fs::path(tmp_.path().toStdString()) / "tavrino25_26"; }

private:
    QTemporaryDir tmp_;
};

// What a run showed.
struct Seen {
    bool failed = false;
    QStringList messages;
    // A message names the file by its whole path below the data folder ("cas/fp" is not
    // named by "datfpsphp", nor by the words "títulos de fp").
    bool names(const std::string& file) const
    {
        const QRegularExpression whole("tavrino25_26/" +
                                       QRegularExpression::escape(QString::fromStdString(file)) +
                                       "($|[^A-Za-z0-9_.-])");
        for (const QString& m : messages)
            if (whole.match(m).hasMatch())
                return true;
        return false;
    }
    // The first message names the file before any other: in the part before its first
    // ": " (the file, its line, or the files of a group); "Faltan ficheros (...)" whole.
    bool namesFirst(const std::string& file) const
    {
        if (messages.isEmpty())
            return false;
        const QString& m = messages[0];
        const qsizetype colon = m.indexOf(": ");
        const QRegularExpression whole("tavrino25_26/" +
                                       QRegularExpression::escape(QString::fromStdString(file)) +
                                       "($|[^A-Za-z0-9_.-])");
        return whole.match(colon < 0 ? m : m.left(colon)).hasMatch();
    }
    bool says(const QString& text) const
    {
        for (const QString& m : messages)
            if (m.contains(text))
                return true;
        return false;
    }
};

// The shared start-up and the creation of every window, as the main routine runs them.
Seen start(const ProgramFolder& folder, std::vector<WindowId>& created)
{
    RecordingDesktop desk;
    StartupFailed = 0;
    InitSharedData(folder.dir());
    if (!StartupFailed) {
        StartupHooks hooks;
        // Every window is created, as the main routine does after a failure too: what the
        // later windows show is part of what the user sees.
        hooks.create = [&](WindowId id) {
            CreateWindow(id);
            created.push_back(id);
        };
        hooks.progress = [](int) {};
        hooks.pause = [] {};
        RunStartupSequence(hooks);
    }
    QCoreApplication::processEvents();
    Seen seen{StartupFailed != 0, desk.messages};
    return seen;
}

void deleteWindows(std::vector<WindowId>& created)
{
    for (auto it = created.rbegin(); it != created.rend(); ++it)
        DeleteWindow(*it);
    created.clear();
    ForgetWindows();
    StartupFailed = 0;
}

// The program as the user finds it after a start: only the main window shows.
void backToTheMainWindow()
{
    for (int i = 0; i < kWindowCount; ++i)
        if (QWidget* w = WindowOf(WindowId(i)); w && WindowId(i) != WindowId::form0)
            w->hide();
    Window<WindowId::form0>()->show();
    QCoreApplication::processEvents();
}

#define PRESS(widget) QVERIFY2(Press(widget), qPrintable("cannot click " + (widget)->objectName()))
#define PRESS_ROW(list, row) \
    QVERIFY2(PressRow(list, row), qPrintable(QString("cannot click row %1 of %2").arg(row).arg((list)->objectName())))


// A click on the region of a map, the pointer brought there first.
void clickRegion(RegionMap* map, int region)
{
    QVERIFY2(map->isVisible(), qPrintable(map->objectName()));
    const QPoint at = pointOf(map, region);
    QVERIFY(!at.isNull());
    QTest::mouseMove(map, at);
    QTest::mouseClick(map, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

// Opens, by clicks on visible controls from the main window, the view that reads an
// on-demand file.
void openView(const std::string& file)
{
    const std::string name = fs::path(file).filename().string();
    backToTheMainWindow();
    auto* form1 = static_cast<TForm1*>(WindowOf(WindowId::Form1));
    if (name == "cursespe") {
        PRESS(test::control<QLabel>(Window<WindowId::form0>(), "LabelCurEsp"));
        return;
    }
    if (name == "fami_estad.txt") {
        auto* form8 = static_cast<TForm8*>(WindowOf(WindowId::Form8));
        QVERIFY(test::OpenFromMenu("LabelFpS"));
        QVERIFY(form8->isVisible());
        PRESS(test::control<GradientButton>(form8, "MenuFP1"));
        PRESS_ROW(test::control<QListWidget>(form8, "ListPreFam"), 0);  // a group
        PRESS_ROW(test::control<QListWidget>(form8, "ListPreFam"), 1);  // its first family
        PRESS_ROW(test::control<QListWidget>(form8, "ListTitFP"), 0);
        PRESS(test::control<GradientButton>(form8, "MenuFPTitEst"));
        PRESS(test::control<GradientButton>(form8, "ButtonEstad2"));
        return;
    }
    QVERIFY(test::OpenFromMenu("LabelCarreras"));
    QVERIFY(form1->isVisible());
    if (name == "grados.txt") {
        // The degree of the highest number: its description lies in the second half of the file.
        PRESS(test::control<QWidget>(form1, "BotMenuGrados"));
        PRESS_ROW(test::control<QListWidget>(form1, "Listramas"), 5);  // all degrees
        auto* degrees = test::control<QTableWidget>(form1, "listgrados");
        int degree = DegreeCount, row = -1;
        for (; degree >= 1 && row < 0; --degree)
            row = test::RowWithText(degrees, test::DegreeRowText(degree));
        ++degree;
        QVERIFY(row >= 0);
        QVERIFY(PressCell(degrees, row, 0));
        QCOMPARE(SelectedDegree, degree);
        PRESS(test::control<QWidget>(form1, "BotSal"));
    } else if (name == "master.txt") {
        PRESS(test::control<QWidget>(form1, "BotMenuInfo"));
        PRESS(test::control<QWidget>(form1, "BotMaster"));
    } else if (name == "insercion" || name == "resins") {
        PRESS(test::control<QWidget>(form1, "BotMenuInfo"));
        PRESS(test::control<QWidget>(form1, "ButEstadisticas"));
        PRESS(test::control<QWidget>(WindowOf(WindowId::FormEstGra), "ButtonTrabajo"));
    } else if (name == "artesplas" || name == "musica" || name == "danza" || name == "dramatico") {
        PRESS(test::control<QWidget>(form1, "BotMenuArtes"));
        PRESS(name == "artesplas" ? test::control<QWidget>(form1, "BotArtesPlas")
              : name == "musica"  ? test::control<QWidget>(form1, "BotMusica")
              : name == "danza"   ? test::control<QWidget>(form1, "BotDanza")
                                  : test::control<QWidget>(form1, "BotDramatico"));
    } else if (name == "unisanda" || name == "otras" || name == "rjcarlos-ads") {
        // The university's line in the list of its region, as the universities entry shows it.
        const int university = name == "unisanda" ? 118 : name == "otras" ? 82 : 76;
        QCOMPARE(QString(CentreFileOf(university)), QString::fromStdString(name));
        PRESS(test::control<QWidget>(form1, "BotMenuUni"));
        clickRegion(test::control<RegionMap>(form1, "mapa"), UniversityRegion[std::size_t(university)]);
        const QString wanted =
            QString::fromUtf8(UniversityNames[std::size_t(university)].view()).trimmed();
        int line = -1;
        auto* regionList = test::control<QListWidget>(form1, "ListComunidad");
        for (int i = 0; i < regionList->count(); ++i)
            if (regionList->item(i)->text().trimmed() == wanted)
                line = i;
        QVERIFY2(line >= 0, qPrintable(wanted));
        PRESS_ROW(regionList, line);
        QCOMPARE(test::control<Panel>(form1, "PanelSelTit")->caption(), wanted);
    } else {
        QFAIL(qPrintable(QString("no view reads %1").arg(QString::fromStdString(file))));
    }
}

Outcome expected(const Row& row, Damage d)
{
    switch (d) {
    case Damage::Missing: return row.missing;
    case Damage::Empty: return row.empty;
    case Damage::Half: return row.half;
    case Damage::Random: return row.random;
    case Damage::LongLine: return row.longLine;
    case Damage::TrailingLines: return Outcome::Clean;
    case Damage::Utf8: return Outcome::Clean;
    case Damage::Utf8Line: return Outcome::Clean;
    case Damage::Utf8Cut: return row.random;
    case Damage::Folder:
        // There but unreadable: reported even where a missing file is not.
        return row.missing == Outcome::Survives && row.half != Outcome::Survives ? Outcome::Reported
                                                                                  : row.missing;
    }
    return Outcome::Clean;
}

const Row* rowOf(const std::string& file)
{
    for (const Row& r : kTable)
        if (file == r.file)
            return &r;
    return nullptr;
}

}  // namespace

class TestDamage : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> startupFolder;
    std::unique_ptr<ProgramFolder> onDemandFolder;
    std::vector<WindowId> onDemandWindows;

    void addRows(When when)
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("damage");
        for (const Row& row : kTable) {
            if (row.when != when)
                continue;
            const std::string good = readAll(sampleData() / row.file);
            for (int d = 0; d <= int(Damage::Utf8Line); ++d) {
                const bool utf8 = Damage(d) == Damage::Utf8 || Damage(d) == Damage::Utf8Cut ||
                                  Damage(d) == Damage::Utf8Line;
                if ((utf8 || Damage(d) == Damage::TrailingLines) && isPicture(row.file))
                    continue;
                // Text without letters beyond ASCII is the same in UTF-8.
                if (utf8 && !hasLatin1Letters(good))
                    continue;
                QTest::newRow(qPrintable(QString("%1: %2").arg(row.file, kDamageNames[d])))
                    << QString(row.file) << d;
            }
        }
    }

    static void judge(const Row& row, Damage d, const Seen& seen)
    {
        const QString shown = seen.messages.join(" | ");
        const Outcome want = expected(row, d);
        if (d == Damage::Folder && (want == Outcome::Refused || want == Outcome::Reported))
            QVERIFY2(seen.says("no se puede leer") && !seen.says("Faltan ficheros"),
                     qPrintable("reported as missing: " + shown));
        switch (want) {
        case Outcome::Refused:
            QVERIFY2(seen.failed && seen.names(row.file), qPrintable("silent: " + shown));
            break;
        case Outcome::Reported:
            QVERIFY2(!seen.failed && seen.names(row.file), qPrintable("silent: " + shown));
            break;
        case Outcome::Survives:
            qInfo("survives (%s): %s", row.why, qPrintable(shown));
            break;
        case Outcome::Clean:
            QVERIFY2(!seen.failed && seen.messages.isEmpty(), qPrintable(shown));
            break;
        }
        if (want == Outcome::Refused || want == Outcome::Reported) {
            // One fault, one message, and it names the damaged file before any other.
            QVERIFY2(seen.messages.size() == 1, qPrintable("more than one message: " + shown));
            QVERIFY2(seen.namesFirst(row.file), qPrintable("another file named first: " + shown));
        }
    }

    // A file saved as UTF-8, whole or one line of it, reads as the Latin-1 file did.
    static void checkReadsAsGood(const fs::path& p, const std::vector<std::string>& damaged,
                                 Damage d)
    {
        if (d != Damage::Utf8 && d != Damage::Utf8Line)
            return;
        std::vector<std::string> good;
        std::string message;
        QCOMPARE(int(readTextFile(p, good, message)), int(TextFileStatus::Read));
        QCOMPARE(damaged.size(), good.size());
        for (std::size_t i = 0; i < good.size(); ++i)
            QVERIFY2(damaged[i] == good[i],
                     qPrintable(QString("line %1: %2").arg(i + 1).arg(QString::fromLatin1(damaged[i]))));
    }

    static std::vector<std::string> linesRead(const fs::path& p)
    {
        std::vector<std::string> lines;
        std::string message;
        if (fs::is_regular_file(p))
            readTextFile(p, lines, message);
        return lines;
    }

private slots:
    // Every file of the sample folder is in the table, or is a document the desktop opens.
    void everyDataFileHasARow()
    {
        const fs::path data = fs::path(qEnvironmentVariable("TAVRINO_BIN_DIR").toStdString()) /
                              "tavrino25_26";
        QStringList missing;
        for (const auto& e : fs::recursive_directory_iterator(data)) {
            if (!e.is_regular_file())
                continue;
            const std::string rel = fs::relative(e.path(), data).generic_string();
            const std::string name = e.path().filename().string();
            const bool otherLanguage = rel.rfind("val/", 0) == 0 || rel.rfind("gal/", 0) == 0 ||
                                       rel.rfind("eus/", 0) == 0;
            const bool document = rel.rfind("pdf/", 0) == 0 &&
                                  (e.path().extension() == ".pdf" || e.path().extension() == ".xlsx");
            if (otherLanguage || document || name == "portada.jpg" || name[0] == '.')
                continue;
            if (!rowOf(rel))
                missing << QString::fromStdString(rel);
        }
        QVERIFY2(missing.isEmpty(), qPrintable("no row for: " + missing.join(", ")));
    }

    void startupFile_data() { addRows(When::Startup); }
    void startupFile()
    {
        QFETCH(QString, file);
        QFETCH(int, damage);
        const Row& row = *rowOf(file.toStdString());
        // The windows keep the background picture by its path: a damaged one gets a folder
        // of its own.
        std::unique_ptr<ProgramFolder> own;
        if (file == "fondo.jpg")
            own = std::make_unique<ProgramFolder>();
        else if (!startupFolder)
            startupFolder = std::make_unique<ProgramFolder>();
        const ProgramFolder& folder = own ? *own : *startupFolder;
        const fs::path p = folder.data() / row.file;
        const std::string good = readAll(p);
        ::damage(p, Damage(damage), good);
        const std::vector<std::string> damaged = linesRead(p);
        std::vector<WindowId> created;
        const Seen seen = start(folder, created);
        deleteWindows(created);
        repair(p, good);
        judge(row, Damage(damage), seen);
        if (QTest::currentTestFailed())
            return;
        checkReadsAsGood(p, damaged, Damage(damage));
    }

    // A list cut short and the file of its records disagree: the message names the list
    // first, with its line count and the count the records expect.
    void listNamedBeforeItsRecords_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("records");
        QTest::newRow("fp") << "cas/fp" << "cas/fp" << "datfpsphp";
        QTest::newRow("carreran") << "cas/carreran" << "cas/carreran" << "datcarnphp";
        QTest::newRow("fp2") << "cas/fp2" << "cas/fp2" << "datfpmphp";
        QTest::newRow("lu3") << "lu3" << "lu3" << "datluggsphp";
        QTest::newRow("certifica") << "cas/certifica" << "cas/certifica" << "cas/certificah";
    }
    void listNamedBeforeItsRecords()
    {
        QFETCH(QString, file);
        QFETCH(QString, list);
        QFETCH(QString, records);
        if (!startupFolder)
            startupFolder = std::make_unique<ProgramFolder>();
        const fs::path p = startupFolder->data() / file.toStdString();
        const std::string good = readAll(p);
        ::damage(p, Damage::Half, good);
        std::vector<WindowId> created;
        const Seen seen = start(*startupFolder, created);
        deleteWindows(created);
        repair(p, good);
        QVERIFY(seen.failed);
        QVERIFY(!seen.messages.isEmpty());
        const QString& m = seen.messages[0];
        const QString data = QString::fromStdString(startupFolder->data().string()) + "/";
        const qsizetype atList = m.indexOf(data + list);
        const qsizetype atRecords = m.indexOf(data + records);
        QVERIFY2(m.startsWith("Error en ") && atList >= 0 && atRecords > atList, qPrintable(m));
        // "tiene n líneas" / "tienen n líneas": the list's count, then the one expected.
        QVERIFY2(QRegularExpression(" tienen? \\d+ líneas.* espera \\d+ ").match(m).hasMatch(),
                 qPrintable(m));
    }

    // A file of records (or blocks) that is empty or cut short, against an intact list: the
    // one message names the records file first, says it is empty or short, then names the list.
    void damagedRecordsNamedFirst_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("damage");
        QTest::addColumn<QString>("list");
        const std::pair<const char*, const char*> empty[] = {
            {"datgradosphp", "cas/carreran"}, {"datfpsphp", "cas/fp"},
            {"datfpmphp", "cas/fp2"},         {"datluggsphp", "lu1"},
            {"datluggmphp", "lu1"},           {"datlugbasphp", "lu1"},
        };
        for (const auto& [file, list] : empty)
            QTest::newRow(qPrintable(QString("%1: empty").arg(file)))
                << QString(file) << int(Damage::Empty) << QString(list);
        const std::pair<const char*, const char*> cut[] = {
            {"cas/asignafp", "cas/fp"},       {"cas/asignagm", "cas/fp2"},
            {"cas/asignaba", "cas/fpba"},     {"cas/asignaot", "cas/otros"},
            {"cas/certificah", "cas/certifica"}, {"datluggsphp", "lu1"},
            {"datluggmphp", "lu1"},           {"datlugbasphp", "lu1"},
        };
        for (const auto& [file, list] : cut)
            QTest::newRow(qPrintable(QString("%1: cut at half").arg(file)))
                << QString(file) << int(Damage::Half) << QString(list);
    }
    void damagedRecordsNamedFirst()
    {
        QFETCH(QString, file);
        QFETCH(int, damage);
        QFETCH(QString, list);
        if (!startupFolder)
            startupFolder = std::make_unique<ProgramFolder>();
        const fs::path p = startupFolder->data() / file.toStdString();
        const std::string good = readAll(p);
        ::damage(p, Damage(damage), good);
        std::vector<WindowId> created;
        const Seen seen = start(*startupFolder, created);
        deleteWindows(created);
        repair(p, good);
        QVERIFY(seen.failed);
        QCOMPARE(seen.messages.size(), 1);
        const QString& m = seen.messages[0];
        const QString data = QString::fromStdString(startupFolder->data().string()) + "/";
        const QString said = Damage(damage) == Damage::Empty ? ": el fichero está vacío ("
                                                             : ": faltan líneas (hay ";
        QVERIFY2(m.startsWith("Error en el fichero " + data + file) && m.contains(said),
                 qPrintable(m));
        const QRegularExpression named(QRegularExpression::escape(data + list) + "[ ,]");
        QVERIFY2(m.indexOf(named) > m.indexOf(said), qPrintable(m));
    }

    // One line of a Latin-1 list saved as UTF-8: the program shows its letters, not the
    // bytes of their UTF-8 form.
    void oneLineInUtf8ShowsItsLetters()
    {
        ProgramFolder folder;
        const fs::path p = folder.data() / "cas/carreran";
        std::string bytes = readAll(p);
        const std::string name = "Dise\xF1o y Desarrollo de Videojuegos";
        const std::size_t at = bytes.find(name);
        QVERIFY(at != std::string::npos);
        bytes.replace(at, name.size(), utf8(name));
        writeAll(p, bytes);
        std::vector<WindowId> created;
        const Seen seen = start(folder, created);
        QVERIFY2(!seen.failed && seen.messages.isEmpty(), qPrintable(seen.messages.join(" | ")));
        bool found = false;
        for (int d = 1; d <= DegreeCount; ++d)
            found |= QString::fromUtf8(DegreeNames[std::size_t(d)].view()).trimmed() ==
                     QStringLiteral("Diseño y Desarrollo de Videojuegos");
        deleteWindows(created);
        QVERIFY(found);
    }

    void onDemandFile_data() { addRows(When::OnDemand); }
    void onDemandFile()
    {
        QFETCH(QString, file);
        QFETCH(int, damage);
        const Row& row = *rowOf(file.toStdString());
        if (!onDemandFolder) {
            onDemandFolder = std::make_unique<ProgramFolder>();
            const Seen seen = start(*onDemandFolder, onDemandWindows);
            QVERIFY2(!seen.failed && seen.messages.isEmpty(), qPrintable(seen.messages.join(" | ")));
        }
        const fs::path p = onDemandFolder->data() / row.file;
        const std::string good = readAll(p);
        ::damage(p, Damage(damage), good);
        const std::vector<std::string> damaged = linesRead(p);
        RecordingDesktop desk;
        openView(row.file);
        QCoreApplication::processEvents();
        repair(p, good);
        if (QTest::currentTestFailed())
            return;
        judge(row, Damage(damage), Seen{StartupFailed != 0, desk.messages});
        if (QTest::currentTestFailed())
            return;
        checkReadsAsGood(p, damaged, Damage(damage));
        // Whatever the file held, the view stays in one of the program's windows (the pop-ups
        // over a section aside: the cut-off marks, the region map, the statistics over a title).
        QStringList shown;
        for (int i = 0; i < kWindowCount; ++i)
            if (const auto id = WindowId(i); id != WindowId::Form4 && id != WindowId::Form6 &&
                                             id != WindowId::Form7 &&
                                             id != WindowId::Estadisticas && WindowOf(id) &&
                                             WindowOf(id)->isVisible())
                shown << WindowName(id);
        QCOMPARE(shown.size(), 1);
    }

    void cleanupTestCase()
    {
        deleteWindows(onDemandWindows);
        onDemandFolder.reset();
    }
};

QTEST_MAIN(TestDamage)
#include "test_damage.moc"
