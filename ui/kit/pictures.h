#pragma once
// Pictures: files read with the decoder their names call for, each decoded
// at most once per run, the copies drawn at twice the size for sharp
// screens, and the program's own pictures, compiled in decoded and mapped
// from the program's file.

#include <QPixmap>
#include <QString>

namespace ui {

// A picture file (or one of the program's own, ":/assets/...") for a screen
// of the device pixel ratio: above 1, the copy drawn at twice the size beside
// it ("name@2x.ext"), when there is one, marked as such; else the picture.
QPixmap pictureFor(const QString& file, qreal ratio);
// One of the program's own pictures (":/assets/menu_background.jpg") for
// the screen's ratio at the design scale; shown without a decoder.
QPixmap programPicture(const QString& resource);

// The last rows of one of the program's own pictures that are all one
// colour: a picture box fills them with that colour instead of reading
// them, so they never have to be in memory. From -1 when there are none.
struct FlatRows {
    int from = -1;
    QRgb colour = 0;
};
FlatRows flatRowsOf(const QPixmap& picture);

}  // namespace ui
