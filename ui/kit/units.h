#pragma once
// The designs' units: places and sizes in 1/1440 inch, and the designs'
// fonts.

#include <QFont>
#include <QRect>

namespace ui {

// Pixels at 96 dots per inch for a length in 1/1440 inch, times the design
// scale.
int twips(int units);

// Every form is drawn at this scale of its design: 1 where the screen holds
// the largest form, smaller where it does not, or the size the player
// chose. Set before the first form is built; rescaleForms() (ui/kit/form.h)
// changes it for the forms already built.
double designScale();
void setDesignScale(double scale);
// The scale at which a form of the design size, with the window frame's
// allowance around it, fits the available area; never above `most`.
double scaleToFit(QSize available, QSize design, QSize frameAllowance, double most = 1.0);
// A control's place in pixels at the design scale, and as designed, in
// 1/1440 inch (null for a place not from the design), so that a form drawn
// at another scale puts it exactly where the design would.
class Place : public QRect {
public:
    Place(const QRect& pixels) : QRect(pixels) {}
    Place(const QRect& pixels, const QRect& design) : QRect(pixels), design_(design) {}
    const QRect& design() const { return design_; }

private:
    QRect design_;
};
Place place(int left, int top, int width, int height);
// The designed place at the design scale now.
QRect placeOf(const QRect& design);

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

}  // namespace ui
