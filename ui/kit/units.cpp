#include "ui/kit/units.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {
double scale = 1.0;
}

double designScale() { return scale; }

void setDesignScale(double value) { scale = value > 0 ? value : 1.0; }

double scaleToFit(QSize available, QSize design, QSize frameAllowance, double most)
{
    if (design.isEmpty() || available.isEmpty()) return std::min(1.0, most);
    const double across = double(available.width() - frameAllowance.width()) / design.width();
    const double down = double(available.height() - frameAllowance.height()) / design.height();
    return std::clamp(std::min(across, down), 0.25, std::max(0.25, most));
}

int twips(int units) { return static_cast<int>(std::lround(units * scale / 15.0)); }

QRect placeOf(const QRect& design)
{
    return QRect(twips(design.x()), twips(design.y()), twips(design.width()), twips(design.height()));
}

Place place(int left, int top, int width, int height)
{
    const QRect design(left, top, width, height);
    return Place(placeOf(design), design);
}

QFont toQFont(const Font& font)
{
    // The design families by the installed fonts that stand for them, named
    // directly so no substitute has to be looked up. The old bitmap sans
    // runs narrower than Arial at the same size: the narrow face keeps the
    // long button captions ("Köpa brännare", "Gå till Huvudmeny") inside
    // their buttons. Impact is a heavy face; its narrow stand-in is drawn
    // bold. DejaVu stands in where Liberation is missing.
    static const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    static const QStringList narrow = {QStringLiteral("Liberation Sans Narrow"),
                                       QStringLiteral("DejaVu Sans Condensed")};
    const bool impact = qstrcmp(font.family, "Impact") == 0;
    QFont qfont(qstrcmp(font.family, "Arial") == 0 ? sans : narrow);
    // Pixel sizes keep the captions the same at every screen resolution.
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0 * scale))));
    qfont.setBold(font.bold || impact);
    return qfont;
}

}  // namespace ui
