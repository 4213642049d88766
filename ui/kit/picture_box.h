#pragma once
// A picture box: shows a GIF or JPEG file stretched to the box, and
// remembers which picture it was last asked for.

#include <QLabel>
#include <QString>

namespace ui {

class PictureBox : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString picturePath READ picturePath)
public:
    explicit PictureBox(QWidget* parent);
    // Loads a picture by its game path ("logos\003\003.jpg"), relative to
    // the current folder. A missing or broken file leaves the box empty.
    void loadPicture(const QString& gamePath);
    // Shows one of the program's own pictures.
    void showResource(const QString& resource);
    void clearPicture();
    // Shows the picture again for the box's size now: the sharp copy once
    // the box is drawn larger than the picture (a larger game size).
    void refreshPicture();
    QString picturePath() const { return picturePath_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The device pixels a design pixel of the box covers.
    qreal pixelRatio() const;

    QString picturePath_;
};

}  // namespace ui
