// The degrees window's masters, other studies, explanation and arts sections over the sample
// data folder copied beside the built program, in the four languages.
// With TAVRINO_SHOTS set to a folder, each view is also saved there as a picture.
#include "controls.h"
#include "degreewindow.h"
#include "widgethelpers.h"
#include "languages.h"
#include "recordingdesktop.h"
#include "recordingpagesurface.h"
#include "shared/data/uitexts.h"
#include "shots.h"

#include "degrees/grados.h"
#include "degrees/gradostext.h"
#include "degrees/gradosviews.h"
#include "shared/data/degreerequirements.h"
#include "shared/data/numeric.h"
#include "shared/data/arts.h"
#include "frame/frame.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/degreedata.h"
#include "shared/data/lists.h"
#include "shared/printing.h"
#include "shared/startup.h"
#include "widgets/bitbutton.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/richmemo.h"

#include <QListWidget>
#include <QMap>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace tavrino;

class TestGradosTextSample : public QObject, test::DegreeWindowUser {
    Q_OBJECT

    std::unique_ptr<test::RecordingDesktop> desk;
    QTemporaryDir settingsDir;

    // The arts list of a data file, as the window reads it.
    static ArtsLines artsList(const char* file)
    {
        ArtsLines lines;
        std::string message;
        if (!ReadArtsList(LanguageDataFile(file), WideListWidth, lines, message))
            qWarning("%s", message.c_str());
        return lines;
    }
    QListWidget* listSel() const { return ctl<QListWidget>("ListSel"); }
    QListWidget* regionList() const { return ctl<QListWidget>("ListComunidad"); }

    void shot(const QString& name) { test::saveShot(w.get(), name, 200); }

