#include "recordingdesktop.h"
#include "fixture.h"
#include "shared/data/report.h"

#include <QtTest>

using namespace tavrino;

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void dataMessagesReachTheDesktop()
    {
        test::RecordingDesktop rec;
        ShowDataMessage(MissingFileMessage("/x/textos"));
        QCOMPARE(rec.messages,
                 QStringList{"Faltan ficheros (/x/textos). Vuelva a instalar el programa"});
    }
    void existingDocumentOpensLocally()
    {
        test::RecordingDesktop rec;
        test::DataFixture fx;
        fx.write("pdf/a.pdf", "%PDF");
        openDocumentOrWeb(QString::fromStdString(fx.path("pdf/a.pdf").string()),
                          "/materiales/Ponderacion/");
        QCOMPARE(rec.documents.size(), 1);
        QVERIFY(rec.urls.isEmpty());
    }
    void missingDocumentOpensTheWebPath()
    {
        test::RecordingDesktop rec;
        test::DataFixture fx;
        openDocumentOrWeb(QString::fromStdString(fx.path("pdf/b.pdf").string()),
                          "/materiales/Ponderacion/");
        QVERIFY(rec.documents.isEmpty());
        QCOMPARE(rec.urls.size(), 1);
        QVERIFY(rec.urls[0].toString().endsWith("/materiales/Ponderacion/b.pdf"));
    }
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
