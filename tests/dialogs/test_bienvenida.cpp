// The start-up splash: its design and the cover it shows.
#include "controls.h"
#include "fixture.h"

#include "dialogs/bienvenidaU.h"
#include "shared/data/programsettings.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>

using namespace tavrino;
using test::control;

// Each test points DataDir at a fresh DataFixture folder before building the splash, because the
// cover is already read when TBienvenida is constructed.
class TestBienvenida : public QObject {
    Q_OBJECT
private slots:
    void splashDesign()
    {
        test::DataFixture fx;
        DataDir = fx.dir();
        TBienvenida splash;
        auto* image = control<QLabel>(&splash, "Image1");
        auto* light = control<QLabel>(&splash, "Label1");
        auto* dark = control<QLabel>(&splash, "Label11");
        QCOMPARE(splash.size(), QSize(662, 625));
        QCOMPARE(splash.windowTitle(), QStringLiteral("Tavrino"));
        QCOMPARE(image->geometry(), QRect(80, 32, 500, 500));
        QCOMPARE(control<QProgressBar>(&splash, "ProgressBar1")->geometry(), QRect(224, 544, 193, 17));
        // Both labels carry the same text and font; they differ only in the 2-pixel offset and the
        // colours checked below.
        for (QLabel* l : {light, dark}) {
            QCOMPARE(l->text(), QStringLiteral("2025/26"));
            QVERIFY(l->font().bold());
            QCOMPARE(l->font().pointSize(), 14);
            QCOMPARE(l->font().family(), QStringLiteral("Sans"));
        }
        QCOMPARE(light->pos(), QPoint(440, 72));
        QCOMPARE(dark->pos(), QPoint(442, 74));
        QCOMPARE(light->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(dark->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
        // The white label shows as a light edge above and left of the dark one.
        QCOMPARE(splash.childAt(dark->geometry().center()), dark);
        // Without "portada.jpg" the built-in cover shows.
        QCOMPARE(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 TBienvenida::BuiltInCover().convertToFormat(QImage::Format_RGB32));
    }

    void splashShowsTheCoverOfTheDataFolder()
    {
        test::DataFixture fx;
        DataDir = fx.dir();
        // A solid picture saved as JPEG. Lossy compression can shift its colour, so the centre
        // pixel is checked against loose bounds rather than for exact equality.
        QImage cover(40, 40, QImage::Format_RGB32);
        cover.fill(qRgb(200, 20, 20));
        QVERIFY(cover.save(QString::fromStdString(fx.path("portada.jpg").string()), "JPG"));
        TBienvenida splash;
        const QImage shown = control<QLabel>(&splash, "Image1")->pixmap().toImage();
        // The cover is shown at its own 40 by 40 size, not scaled up to the 500 by 500 label.
        QCOMPARE(shown.size(), QSize(40, 40));
        const QColor c = shown.pixelColor(20, 20);
        QVERIFY(c.red() > 180 && c.green() < 50 && c.blue() < 50);
    }
};

// Runs both splash tests in the order they are declared.
QTEST_MAIN(TestBienvenida)
#include "test_bienvenida.moc"