    void open(const char* folder)
    {
        w.reset();
        desk = std::make_unique<test::RecordingDesktop>();
        // The language is saved in the test's own settings before the texts are read.
        const QStringList folders{"cas/", "val/", "gal/", "eus/"};
        QVERIFY(folders.contains(folder));
        QVERIFY(test::StartInLanguage(int(folders.indexOf(folder))));
        QCOMPARE(LanguageFolder, std::string(folder));
        QFile texts(QString::fromStdString(DataDir + LanguageFolder + "textos"));
        QVERIFY(texts.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = texts.readAll().split('\n');
        QVERIFY(lines.size() > 551);
        QCOMPARE(QString(UIText(551)).trimmed(), QString::fromLatin1(lines[550]).trimmed());
        makeWindow();
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
    }

    // What the printer drew of the lines of a printout, in drawing order, without its page
    // headers; the pages are letter paper as wide, in the recording surface's half-em
    // characters, as the printer's fixed-pitch font finds it (a column of three: 50
    // characters).
    struct Drawn {
        QString text;
        int x = 0, y = 0, page = 0;
    };
    static QList<Drawn> drawnLines(const test::RecordingPageSurface& surface)
    {
        const QStringList header{QString::fromStdString(PrintBuffer[0].str()), UIText(175),
                                 "2025/26"};
        QList<Drawn> out;
        for (int p = 0; p < surface.pages.size(); ++p)
            for (const auto& t : surface.pages[p].texts())
                if (!header.contains(t.text) && !QRegularExpression("^\\d+$").match(t.text).hasMatch())
                    out << Drawn{t.text, t.rect.x(), t.rect.y(), p};
        return out;
    }
    static QString TrimTrailing(QString s)
    {
        while (s.endsWith(' '))
            s.chop(1);
        return s;
    }

    static int indentOf(const QString& s)
    {
        int n = 0;
        while (n < s.size() && s[n] == ' ')
            ++n;
        return n;
    }

private slots:
    void initTestCase()
    {
        // Settings of its own: the language each case saves is never the user's.
        QVERIFY(settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    }
    void cleanup()
    {
        w.reset();
        desk.reset();
    }

    void sectionsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("folder");
        for (const char* f : {"cas/", "val/", "gal/", "eus/"})
            QTest::newRow(f) << f;
    }
    void sectionsInEveryLanguage()
    {
        QFETCH(QString, folder);
        open(folder.toLatin1().constData());
        const QString lang = folder.left(3);

        // Arts: every list has its titles, specialities and places.
        const char* names[] = {"plastic", "music", "dance", "drama"};
        const char* files[] = {"artesplas", "musica", "danza", "dramatico"};
        for (int k = 0; k < 4; ++k) {
            QVERIFY(test::PressArtsEntry(w.get(), test::ArtsEntry(k + 1)));
            QVERIFY2(listSel()->count() > 2, names[k]);
            const ArtsLines list = artsList(files[k]);
            QVERIFY(FindArtsMarker(list, "f1") > 0);
            QVERIFY(FindArtsMarker(list, "f2") > 0);
            if (lang == "cas")
                shot(QString("arts-%1-titles").arg(names[k]));
            QVERIFY(press("BotArtesEsp"));
            if (k > 0) {
                QVERIFY(listSel()->count() > 0);
                QVERIFY(press("BotArtesLug"));
                QVERIFY2(listSel()->count() > 5, names[k]);
                if (lang == "cas")
                    shot(QString("arts-%1-places").arg(names[k]));
            }
            QVERIFY(press("BotRetroceder"));
        }
        // Plastic arts: 17 specialities, centres in most regions, every one with a speciality.
        QVERIFY(test::PressArtsEntry(w.get(), "BotArtesPlas"));
        const ArtsLines plastic = artsList("artesplas");
        const std::vector<PlasticCentre> centres = PlasticCentres(plastic);
        QVERIFY(centres.size() >= 17);
        for (const PlasticCentre& c : centres) {
            QVERIFY(c.region >= 1 && c.region <= 19);
            QVERIFY2(!c.specialities.empty(), c.name.c_str());
            QVERIFY(!c.address.empty());
        }
        QCOMPARE(int(PlasticSpecialityNames(plastic).size()), 17);
        int offered = 0;
        for (int s = 0; s <= 16; ++s)
            offered += !PlasticSpecialityCentreLines(plastic, s).empty();
        QVERIFY(offered >= 14);
        QVERIFY(press("BotArtesEsp"));
        QCOMPARE(regionList()->count(), 17);
        QVERIFY(test::PressRow(regionList(), 0));
        QVERIFY(listSel()->count() > 4);
        if (lang == "cas")
            shot("arts-plastic-speciality");
        QVERIFY(press("BotArtesLug"));
        if (lang == "cas")
            shot("arts-plastic-map");
        QVERIFY(test::ClickRegion(w.get(), 1));
        QVERIFY(listSel()->count() > 4);
        if (lang == "cas")
            shot("arts-plastic-region");
        QVERIFY(press("BotRetroceder"));
        QVERIFY(ctl<Panel>("PanelMenu")->isVisible());

        // Masters text and other studies with their subjects.
        QVERIFY(test::PressInfoEntry(w.get(), "BotMaster"));
        QVERIFY(ctl<RichMemo>("RichSalidas")->lineCount() > 10);
        if (lang == "cas")
            shot("masters");
        QVERIFY(press("BotRetroceder"));
        QVERIFY(OtherStudyCount >= 6);
        QVERIFY(press("BotMenuDepor"));
        QCOMPARE(regionList()->count(), OtherStudyCount);
        QVERIFY(test::PressRow(regionList(), 1));
        QVERIFY(listSel()->count() > 3);
        if (lang == "cas")
            shot("other-studies");
        QVERIFY(press("BotRetroceder"));
        QVERIFY(ctl<Panel>("PanelMenu")->isVisible());
        int withSubjects = 0;
        for (int i = 1; i <= OtherStudyCount; ++i)
            withSubjects += !OtherStudySubjectLines(i).empty();
        QVERIFY(withSubjects >= 5);

        // The explanation panel to its last step.
        auto* Timergrado = ctl<QTimer>("Timergrado");
        auto* Timerfrase = ctl<QTimer>("Timerfrase");
        QVERIFY(test::PressInfoEntry(w.get(), "botinfo1"));
        for (int step = 0; step <= 9; ++step) {
            for (int i = 0; i < 3000 && Timergrado->isActive(); ++i)
                explanation()->TimergradoTimer();
            for (int i = 0; i < 400 && Timerfrase->isActive(); ++i)
                explanation()->TimerfraseTimer();
            if (step == 3 && lang == "cas")
                shot("explanation-step3");
            if (step < 9)
                QVERIFY(press("BotAvanza"));
        }
        QVERIFY(!ctl<BitButton>("BotAvanza")->isEnabled());
        shot("explanation-" + lang);
        QVERIFY(press("BotAcabarG"));
        QVERIFY(desk->messages.isEmpty());
    }

    void listPrintoutsKeepTheirLines_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("entry");
        for (const char* f : {"cas/", "gal/", "eus/"})
            for (const char* e : {"BotMusica", "BotDanza", "BotDramatico", "BotArtesPlas"})
                QTest::newRow(qPrintable(QString(f) + e)) << f << e;
    }
    void listPrintoutsKeepTheirLines()
    {
        QFETCH(QString, folder);
        QFETCH(QString, entry);
        open(folder.toLatin1().constData());
        test::RecordingPageSurface surface(7.0, 8.93);
        SetPrintSurface(&surface);
        desk->printToPdf = QDir::temp().filePath("tavrino-arts.pdf");
        QVERIFY(test::PressArtsEntry(w.get(), entry.toLatin1().constData()));
        QVERIFY(press("BotImprimirN"));
        SetPrintSurface(nullptr);
        QVERIFY(PrintLineCount > 20);
        QCOMPARE(surface.pages.first().orientation, PrintLineCount < 75 ? QPageLayout::Portrait
                                                                        : QPageLayout::Landscape);

        // The printer draws the lines as they are: none too wide for its column.
        QStringList buffer;
        for (int i = 1; i <= PrintLineCount; ++i) {
            const QString l = QString::fromStdString(PrintBuffer[std::size_t(i)].str());
            QVERIFY2(l.size() <= 50, qPrintable(l));
            if (!l.trimmed().isEmpty())
                buffer << l;
        }
        const QList<Drawn> drawn = drawnLines(surface);
        QStringList texts;
        for (const Drawn& d : drawn)
            texts << d.text;
        QStringList sortedBuffer = buffer, sortedTexts = texts;
        sortedBuffer.sort();
        sortedTexts.sort();
        QCOMPARE(sortedTexts, sortedBuffer);

        // Where a line of the list goes on over the next print line, the next line's first
        // word did not fit on it (no ragged breaks), and it stands under its item.
        const char* file = entry == "BotMusica" ? "musica" : entry == "BotDanza" ? "danza"
                         : entry == "BotDramatico" ? "dramatico" : "artesplas";
        const auto collapsed = [](const QString& t) { return t.simplified(); };
        QStringList source;
        for (const std::string& l : artsList(file))
            source << collapsed(QString::fromStdString(l));
        int wraps = 0;
        int itemIndent = -1;  // indent of the line the previous print line went on from
        for (int i = 1; i < PrintLineCount; ++i) {
            const QString a = QString::fromStdString(PrintBuffer[std::size_t(i)].str());
            const QString b = QString::fromStdString(PrintBuffer[std::size_t(i) + 1].str());
            if (a.trimmed().isEmpty() || b.trimmed().isEmpty())
                continue;
            const QString joined = collapsed(a) + " " + collapsed(b);
            bool wrap = false;
            for (const QString& l : source)
                wrap = wrap || (l.contains(joined) && !l.contains(collapsed(b) + " " + collapsed(b)));
            if (!wrap) {
                itemIndent = -1;
                continue;
            }
            ++wraps;
            if (itemIndent < 0)
                itemIndent = indentOf(a);
            const QString word = b.trimmed().section(' ', 0, 0);
            QVERIFY2(a.size() + 1 + word.size() > 50, qPrintable(a + " | " + b));
            QCOMPARE(indentOf(b), itemIndent + 2);
        }
        if (entry == "BotMusica")
            QVERIFY(wraps > 3);

        // No web address starts a column or a page away from its centre's name.
        QMap<std::pair<int, int>, Drawn> columnTop;
        for (const Drawn& d : drawn) {
            const auto key = std::make_pair(d.page, d.x);
            if (!columnTop.contains(key) || d.y < columnTop[key].y)
                columnTop[key] = d;
        }
        for (const Drawn& d : columnTop)
            QVERIFY2(!d.text.trimmed().startsWith("http"), qPrintable(d.text));

        // With TAVRINO_PRINT_OUT naming a folder, the printout is also kept there as a PDF file.
        const QString keep = qEnvironmentVariable("TAVRINO_PRINT_OUT");
        if (!keep.isEmpty()) {
            desk->printToPdf = keep + "/arts-" + folder.left(3) + "-" + entry + ".pdf";
            QVERIFY(press("BotImprimirN"));
        }
    }

