#pragma once
// The texts a widget paints, as the painter draws them (after any eliding), read by painting it
// onto a device that records text instead of pixels.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRect>
#include <QStringList>
#include <QTextItem>
#include <QWidget>

namespace tavrino::test {

class TextRecorder final : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : size_(size) {}
    ~TextRecorder() override { delete engine_; }

    // Every text drawn, in order, with where its baseline started.
    QStringList texts;
    QList<QPointF> origins;

    QPaintEngine* paintEngine() const override
    {
        if (!engine_)
            engine_ = new Engine(const_cast<TextRecorder*>(this));
        return engine_;
    }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        default: return 0;
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        explicit Engine(TextRecorder* owner) : QPaintEngine(AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // Shapes leave no text (the defaults of these two call each other).
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            owner_->texts << item.text();
            owner_->origins << painter()->transform().map(p);
        }
        Type type() const override { return User; }

    private:
        TextRecorder* owner_;
    };

    QSize size_;
    mutable Engine* engine_ = nullptr;
};

struct PaintedText {
    QString text;
    QPointF origin;  // where its baseline starts, in the widget's coordinates
};

// The texts widget paints, in the order it paints them.
inline QList<PaintedText> PaintedTexts(QWidget* widget)
{
    TextRecorder r(widget->size());
    widget->render(&r, QPoint(), QRegion(), QWidget::DrawChildren);
    QList<PaintedText> out;
    for (qsizetype i = 0; i < r.texts.size(); ++i)
        out << PaintedText{r.texts[i], r.origins[i]};
    return out;
}

}  // namespace tavrino::test
