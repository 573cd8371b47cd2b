#pragma once
// A panel: a raised frame filled with its own colour, with an optional caption drawn in
// its middle. The style pass recognises this class (and only this class) as a panel.
// In Qt Designer: promote a QFrame to tavrino::Panel, header "widgets/panel.h".
#include <QColor>
#include <QFrame>

namespace tavrino {

class Panel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor colour READ colour WRITE setColour)
    Q_PROPERTY(Qt::Alignment captionAlignment READ captionAlignment WRITE setCaptionAlignment)

public:
    explicit Panel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& text);
    // The fill colour (the palette's window colour).
    QColor colour() const;
    void setColour(const QColor& c);
    // The caption colour (the palette's window text).
    void setTextColour(const QColor& c);
    Qt::Alignment captionAlignment() const { return alignment_; }
    void setCaptionAlignment(Qt::Alignment a);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};

}  // namespace tavrino