    void degreePrintoutKeepsItsLines_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("which");
        for (const char* f : {"cas/", "gal/"})
            for (const char* which : {"first", "mostUniversities", "longestName"})
                QTest::newRow(qPrintable(QString(f) + which)) << f << which;
    }
    void degreePrintoutKeepsItsLines()
    {
        QFETCH(QString, folder);
        QFETCH(QString, which);
        open(folder.toLatin1().constData());
        // The degree of the row: the first one, the one taught at most universities, or the one
        // taught at the university with the longest name.
        int degree = 1, most = 0, longest = 0;
        for (int d = 1; d <= DegreeCount; ++d) {
            const auto& unis = DegreeUniversities[std::size_t(d)];
            const int n = std::min<int>(unis[0], kDegreeEntryCapacity);
            if (n == 0 || DegreeBranch[std::size_t(d)] < 1)
                continue;
            int name = 0;
            for (int k = 1; k <= n; ++k) {
                const int u = unis[std::size_t(k)];
                if (u >= 1 && u <= UniversityCount)
                    name = std::max(name, int(QString::fromStdString(
                                              UniversityNames[std::size_t(u)].str()).trimmed().size()));
            }
            if ((which == "mostUniversities" && n > most) || (which == "longestName" && name > longest))
                degree = d;
            most = std::max(most, n);
            longest = std::max(longest, name);
        }
        QVERIFY(test::OpenDegree(w.get(), degree));
        const std::vector<std::string> unis = UniversityLines(degree);
        const std::vector<std::string> reqs = RequirementLines(degree, false);

        test::RecordingPageSurface surface(7.0, 8.93);
        SetPrintSurface(&surface);
        desk->printToPdf = QDir::temp().filePath("tavrino-degree.pdf");
        QVERIFY(press("BotImprimirN"));
        SetPrintSurface(nullptr);
        QVERIFY(PrintLineCount > 20);

        // The universities and the requirements, up to the description's heading: no line too
        // wide for a column, and each drawn as it is; in columns, the description too (on
        // portrait pages the printer fills its wider rows with it).
        const QString described = QString(13, ' ') + UIText(278);
        QStringList drawnTexts;
        const QList<Drawn> drawn = drawnLines(surface);
        for (const Drawn& d : drawn)
            drawnTexts << d.text;
        int end = 1;
        while (end <= PrintLineCount && QString::fromStdString(PrintBuffer[std::size_t(end)].str()) != described)
            ++end;
        QVERIFY(end < PrintLineCount);
        for (int i = 1; i <= PrintLineCount; ++i) {
            const QString l = QString::fromStdString(PrintBuffer[std::size_t(i)].str());
            QVERIFY2(l.size() <= 50 || (i > end && PrintLineCount < 75), qPrintable(l));
            if (i <= end && !l.trimmed().isEmpty())
                QVERIFY2(drawnTexts.contains(TrimTrailing(l)), qPrintable(l));
        }

        // Where a line goes on over the next print line, the next line's first word did not
        // fit on it, it stands under its item, and both print in one column; a mark never
        // stands on a line of its own.
        const auto collapsed = [](const QString& t) { return t.simplified(); };
        QStringList source;
        for (const auto* lines : {&unis, &reqs})
            for (const std::string& l : *lines)
                source << collapsed(QString::fromStdString(l).mid(1));
        const auto at = [&drawn](const QString& t) {
            for (const Drawn& d : drawn)
                if (d.text == t)
                    return d;
            return Drawn{};
        };
        int wraps = 0;
        int itemIndent = -1;
        for (int i = 1; i < end; ++i) {
            const QString a = QString::fromStdString(PrintBuffer[std::size_t(i)].str());
            const QString b = QString::fromStdString(PrintBuffer[std::size_t(i) + 1].str());
            QVERIFY2(!QRegularExpression("^(\\d+,\\d|-)$").match(b.trimmed()).hasMatch(),
                     qPrintable(a + " | " + b));
            bool wrap = false;
            if (!a.trimmed().isEmpty() && !b.trimmed().isEmpty())
                for (const QString& l : source)
                    wrap = wrap || (l.contains(collapsed(a) + " " + collapsed(b)) && !l.startsWith(collapsed(b)));
            if (!wrap) {
                itemIndent = -1;
                continue;
            }
            ++wraps;
            if (itemIndent < 0)
                itemIndent = indentOf(a);
            const QString word = b.trimmed().section(' ', 0, 0);
            // A university's last line keeps room for its mark.
            QVERIFY2(a.size() + 1 + word.size() > 46, qPrintable(a + " | " + b));
            QCOMPARE(indentOf(b), itemIndent + 2);
            const Drawn da = at(TrimTrailing(a)), db = at(TrimTrailing(b));
            QCOMPARE(db.page, da.page);
            QCOMPARE(db.x, da.x);
            QVERIFY(db.y > da.y);
        }
        if (which == "longestName")
            QVERIFY(wraps > 0);

        const QString keep = qEnvironmentVariable("TAVRINO_PRINT_OUT");
        if (!keep.isEmpty()) {
            desk->printToPdf = keep + "/degree-" + folder.left(3) + "-" + which + ".pdf";
            QVERIFY(press("BotImprimirN"));
        }
    }
    void mastersPrintoutKeepsItsIndents_data()
    {
        QTest::addColumn<QString>("folder");
        for (const char* f : {"cas/", "gal/", "eus/"})
            QTest::newRow(f) << f;
    }
    void mastersPrintoutKeepsItsIndents()
    {
        QFETCH(QString, folder);
        open(folder.toLatin1().constData());
        // A portrait row of 77 characters, as on A4 and letter paper.
        test::RecordingPageSurface surface(6.0, 8.93);
        SetPrintSurface(&surface);
        desk->printToPdf = QDir::temp().filePath("tavrino-masters.pdf");
        QVERIFY(test::PressInfoEntry(w.get(), "BotMaster"));
        const QStringList source = ctl<RichMemo>("RichSalidas")->lines();
        QVERIFY(press("BotImprimir"));
        SetPrintSurface(nullptr);
        QVERIFY(PrintLineCount > 10);
        const QString keep = qEnvironmentVariable("TAVRINO_PRINT_OUT");
        if (!keep.isEmpty()) {
            desk->printToPdf = keep + "/masters-" + folder.left(3) + ".pdf";
            QVERIFY(press("BotImprimir"));
        }

        // The rows the printer drew, in their order.
        QStringList rows;
        for (const Drawn& d : drawnLines(surface))
            rows << d.text;

        // An indented item starts where the text starts one; the lines it goes on over stand
        // deeper, never at the indent of an item of its own.
        int items = 0, wrapped = 0;
        for (int i = 0; i < rows.size(); ++i) {
            const QString& l = rows[i];
            if (indentOf(l) == 0)
                continue;
            bool starts = false;
            for (const QString& s : source)
                starts = starts || (indentOf(s) == indentOf(l) && s.trimmed().startsWith(l.trimmed().left(12)));
            if (starts) {
                ++items;
                continue;
            }
            ++wrapped;
            QVERIFY2(i > 0 && (indentOf(l) == indentOf(rows[i - 1]) + 2 || indentOf(l) == indentOf(rows[i - 1])),
                     qPrintable(l));
            QVERIFY2(indentOf(l) > 2, qPrintable(l));
        }
        QVERIFY(items > 5);
        QVERIFY(wrapped > 0);
    }

    void printedDegreeFitsItsLines()
    {
        open("cas/");
        test::RecordingPageSurface surface;
        SetPrintSurface(&surface);
        desk->printToPdf = QDir::temp().filePath("tavrino-degree.pdf");
        const QString keep = qEnvironmentVariable("TAVRINO_PRINT_OUT");
        if (!keep.isEmpty()) {
            SetPrintSurface(nullptr);
            desk->printToPdf = keep + "/degree-sample.pdf";
        }
        QVERIFY(test::OpenDegree(w.get(), 1));
        QVERIFY(press("BotImprimirN"));
        QVERIFY(PrintLineCount > 20);
        for (int i = 1; i <= PrintLineCount; ++i) {
            const std::string l = PrintBuffer[std::size_t(i)].str();
            QVERIFY2(l.empty() || l[0] != '<', l.c_str());
        }
        shot("degree-printed");
        SetPrintSurface(nullptr);
    }
};

QTEST_MAIN(TestGradosTextSample)
#include "test_gradostextsample.moc"
