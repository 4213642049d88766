#pragma once
// A form: a top-level window with a fixed client size, centred, with or
// without a close box.

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace ui {

enum class TitleBar { None, CloseBox };

class Form : public QWidget {
    Q_OBJECT
public:
    // width and height: the client area in 1/1440 inch.
    Form(const char* name, const QString& caption, int width, int height, TitleBar titleBar);

    void showActive();  // shows the form, modeless, as the active window
    // The form stays in front of the owner's window, and goes to the
    // taskbar with it; which window is modal does not change.
    void belongTo(QWidget* owner);
    // The form hides whenever the window given hides.
    void hideWith(QWidget* owner);
    // The role a screen reader gives the window: a window, or a dialog.
    enum class Role { Window, Dialog };
    void setRole(Role role) { role_ = role; }
    Role role() const { return role_; }
    void setBackground(const QPixmap& picture);
    // One of the program's own pictures as the background, drawn again for
    // a new design scale.
    void setBackgroundPicture(const QString& resource);

    // Runs once for every form, when it is first shown and every control
    // exists (the program binds its keys there).
    static void whenFirstShown(std::function<void(Form&)> hook);

protected:
    virtual void activated() {}  // runs each time the window becomes active
    // The close box; without one the window manager cannot close the form.
    virtual void closeRequested() {}
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A control that is being disabled or hidden while it has the focus
    // hands it to the form itself, never to the next control in the chain
    // (which may be "nästa dag").
    bool focusNextPrevChild(bool next) override;

private:
    friend void rescaleForms(double scale);
    TitleBar titleBar_;
    Role role_ = Role::Window;
    bool centred_ = false;
    bool prepared_ = false;
    QPixmap background_;
    QWidget* hideWith_ = nullptr;
    QString backgroundResource_;
    QSize designedSize_;  // the client area in 1/1440 inch
};

// What rescaleForms() keeps on a control: its place as designed (a QRect in
// 1/1440 inch), its font's size as designed (pixels at scale 1), and the
// pixel size it was last given (a font set anew since is taken as it is).
inline constexpr const char* kDesignedPlace = "designedPlace";
inline constexpr const char* kDesignedFontPixels = "designedFontPixels";
inline constexpr const char* kShownFontPixels = "shownFontPixels";

// Draws every form at the design scale from now on: each control's place,
// size, font and margins, each form's size and its pictures, as they were
// designed at that scale. A form on show stays on the screen.
void rescaleForms(double scale);

}  // namespace ui
