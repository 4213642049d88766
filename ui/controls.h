#pragma once
// The building blocks of every screen: a form (a top-level window with a
// fixed client size, centred, with or without a close box), a picture box
// that remembers which picture it shows, and one helper per control kind
// that takes the control's name, caption, place and size in 1/1440 inch and
// its font, so each form's control list reads like its design table.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <thread>

class QPainter;

namespace ui {

// Pixels at 96 dots per inch for a length in 1/1440 inch.
int twips(int units);
QRect place(int left, int top, int width, int height);

// A font of the designs. The families map to the free fonts the set-up
// installs; sizes are in points at 96 dots per inch.
struct Font {
    const char* family;
    double points;
    bool bold = false;
};
inline Font msSans(double points, bool bold = false) { return {"MS Sans Serif", points, bold}; }
inline Font arial(double points, bool bold = false) { return {"Arial", points, bold}; }
inline Font impact(double points) { return {"Impact", points, false}; }
QFont toQFont(const Font& font);

// Loads the font configuration and caches on a second thread, while the
// program makes its display connection and its first window. finish(),
// once that window is shown and before its first paint, sends it to the
// display, waits for the thread and loads the fonts of the captions on
// show while the display maps the window.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;
    void finish();

private:
    std::thread thread_;
};

// Readies what the next screens need first (the fonts of the designs and
// the portraits' decoder) once the pointer first comes onto one of these
// controls, that is, before the player clicks it. Nothing on screen changes
// and no form is made; a click that comes first simply finds nothing ready.
void prepareWhenPointedAt(std::initializer_list<QWidget*> controls);

// One of the program's own pictures (":/assets/menu_background.jpg"),
// decoded once per run; shown without a decoder.
// A picture file (or one of the program's own, ":/assets/...") for a screen
// of the device pixel ratio: above 1, the copy drawn at twice the size beside
// it ("name@2x.ext"), when there is one, marked as such; else the picture.
QPixmap pictureFor(const QString& file, qreal ratio);
QPixmap programPicture(const QString& resource);

enum class TitleBar { None, CloseBox };

class Form : public QWidget {
    Q_OBJECT
public:
    // width and height: the client area in 1/1440 inch.
    Form(const char* name, const QString& caption, int width, int height, TitleBar titleBar);

    void Show();  // shows the form, modeless, as the active window
    void Hide() { hide(); }
    void setBackground(const QPixmap& picture);

protected:
    virtual void Activate() {}  // runs each time the window becomes active
    // The close box; without one the window manager cannot close the form.
    virtual void closeRequested() {}
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A control that is being disabled or hidden while it has the focus
    // hands it to the form itself, never to the next control in the chain
    // (which may be "nästa dag").
    bool focusNextPrevChild(bool next) override;

private:
    TitleBar titleBar_;
    bool centred_ = false;
    bool prepared_ = false;
    QPixmap background_;
};

// A picture box: shows a GIF or JPEG file stretched to the box.
class PictureBox : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString picturePath READ picturePath)
public:
    explicit PictureBox(QWidget* parent);
    // Loads a picture by its game path ("logos\003\003.jpg"), relative to
    // the current folder. A missing or broken file leaves the box empty.
    void LoadPicture(const QString& gamePath);
    // Shows one of the program's own pictures.
    void showResource(const QString& resource);
    void clearPicture();
    QString picturePath() const { return picturePath_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picturePath_;
};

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap disabledPicture_;
};

QLabel* addLabel(QWidget* form, const char* name, const QString& caption, QRect where,
                 const Font& font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
QPushButton* addButton(QWidget* form, const char* name, const QString& caption, QRect where,
                       const Font& font);
QLineEdit* addTextBox(QWidget* form, const char* name, QRect where, const Font& font);
QListWidget* addListBox(QWidget* form, const char* name, QRect where, const Font& font);
PictureBox* addPicture(QWidget* form, const char* name, QRect where);

// Moves the heading's text down so it stands on the baseline of the value
// beside it (both top-aligned at the same top, in different fonts).
void alignBaseline(QLabel* heading, QLabel* value);
// A text label whose text does not fit (on one line, or wrapped for a
// wrapping label) is drawn in a smaller size until it does; a text that
// fits is drawn as always.
void fitText(QLabel* label);
// Tab follows reading order: rows from the top, each row from the left.
void setReadingOrder(QWidget* form);

}  // namespace ui
