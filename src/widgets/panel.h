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
    // A caption bar: shown only while it has a caption. Showing and hiding it still decide
    // whether it is wanted; an empty caption keeps a wanted bar out of sight.
    void setShownWithCaptionOnly(bool on);
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void applyVisibility();

    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    bool captionOnly_ = false;
    bool wanted_ = true;
};

}  // namespace tavrino
