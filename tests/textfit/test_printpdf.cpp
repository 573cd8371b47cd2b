// Printouts on paper lose no text: every word of the printed lines is in the PDF, and no word
// runs into the next column or off the page. Long lines wrap inside their column; padded
// columns (marks) line up in a fixed-pitch font.
#include "pdfcheck.h"
#include "recordingdesktop.h"

#include "degrees/grados.h"
#include "vocational/superior.h"
#include "vocational/superiorviews.h"
#include "shared/data/comunes.h"
#include "shared/data/degreedata.h"
#include "shared/printing.h"
#include "shared/startup.h"
#include "languages.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QSettings>

#include <QTemporaryDir>
#include <functional>
#include <QtTest>

using namespace tavrino;

namespace {

// A line of running text longer than any column, with accents.
std::string longLine(int i)
{
    return "Línea " + std::to_string(i) +
           ": máster universitario de formación del profesorado de educación secundaria";
}

}  // namespace

class TestPrintPdf : public QObject {
    Q_OBJECT
    QTemporaryDir tmp_;
    std::unique_ptr<test::RecordingDesktop> desk_;

    // Prints through print() into a PDF named after the test row and checks it.
    void checkPrintout(const QString& name, const std::function<void()>& print)
    {
        desk_->printToPdf = pdf(QString::fromLatin1(QTest::currentDataTag()) + '-' + name);
        QFile::remove(desk_->printToPdf);
        print();
        QVERIFY2(QFileInfo::exists(desk_->printToPdf), qPrintable(name + " printed nothing"));
        QVERIFY2(PrintLineCount > 0, qPrintable(name));
        const QStringList problems =
            test::PrintoutProblems(desk_->printToPdf, PrintBuffer, PrintLineCount);
        QVERIFY2(problems.isEmpty(), qPrintable(name + ":\n" + problems.join('\n')));
    }

