// The floor: what any Qt Widgets program pays to show one 1330 x 750 window with a label.
#include "probe.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    bench::ProbeApplication app(argc, argv);
    app.mainNs = bench::nowNs();
    QWidget window;
    window.resize(1330, 750);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Tavrino")));
    app.watched = [&window] { return &window; };
    app.onFirstPaint = [&app] {
        const double spawn = double(app.spawnNs);
        bench::report("mapped_ms", (app.mappedNs - spawn) / 1e6);
        bench::report("painted_ms", (app.paintedNs - spawn) / 1e6);
        bench::report("rss_start_mb", bench::peakRssKb() / 1024.0);
        QApplication::quit();
    };
    window.show();
    return app.exec();
}
