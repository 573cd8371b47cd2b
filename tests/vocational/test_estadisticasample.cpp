// The vocational statistics window over the sample data folder copied beside the built
// program, with the place tables the degrees window loads. With TAVRINO_SHOTS set to a folder,
// each view is also saved there as a picture.
#include "controls.h"
#include "recordingdesktop.h"
#include "shots.h"

#include "degrees/grados.h"
#include "frame/frame.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/uitexts.h"
#include "shared/startup.h"
#include "vocational/estadistica.h"
#include "widgets/paintbox.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace tavrino;

class TestEstadisticaSample : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RecordingDesktop> desk;
    std::unique_ptr<TEstadisticas> w;

    template <class T = QWidget>
    T* c(const char* name) const { return test::control<T>(w.get(), name); }
    std::unique_ptr<TForm1> form1;

    void shot(const char* name)
    {
        while (c<QTimer>("Timer1")->isActive())
            w->Timer1Timer();
        test::saveClientShot(w.get(), name);
    }
    // Right edge of the value box of every visible bar stays inside the chart.
    void barsInsideChart()
    {
        const int first = c<QScrollBar>("ScrollBar1")->value();
        for (int i = first; i < first + kBarsVisible && i <= w->ChartItemCount; ++i) {
            const BarPlace p = PlaceBar(w->ChartMode, w->ChartOrigin, 1, w->BarValues[std::size_t(i)]);
            QVERIFY2(p.end + kLinkLength + kValueBoxWidth <= c<PaintBox>("chart1")->width(),
                     qPrintable(QString::fromStdString(w->BarLabels[std::size_t(i)])));
        }
    }

private slots:
    void initTestCase()
    {
        desk = std::make_unique<test::RecordingDesktop>();
        InitSharedData(qEnvironmentVariable("TAVRINO_BIN_DIR").toStdString());
        QCOMPARE(StartupFailed, std::uint8_t(0));
        w = std::make_unique<TEstadisticas>();  // created before the degrees window
        form1 = std::make_unique<TForm1>();
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        w->show();
    }
    void cleanupTestCase()
    {
        w.reset();
        form1.reset();
    }

    void titlesChart_data()
    {
        QTest::addColumn<int>("title");
        QTest::newRow("first title") << 2;
        QTest::newRow("a health title") << 76;
        QTest::newRow("last title before the courses") << 108;
    }
    void titlesChart()
    {
        QFETCH(int, title);
        QCOMPARE(w->StatTitleCount, 108);  // up to the "-!" courses
        SelectedHigherTitle = title;
        w->labelEstad1Click();
        QCOMPARE(w->StatSelected, title);
        QVERIFY(w->SelectedSlot > 0);
        for (int t = 1; t <= w->StatTitleCount; ++t)  // every title is taught somewhere
            if (w->StatTitles[std::size_t(t)][0] != '-')
                QVERIFY2(w->BarValues[std::size_t(t)] > 0, qPrintable(QString::number(t)));
        for (int p = 1; p <= c<QScrollBar>("ScrollBar1")->maximum(); p += 7) {
            c<QScrollBar>("ScrollBar1")->setValue(p);
            barsInsideChart();
        }
        c<QScrollBar>("ScrollBar1")->setValue(ChartScrollPosition(title, c<QScrollBar>("ScrollBar1")->maximum()));
        shot(qPrintable(QString("est_titles_%1").arg(title)));
        QVERIFY(desk->messages.isEmpty());
    }

    void familiesChart()
    {
        for (int f = 1; f <= 26; ++f) {
            StatsFamily = f;
            w->labelEstad3Click();
            QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
            QVERIFY(!w->FamilyValueMissing[std::size_t(f)]);
            barsInsideChart();
        }
        double total = 0;
        for (int f = 1; f <= 26; ++f)
            total += w->BarValues[std::size_t(f)] / 10.0;
        QVERIFY(qAbs(total - 100) < 0.5);
        StatsFamily = 21;
        w->labelEstad3Click();
        QCOMPARE(c<QLabel>("LabelEst2")->text(), QString("Familia: Sanidad"));
        shot("est_families");
    }

    // In every language each chart label and the icon before it stay inside the chart.
    void labelsFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* l : {"cas/", "val/", "gal/", "eus/"})
            QTest::newRow(l) << l;
    }
    void labelsFitInEveryLanguage()
    {
        QFETCH(QString, language);
        const std::string saved = LanguageFolder;
        LanguageFolder = language.toStdString();
        TEstadisticas other;
        LanguageFolder = saved;
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        QCOMPARE(other.StatTitleCount, w->StatTitleCount);
        const QFontMetrics fm(test::control<PaintBox>(&other, "chart1")->font());
        for (int t = 1; t <= other.StatTitleCount; ++t) {
            const QString label = QString::fromStdString(other.StatTitles[std::size_t(t)]);
            const int room = kTitlesOrigin - (label.startsWith('-') ? 33 : 0);
            QVERIFY2(fm.horizontalAdvance(label) <= room, qPrintable(label));
        }
        StatsFamily = 1;
        other.labelEstad3Click();
        for (int f = 1; f <= 26; ++f) {
            const QString label = QString::fromStdString(other.BarLabels[std::size_t(f)]);
            QVERIFY(!label.trimmed().isEmpty());
            QVERIFY2(fm.horizontalAdvance(label) <= kFamiliesOrigin - 33, qPrintable(label));
        }
        QVERIFY(desk->messages.isEmpty());
    }

    void titlesAndJobs()
    {
        w->labelEstad4Click();
        for (QListWidget* l : {c<QListWidget>("L1"), c<QListWidget>("L2")})
            for (int i = 0; i < l->count(); ++i)
                QVERIFY2(l->fontMetrics().horizontalAdvance(l->item(i)->text()) < l->viewport()->width(),
                         qPrintable(l->item(i)->text()));
        shot("est_jobs");
        w->LabelInfo1Click();
        w->LabelInfo2Click();
        QCOMPARE(desk->documents.size(), 2);
        QVERIFY(desk->urls.isEmpty());
    }
};

QTEST_MAIN(TestEstadisticaSample)
#include "test_estadisticasample.moc"
