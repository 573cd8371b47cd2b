#include "shared/imagelists.h"

#include <QPainter>
#include <QtTest>

using namespace tavrino;

class TestImageLists : public QObject {
    Q_OBJECT
private slots:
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
        const ImageList* lists[] = {&WalkingFrames(), &DoorFrames(), &MainIcons(), &DegreeIcons(), &BranchIcons()};
        const ImageList& l = *lists[list];
        QCOMPARE(l.count(), count);
        QCOMPARE(l.size(), size);
        for (int i = 0; i < count; ++i) {
            const QImage img = l.image(i);
            QCOMPARE(img.size(), size);
            // every picture draws something
            bool drawn = false;
            for (int y = 0; y < img.height() && !drawn; ++y)
                for (int x = 0; x < img.width() && !drawn; ++x) drawn = qAlpha(img.pixel(x, y)) > 0;
            QVERIFY2(drawn, qPrintable(QString::number(i)));
        }
        QVERIFY(l.image(count).isNull());
        QVERIFY(l.image(-1).isNull());
    }

    void framesDiffer()
    {
        for (int i = 1; i < 8; ++i) QVERIFY(WalkingFrames().image(i) != WalkingFrames().image(i - 1));
        for (int i = 1; i < 5; ++i) QVERIFY(DoorFrames().image(i) != DoorFrames().image(i - 1));
    }

    void drawingOutOfRangeDrawsNothing()
    {
        QImage canvas(40, 40, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        MainIcons().draw(p, 0, 0, 44);
        MainIcons().draw(p, 0, 0, -1);
        p.end();
        QImage white(40, 40, QImage::Format_ARGB32);
        white.fill(Qt::white);
        QCOMPARE(canvas, white);
    }

    void bubble() { QCOMPARE(BubblePicture().size(), QSize(195, 140)); }
};

QTEST_MAIN(TestImageLists)
#include "test_imagelists.moc"
