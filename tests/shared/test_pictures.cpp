/*
 * Checks DecodePicture, which turns raw bytes into a QImage and gives a reason text when it
 * refuses. encoded() makes one known 23 x 11 picture in a chosen format. The data-driven slots
 * then expect three things: the right size and colours for each format, a refusal with the
 * screen-size reason for a header announcing a huge picture, and a refusal with a null image and a
 * non-empty reason for damaged or foreign bytes.
 */
#include "shared/pictures.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

using namespace tavrino;

namespace {

// Fills one colour and sets a single different pixel at (3, 4), so a decoder that loses, shifts or
// swaps pixels fails the colour checks; save() writes into the byte array through the buffer.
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
        // JPEG is lossy, so only the size is checked for it: the exact colours would not survive
        // encoding.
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
        // The reason text is the failure message, so a refusal shows why it happened.
        QVERIFY2(DecodePicture(bytes, image, why), why.c_str());
        QCOMPARE(image.size(), QSize(23, 11));
        if (lossless) {
            QCOMPARE(QColor(image.pixel(0, 0)), QColor(200, 40, 90));
            QCOMPARE(QColor(image.pixel(3, 4)), QColor(10, 220, 30));
        }
    }

    // A few bytes that announce a picture far larger than a screen are refused before any
    // pixel is made (a damaged JPEG of 281 bytes announcing 500 x 64,500 points).
    void refusesPicturesLargerThanAScreen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("jpeg of 281 bytes") << QByteArray::fromHex(
            "ffd8ffe000104a46494600010101006000600000ffdb0043000403030303020403030304040405060a06060505060c08"
            "09070a0e0c0f0e0e0c0d0d0f1116130f1015110d0d131a131517181919190f4d121b1d1b181d16181918ffdb00430104"
            "040406ffffffffffffffffffffffffffffffffffffffffffffffffffffffffff10181818181818181818184518181818"
            "18181818181818181818181818181818181818c0181818181818181818181818181818ffc0001108fbf401f403012200"
            "02110103110175767778797a838485868788898a9293949596b8b9bac2c30ac5c6c7c8e1e2e3e4e5e6e6e8e9eaf1f2f3"
            "f4f5f6f7f8f9f8f9faffda000c03010002110311003f00fa17068c1a5c8a322bda3c313068c1a5ffd9");
    }
    void refusesPicturesLargerThanAScreen()
    {
        QFETCH(QByteArray, bytes);
        QImage image;
        std::string why;
        QVERIFY(!DecodePicture(bytes, image, why));
        // A refusal must leave the image null, not partly filled.
        QVERIFY(image.isNull());
        QVERIFY2(QString::fromStdString(why).startsWith("la imagen es demasiado grande"), why.c_str());
    }

    void refusesWhatItCannotRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Eleven bytes: the two signature letters, two bytes and "garbage"; the length is passed
        // so the escaped bytes are all kept.
        QTest::newRow("bmp signature, then noise") << QByteArray("BM\x01\x02garbage", 11);
        // 40 bytes keep the PNG signature and header but cut off the picture data.
        QTest::newRow("png cut short") << encoded("PNG").left(40);
        // encoded() gives the same bytes on each call, so the cut is half of the one file.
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
        // Every refusal must name a reason.
        QVERIFY(!why.empty());
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
