// The universities, search and double-degree sections of the degrees window over the sample
// data folder copied beside the built program. With TAVRINO_SHOTS set to a folder, each view
// is also saved there as a picture.
#include "recordingdesktop.h"
#include "shots.h"

#include "degrees/grados.h"
#include "degrees/gradossections.h"
#include "shared/data/comunes.h"
#include "shared/data/degreedata.h"
#include "shared/frame.h"
#include "shared/startup.h"
#include "widgets/bitbutton.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace tavrino;

class TestGradosSample : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RecordingDesktop> desk;
    std::unique_ptr<TForm1> w;

    void shot(const char* name) { test::saveShot(w.get(), name); }
    int lineOf(const QString& text) const
    {
        for (int i = 0; i < w->ListComunidad->count(); ++i)
            if (w->ListComunidad->item(i)->text() == text)
                return i;
        return -1;
    }
    void clickLine(int i)
    {
        w->ListComunidad->setCurrentRow(i);
        w->ListComunidadClick();
    }

private slots:
    void initTestCase()
    {
        desk = std::make_unique<test::RecordingDesktop>();
        InitSharedData(qEnvironmentVariable("TAVRINO_BIN_DIR").toStdString());
        QCOMPARE(StartupFailed, std::uint8_t(0));
        w = std::make_unique<TForm1>();
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        w->show();
    }
    void cleanupTestCase() { w.reset(); }

    // The three entries with a list of centres find their files.
    void centresFilesOfTheSpecialEntries()
    {
        for (int u : {76, 82, 118}) {
            const char* file = CentreFileOf(u);
            QVERIFY(file);
            std::array<std::string, 151> lines;
            QVERIFY2(ReadLinesSwapMarks(DataDir + file, lines) > 0, file);
        }
        QVERIFY(desk->messages.isEmpty());
    }

    // A point of the map whose mask holds value.
    static QPoint pointOf(const RegionMap* map, int value)
    {
        for (int x = 1; x <= map->width(); ++x)
            for (int y = 1; y <= map->height(); ++y)
                if (map->maskAt({x, y}) == value)
                    return {x + 2, y + 2};
        return {};
    }

    void theMouseOnTheMap()
    {
        w->BotMenuUniClick();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QPoint madrid = pointOf(w->mapa, 13);
        QVERIFY(w->mapa->maskAt(madrid) == 13);
        QTest::mouseMove(w->mapa, madrid);
        QVERIFY(w->PanelMapa->isVisible());
        QCOMPARE(w->PanelMapa->text(), QString("Comunidad de Madrid"));
        QVERIFY(w->PanelMapa->y() > w->PanelEstrellas->y() + madrid.y());
        shot("uni-map");
        QTest::mouseClick(w->mapa, Qt::LeftButton, {}, madrid);
        QCOMPARE(SelectedRegion, 13);
        QVERIFY(w->ListComunidad->isVisible());
        QVERIFY(!w->PanelMapa->isVisible());
        QVERIFY(w->ListComunidad->count() > 5);
        w->BotRetrocederClick();
        w->BotRetrocederClick();
    }

    void universitiesOfARegion()
    {
        w->BotMenuUniClick();
        RegionUnderMouse = 1;
        w->mapaClick();
        QVERIFY(w->ListComunidad->count() > 5);
        shot("uni-region");
        const int granada = lineOf("Universidad de Granada");
        QVERIFY(granada >= 0);
        clickLine(granada);
        QVERIFY(w->GridNotas->rowCount() > 16);
        QCOMPARE(w->GridNotas->item(0, 0)->text().left(1), QString("-"));  // grouped by branch
        shot("uni-granada");
        const int unia = lineOf("U. Internacional de Andalucía");
        QVERIFY(unia >= 0);
        clickLine(unia);
        QCOMPARE(w->ChosenUniversity, 118);
        QVERIFY(w->GridNotas->rowCount() > 3);
        shot("uni-centres");
        w->BotRetrocederClick();
        w->BotRetrocederClick();
        QVERIFY(w->PanelMenu->isVisible());
        shot("menu-after-back");
    }

    void doubleDegrees()
    {
        w->BotMenuDoblesClick();
        QVERIFY(w->ListComunidad->count() > 10);
        shot("dobles-menu");
        for (int i = 0; i < w->ListComunidad->count(); ++i)
            if (w->DoubleListDegree[std::size_t(i) + 1] != 0) {
                clickLine(i);
                break;
            }
        QVERIFY(w->listSel2->count() > 2);
        shot("dobles-degree");
        w->BotRetrocederClick();
        QVERIFY(w->PanelMenu->isVisible());
    }

    void search()
    {
        w->BotMenuGradosClick();
        w->EditBusTit->setText("ingenieria");
        w->BitBusTitClick();
        QVERIFY(w->listgrados->rowCount() > 5);
        shot("busca-ingenieria");
        w->EditBusTit->setText("xyzzy");
        w->BitBusTitClick();
        QCOMPARE(w->listgrados->rowCount(), 1);
        shot("busca-nada");
        w->ButtonRetroNClick();
    }
};

QTEST_MAIN(TestGradosSample)
#include "test_gradossample.moc"
