#include "shared/prepareshow.h"

#include <QBackingStore>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace tavrino {

namespace {

// Bands of the window painted a step each: a band of a full-screen window is a few
// milliseconds of work even on a busy machine.
constexpr int kBands = 16;

constexpr const char* kPreparationName = "tavrino_first_show_preparation";

bool ready(QWidget* window)
{
    const QBackingStore* store =
        window->testAttribute(Qt::WA_WState_Created) ? window->backingStore() : nullptr;
    return store && store->size() == window->size();
}

// Lives as a child of its window, so that it goes with it; deletes itself when done.
class Preparation : public QObject {
public:
    explicit Preparation(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(QLatin1String(kPreparationName));
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, &Preparation::step);
        timer_.start();
    }

private:
    enum Step { Create, Resize, Polish, FirstBand };

    void step()
    {
        if (window_->isVisible()) {
            finish();
            return;
        }
        switch (step_) {
        case Create:
            // The native window, with its drawing memory not made yet.
            (void)window_->winId();
            break;
        case Resize:
            if (!store()) {
                finish();
                return;
            }
            store()->resize(window_->size());
            break;
        case Polish:
            // The style of every control, and its fonts.
            window_->ensurePolished();
            break;
        default:
            if (!store() || store()->size() != window_->size()) {
                finish();
                return;
            }
            paintBand(step_ - FirstBand);
            break;
        }
        if (++step_ == FirstBand + kBands) finish();
    }

    QBackingStore* store() const { return window_->backingStore(); }

    // Paints one band of the window into its drawing memory, as showing it would: each page
    // of that memory is touched once, and the controls load what they draw with.
    void paintBand(int band)
    {
        const int top = window_->height() * band / kBands;
        const int bottom = window_->height() * (band + 1) / kBands;
        const QRect area(0, top, window_->width(), bottom - top);
        if (area.isEmpty()) return;
        store()->beginPaint(area);
        if (QPaintDevice* device = store()->paintDevice()) {
            QPainter painter(device);
            window_->render(&painter, area.topLeft(), area,
                            QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        store()->endPaint();
    }

    void finish()
    {
        timer_.stop();
        setObjectName(QString());
        deleteLater();
    }

    QWidget* window_;
    QTimer timer_;
    int step_ = Create;
};

}  // namespace

void PrepareFirstShow(QWidget* window)
{
    if (!window || !window->isWindow() || window->isVisible() || PreparingFirstShow(window) ||
        ready(window))
        return;
    new Preparation(window);
}

bool PreparingFirstShow(const QWidget* window)
{
    return window &&
           window->findChild<QObject*>(QLatin1String(kPreparationName), Qt::FindDirectChildrenOnly);
}

}  // namespace tavrino
