// The degree statistics window over the shipped data, in each language: the link to the official
// statistics page names it in the interface language, whole inside its label.
#include "controls.h"
#include "languages.h"
#include "recordingdesktop.h"

#include "degrees/est_grados.h"
#include "shared/data/tables.h"
#include "shared/fittext.h"

#include <QFontMetrics>
#include <QLabel>
#include <QtTest>
#include <memory>

using namespace tavrino;

class TestEstGradosTexts : public QObject {
    Q_OBJECT
    test::LanguageRun run_;

private slots:
    void statisticsPageLink_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("cas") << 0 << QString("Estadísticas universitarias oficiales");
        QTest::newRow("val") << 1 << QString("Estadístiques universitàries oficials");
        QTest::newRow("gal") << 2 << QString("Estatísticas universitarias oficiais");
        QTest::newRow("eus") << 3 << QString("Unibertsitateko estatistika ofizialak");
    }
    void statisticsPageLink()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        test::RecordingDesktop desk;
        auto form = test::ShowInLanguage<TFormEstGra>(language, desk);
        QVERIFY(form);
        auto* link = test::control<QLabel>(form.get(), "LabelWeb2");
        QVERIFY(link->isVisible());
        if (link->toolTip().isEmpty()) {
            QCOMPARE(link->text(), caption);
            QVERIFY2(QFontMetrics(link->font()).horizontalAdvance(caption) <= link->contentsRect().width(),
                     qPrintable(caption));
        } else {
            // Cut to its room, the whole caption in the tool tip.
            QCOMPARE(link->toolTip(), caption);
            QVERIFY(IsElidedWithTip(link->text(), link->toolTip()));
        }
        // The click still opens the page it names.
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        QCOMPARE(desk.urls.size(), 1);
        QVERIFY2(desk.urls.first().path().contains("estadisticas"), qPrintable(desk.urls.first().toString()));
        form.reset();
        FreeSharedData();
    }
};

QTEST_MAIN(TestEstGradosTexts)
#include "test_est_gradostexts.moc"
