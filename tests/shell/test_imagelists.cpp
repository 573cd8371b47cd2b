/*
 * Checks the shared image lists against fixed expectations: each list's picture count and size,
 * that every picture has at least one visible pixel, and that indices outside a list give a null
 * image or draw nothing. Consecutive frames of the two animations must differ, and the bubble
 * picture has a fixed size. A last test reads names from the shipped data's cas folder and pairs
 * each family, itinerary and questionnaire area with the MainIcons index it maps to. It draws
 * those pairs onto one image, checking each index is in range and that no two families or areas
 * share an icon.
 */
#include "shared/imagelists.h"

#include "shared/data/codes.h"
#include "shared/data/itineraries.h"
#include "shared/data/lists.h"
#include "languages.h"

#include <QPainter>
#include <QtTest>

#include <functional>
#include <set>

using namespace tavrino;

class TestImageLists : public QObject {
    Q_OBJECT
private slots:
    // The list column indexes the array in sizesAndCounts, in the order: walking, door, main,
    // degree, branch.
    void sizesAndCounts_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<QSize>("size");
        QTest::newRow("walking figure") << 0 << 8 << QSize(56, 168);
        QTest::newRow("door") << 1 << 5 << QSize(56, 168);
        QTest::newRow("main icons") << 2 << 44 << QSize(30, 30);
        QTest::newRow("degree icons") << 3 << 6 << QSize(16, 16);
        QTest::newRow("branch icons") << 4 << 7 << QSize(40, 40);
    }
    void sizesAndCounts()
    {
        QFETCH(int, list);
        QFETCH(int, count);
        QFETCH(QSize, size);
        // The row's list index picks from this array, so its order must match the rows.
        const ImageList* lists[] = {&WalkingFrames(), &DoorFrames(), &MainIcons(), &DegreeIcons(), &BranchIcons()};
        const ImageList& l = *lists[list];
        QCOMPARE(l.count(), count);
        QCOMPARE(l.size(), size);
        for (int i = 0; i < count; ++i) {
            const QImage img = l.image(i);
            QCOMPARE(img.size(), size);
            // every picture draws something
            bool drawn = false;
            // The scan stops at the first pixel with nonzero alpha.
            for (int y = 0; y < img.height() && !drawn; ++y)
                for (int x = 0; x < img.width() && !drawn; ++x) drawn = qAlpha(img.pixel(x, y)) > 0;
            QVERIFY2(drawn, qPrintable(QString::number(i)));
        }
        // Both count (one past the end) and -1 must give a null image.
        QVERIFY(l.image(count).isNull());
        QVERIFY(l.image(-1).isNull());
    }

    void framesDiffer()
    {
        // Only neighbouring frames are compared; frames further apart may be equal.
        for (int i = 1; i < 8; ++i) QVERIFY(WalkingFrames().image(i) != WalkingFrames().image(i - 1));
        for (int i = 1; i < 5; ++i) QVERIFY(DoorFrames().image(i) != DoorFrames().image(i - 1));
    }

    void drawingOutOfRangeDrawsNothing()
    {
        QImage canvas(40, 40, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        // 44 is one past the last of the 44 main icons; like -1, it must leave the canvas pure
        // white.
        MainIcons().draw(p, 0, 0, 44);
        MainIcons().draw(p, 0, 0, -1);
        p.end();
        QImage white(40, 40, QImage::Format_ARGB32);
        white.fill(Qt::white);
        // QImage comparison checks pixels, so any stray drawing fails.
        QCOMPARE(canvas, white);
    }

    void bubble() { QCOMPARE(BubblePicture().size(), QSize(195, 140)); }

    // The icons that stand for a professional family, an itinerary or an interest area of the
    // intermediate-level questionnaire, each beside the name the shipped data gives that number,
    // drawn to one contact sheet (icon-contact-sheet.png beside the built program) for a
    // reviewer; every number has an icon of the list, and no two families or areas share one.
    void contactSheet()
    {
        const std::string data = test::builtProgramDir() + "/tavrino25_26/cas/";
        auto lines = [&](const char* file) {
            std::vector<std::string> raw;
            // A read failure only warns; the short vector then fails the size check below.
            if (!readDataLines(data + file, raw))
                qWarning("cannot read %s", file);
            return raw;
        };
        const auto families = lines("familias");
        const auto itineraries = lines("itinerar");
        const auto areas = lines("cuesgm");
        // Each file must hold at least as many lines as are read below: 26 families, 13
        // itineraries and 11 areas.
        QVERIFY(families.size() >= 26 && itineraries.size() >= 13 && areas.size() >= 11);

        struct Entry {
            QString label;
            int icon;
        };
        std::vector<std::vector<Entry>> columns(3);
        // Family f comes from line f−1 with its first character dropped; itineraries use their
        // whole line.
        for (int f = 1; f <= 26; ++f)
            columns[0].push_back({QString("%1 %2").arg(f).arg(QString::fromStdString(
                                                              Latin1ToUtf8(families[std::size_t(f - 1)].substr(1)))),
                                  FamilyIconIndex(f)});
        for (int t = 1; t <= 13; ++t)
            columns[1].push_back({QString("%1 %2").arg(t).arg(QString::fromStdString(
                                                              Latin1ToUtf8(itineraries[std::size_t(t - 1)]))),
                                  ItineraryIconIndex(t)});
        // Areas are numbered from 0 for AreaIconIndex but labelled from 1.
        for (int a = 0; a <= 10; ++a)
            columns[2].push_back({QString("%1 %2").arg(a + 1).arg(QString::fromStdString(
                                                                  Latin1ToUtf8(areas[std::size_t(a)]))),
                                  AreaIconIndex(a)});

        const int columnWidth = 470, rowHeight = 34;
        // The height fits the 40-pixel heading band plus 26 rows, the longest column.
        QImage sheet(3 * columnWidth, 40 + 26 * rowHeight, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        QFont font("Sans");
        font.setPixelSize(13);
        p.setFont(font);
        const char* headings[] = {"Familias profesionales", "Itinerarios", "Áreas del cuestionario de grado medio"};
        for (int c = 0; c < 3; ++c) {
            p.drawText(c * columnWidth + 8, 22, QString::fromUtf8(headings[c]));
            std::set<int> used;
            for (std::size_t r = 0; r < columns[std::size_t(c)].size(); ++r) {
                const Entry& e = columns[std::size_t(c)][r];
                // Every icon index must lie within MainIcons.
                QVERIFY2(e.icon >= 0 && e.icon < MainIcons().count(), qPrintable(e.label));
                if (c != 1)  // itineraries may share an icon with a family of the same field
                    QVERIFY2(used.insert(e.icon).second, qPrintable(e.label));
                // Rows start at y 34 and are 34 pixels apart; the text baseline sits 20 below the
                // icon's top.
                const int y = 34 + int(r) * rowHeight;
                MainIcons().draw(p, c * columnWidth + 8, y, e.icon);
                p.drawText(c * columnWidth + 46, y + 20, QString("[%1] ").arg(e.icon) + e.label.trimmed());
            }
        }
        p.end();
        // Written in the parent of the built program's directory.
        const QString out = QString::fromStdString(test::builtProgramDir()) + "/../icon-contact-sheet.png";
        QVERIFY(sheet.save(out));
    }
};

QTEST_MAIN(TestImageLists)
#include "test_imagelists.moc"
