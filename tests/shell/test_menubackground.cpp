// The main window's tiled background on the sample data: each menu entry stands on a card
// of its own, no card is empty, and no card is cut by the window's edges.
#include "controls.h"
#include "menulabels.h"
#include "recordingdesktop.h"
#include "languages.h"

#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/startup.h"
#include "shell/principal.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"

#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

using namespace tavrino;

namespace {

// The cards are near white; the background between them is a tinted blue-green.
bool onCard(QRgb c) { return qRed(c) >= 235 && qGreen(c) >= 235 && qBlue(c) >= 230; }

// Connected card areas of the picture (4-neighbourhood): a component number per pixel
// (-1 off the cards) and the bounding box of each component.
struct Cards {
    std::vector<int> owner;
    std::vector<QRect> boxes;
    int width = 0;
    int at(QPoint p) const { return owner[std::size_t(p.y() * width + p.x())]; }
};

Cards findCards(const QImage& image)
{
    Cards cards;
    cards.width = image.width();
    cards.owner.assign(std::size_t(image.width() * image.height()), -1);
    std::vector<QPoint> stack;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (cards.at({x, y}) >= 0 || !onCard(image.pixel(x, y))) continue;
            const int id = int(cards.boxes.size());
            QRect box(x, y, 1, 1);
            stack.push_back({x, y});
            cards.owner[std::size_t(y * cards.width + x)] = id;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                box = box.united(QRect(p, QSize(1, 1)));
                for (QPoint n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (!image.rect().contains(n) || cards.at(n) >= 0 || !onCard(image.pixel(n))) continue;
                    cards.owner[std::size_t(n.y() * cards.width + n.x())] = id;
                    stack.push_back(n);
                }
            }
            cards.boxes.push_back(box);
        }
    return cards;
}

}  // namespace

class TestMenuBackground : public QObject {
    Q_OBJECT
    QTemporaryDir settingsDir_;

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    }

    void everyEntryOnACardOfItsOwn()
    {
        test::RecordingDesktop desk;
        QVERIFY(test::StartInLanguage(0));
        QCOMPARE(desk.messages, QStringList());

        auto form = std::make_unique<Tform0>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QImage background = test::control<ImageBox>(form.get(), "mosaico")->picture().toImage();
        QCOMPARE(background.size(), QSize(WindowWidth, WindowHeight));

        // Small specks (the arc's ends, antialiased corners) are not cards.
        const Cards cards = findCards(background);
        std::vector<int> entriesOn(cards.boxes.size(), 0);
        for (const QLabel* label : test::MenuLabels(form.get())) {
            const QRect r = label->geometry();
            const int id = cards.at(r.center());
            QVERIFY2(id >= 0, qPrintable(label->objectName() + " is not on a card"));
            for (QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                QVERIFY2(cards.at(corner) == id, qPrintable(label->objectName() + " runs off its card"));
            ++entriesOn[std::size_t(id)];
        }
        const QRect window(0, 0, WindowWidth, WindowHeight);
        int cardCount = 0;
        for (std::size_t id = 0; id < cards.boxes.size(); ++id) {
            const QRect box = cards.boxes[id];
            if (box.width() < 40 || box.height() < 40) continue;
            ++cardCount;
            const QString where = QStringLiteral("card at (%1, %2) %3 x %4")
                                      .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
            QVERIFY2(window.adjusted(1, 1, -1, -1).contains(box), qPrintable(where + " is cut by the window's edge"));
            QVERIFY2(entriesOn[id] == 1, qPrintable(where + QStringLiteral(" holds %1 entries").arg(entriesOn[id])));
        }
        QCOMPARE(cardCount, 12);

        // The exit sign and the back button stand between the cards.
        for (const QWidget* w : {static_cast<QWidget*>(test::control<ImageBox>(form.get(), "ImageDejar")), static_cast<QWidget*>(test::control<GradientButton>(form.get(), "BotRetroce"))}) {
            const QRect r = w->geometry();
            for (int x = r.left(); x <= r.right(); ++x)
                for (int y : {r.top(), r.bottom()})
                    QVERIFY2(cards.at({x, y}) < 0 || cards.boxes[std::size_t(cards.at({x, y}))].width() < 40,
                             qPrintable(w->objectName() + " stands on a card"));
        }

        // TAVRINO_GRAB_DIR=folder saves the window, to look at.
        const QString grabDir = qEnvironmentVariable("TAVRINO_GRAB_DIR");
        if (!grabDir.isEmpty()) form->grab().save(grabDir + "/principal-background.png");
        form.reset();
        FreeSharedData();
    }
};

QTEST_MAIN(TestMenuBackground)
#include "test_menubackground.moc"
