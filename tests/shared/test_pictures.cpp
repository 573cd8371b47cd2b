#include "shared/pictures.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

using namespace tavrino;

namespace {

QByteArray encoded(const char* format)
{
    QImage image(23, 11, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 90));
    image.setPixel(3, 4, qRgb(10, 220, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void decodesByContent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("lossless");
        QTest::newRow("bmp") << encoded("BMP") << true;
        QTest::newRow("png") << encoded("PNG") << true;
        QTest::newRow("jpeg") << encoded("JPG") << false;
        // No signature the loader names: the format is still found from the content.
        QTest::newRow("ppm") << encoded("PPM") << true;
    }
    void decodesByContent()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, lossless);
        QVERIFY(!bytes.isEmpty());
        QImage image;
        std::string why;
        QVERIFY2(DecodePicture(bytes, image, why), why.c_str());
        QCOMPARE(image.size(), QSize(23, 11));
        if (lossless) {
            QCOMPARE(QColor(image.pixel(0, 0)), QColor(200, 40, 90));
            QCOMPARE(QColor(image.pixel(3, 4)), QColor(10, 220, 30));
        }
    }

    void refusesWhatItCannotRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("bmp signature, then noise") << QByteArray("BM\x01\x02garbage", 11);
        QTest::newRow("png cut short") << encoded("PNG").left(40);
        QTest::newRow("jpeg cut at half") << encoded("JPG").left(encoded("JPG").size() / 2);
        QTest::newRow("no picture at all") << QByteArray("just some text\r\n");
    }
    void refusesWhatItCannotRead()
    {
        QFETCH(QByteArray, bytes);
        QImage image;
        std::string why;
        QVERIFY(!DecodePicture(bytes, image, why));
        QVERIFY(image.isNull());
        QVERIFY(!why.empty());
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