    QString pdf(const QString& name) const
    {
        const QString keep = qEnvironmentVariable("TAVRINO_PRINT_OUT");
        return QDir(keep.isEmpty() ? tmp_.path() : keep).filePath(name + QStringLiteral(".pdf"));
    }

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp_.filePath("settings"));
    }
    void init()
    {
        desk_ = std::make_unique<test::RecordingDesktop>();
        BoldLines[0] = 0;
    }
    void cleanup() { desk_.reset(); }

    void printLinePieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("fits") << "uno dos" << QStringList{"uno dos"};
        const QString a = QString(60, QLatin1Char('a'));
        QTest::newRow("at the last blank") << a + " bbbb cc" << QStringList{a + " bbbb", "cc"};
        QTest::newRow("indent kept") << "   " + a + " bbbbbb"
                                     << QStringList{"   " + a, "   bbbbbb"};
        const QString e = QString(40, QChar(0xE9));  // two bytes each
        QTest::newRow("whole characters") << e << QStringList{QString(32, QChar(0xE9)), QString(8, QChar(0xE9))};
        QTest::newRow("no blank") << QString(70, QLatin1Char('x'))
                                  << QStringList{QString(65, QLatin1Char('x')), QString(5, QLatin1Char('x'))};
    }
    void printLinePieces()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        QStringList got;
        for (const std::string& p : PrintLinePieces(text.toStdString()))
            got << QString::fromStdString(p);
        QCOMPARE(got, pieces);
    }

    void twoColumnRows_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("short") << "IES Sur" << QStringList{"IES Sur" + QString(3, ' ') + "Jaén"};
        QTest::newRow("long") << "Centro Integrado"
                              << QStringList{"Centro Integrado", QString(10, ' ') + "Jaén"};
    }
    void twoColumnRows()
    {
        QFETCH(QString, first);
        QFETCH(QStringList, lines);
        QStringList got;
        for (const std::string& p : TwoColumnPrintLines(first.toStdString(), 10, "Jaén"))
            got << QString::fromStdString(p);
        QCOMPARE(got, lines);
    }

    // The two layouts, both fonts, lines longer than a column or the page.
    void longLinesStayInTheirColumn_data()
    {
        QTest::addColumn<bool>("columns");
        QTest::addColumn<bool>("courier");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("count");
        QTest::newRow("lines courier 10") << false << true << 10 << 40;
        QTest::newRow("lines arial 12") << false << false << 12 << 40;
        QTest::newRow("lines courier 12") << false << true << 12 << 60;
        QTest::newRow("columns courier") << true << true << 8 << 120;
        QTest::newRow("columns arial") << true << false << 8 << 400;
    }
    void longLinesStayInTheirColumn()
    {
        QFETCH(bool, columns);
        QFETCH(bool, courier);
        QFETCH(int, size);
        QFETCH(int, count);
        desk_->printToPdf = pdf(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        PrintBuffer[0] = "Listado de prueba";
        PrintLineCount = 0;
        for (int i = 1; i <= count; ++i)
            AppendWrappedPrintLine(i % 3 ? longLine(i) : "   Universidad " + std::to_string(i));
        BoldLines[0] = 1;
        BoldLines[1] = 2;
        QVERIFY(RunPrintDialog(nullptr));
        QVERIFY(columns ? PrintColumns(PrintBuffer, PrintLineCount, courier)
                        : PrintLines(PrintBuffer, PrintLineCount, courier, size));
        const QStringList problems =
            test::PrintoutProblems(desk_->printToPdf, PrintBuffer, PrintLineCount);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The degrees window's printouts over the sample data, in each language.
    void degreesWindowPrintouts_data() { test::addLanguageRows(); }
    void degreesWindowPrintouts()
    {
        QFETCH(int, language);
        QVERIFY(SaveLanguageSetting(language));
        InitSharedData(test::builtProgramDir());
        QCOMPARE(int(StartupFailed), 0);
        auto w = std::make_unique<TForm1>();
        QVERIFY2(desk_->messages.isEmpty(), qPrintable(desk_->messages.join('\n')));
        w->show();

        for (int d : {1, DegreeCount / 2, DegreeCount}) {
            SelectedDegree = d;
            checkPrintout(QStringLiteral("degree%1").arg(d), [&] { w->BotImprimirNClick(); });
            // The marks of the universities line up: their right edges are one. They stand in
            // the first of three columns of a landscape page, or in the left half of a portrait
            // one (a short printout).
            const test::PdfText text = test::ReadPdfWords(desk_->printToPdf);
            QVERIFY(!text.pages.isEmpty());
            const QSizeF page = text.pages.first();
            const double firstColumn = page.width() > page.height() ? 250 : page.width() / 2;
            static const QRegularExpression mark(QStringLiteral("^\\d+,\\d$"));
            QList<double> rights;
            for (const test::PdfWord& word : text.words)
                if (word.page == 0 && mark.match(word.text).hasMatch() && word.box.left() < firstColumn)
                    rights << word.box.right();
            QVERIFY(rights.size() > 2);
            for (double r : rights)
                QVERIFY2(std::abs(r - rights.first()) < 0.6,
                         qPrintable(QStringLiteral("degree %1: marks end at %2 and %3").arg(d).arg(rights.first()).arg(r)));
        }
        const QList<void (TForm1::*)()> arts{&TForm1::BotArtesPlasClick, &TForm1::BotMusicaClick,
                                             &TForm1::BotDanzaClick, &TForm1::BotDramaticoClick};
        for (int k = 0; k < arts.size(); ++k) {
            (w.get()->*arts[k])();
            checkPrintout(QStringLiteral("arts%1").arg(k), [&] { w->BotImprimirNClick(); });
        }
        checkPrintout(QStringLiteral("masters"), [&] { w->PrintMasters(); });
        w->BotMenuDeporClick();
        for (int row = 0; row < w->ListComunidad->count(); ++row) {
            w->ListComunidad->setCurrentRow(row);
            PrintLineCount = 0;
            desk_->printToPdf = pdf(QStringLiteral("other"));
            QFile::remove(desk_->printToPdf);
            w->PrintOtherStudy();
            if (!QFileInfo::exists(desk_->printToPdf))
                continue;  // a line that leads to a web page prints nothing
            const QStringList problems =
                test::PrintoutProblems(desk_->printToPdf, PrintBuffer, PrintLineCount);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        }
        w.reset();
        FreeSharedData();
    }

    // The higher-level title sheets over the sample data: three titles, every region, in
    // three columns.
    void titleSheets_data() { test::addLanguageRows(); }
    void titleSheets()
    {
        QFETCH(int, language);
        QVERIFY(SaveLanguageSetting(language));
        InitSharedData(test::builtProgramDir());
        QCOMPARE(int(StartupFailed), 0);
        auto form1 = std::make_unique<TForm1>();
        auto w = std::make_unique<TForm8>();
        Form8 = w.get();
        QVERIFY2(desk_->messages.isEmpty(), qPrintable(desk_->messages.join('\n')));
        std::vector<int> regions;
        for (int r = 1; r <= kRegionCount; ++r)
            regions.push_back(r);
        std::vector<int> titles;
        for (int t : {1, HigherTitleCount / 2, HigherTitleCount})
            for (int k = t; k >= 1; --k)
                if (HigherTitles[std::size_t(k)].view().substr(0, 1) != "-") {
                    titles.push_back(k);
                    break;
                }
        QVERIFY(!titles.empty());
        for (int t : titles) {
            checkPrintout(QStringLiteral("title%1").arg(t), [&] {
                BuildTitleSheet(t, regions, w->Places);
                MarkRegionHeadingsBold();
                QVERIFY(PrintLineCount > 10);
                if (RunPrintDialog(nullptr))
                    PrintColumns(PrintBuffer, PrintLineCount, true);
            });
        }
        Form8 = nullptr;
        w.reset();
        form1.reset();
        FreeSharedData();
    }
};

QTEST_MAIN(TestPrintPdf)
#include "test_printpdf.moc"
