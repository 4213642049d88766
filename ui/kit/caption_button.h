#pragma once
// Command buttons whose captions always fit.

#include <QFont>
#include <QPixmap>
#include <QPushButton>

class QPainter;

namespace ui {

// A command button whose caption wraps onto several lines when it does not
// fit on one, and shrinks only if it still does not fit.
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintCaption(QPainter& painter);

private:
    // The caption's font as last fitted, and the caption, room and font it
    // was fitted to: worked out again only when one of them changes.
    struct Fitted {
        QString text;
        QSize room;
        QFont font;
        QFont fitted;
    };
    Fitted fitted_;
};

// A command button that shows a picture of its own while disabled.
class PictureButton : public CaptionButton {
    Q_OBJECT
public:
    using CaptionButton::CaptionButton;
    void setDisabledPicture(const QPixmap& picture) { disabledPicture_ = picture; }
    // One of the program's own pictures, drawn again for a new design scale.
    void setDisabledPicture(const QString& resource);
    void refreshPicture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap disabledPicture_;
    QString disabledResource_;
};

}  // namespace ui
