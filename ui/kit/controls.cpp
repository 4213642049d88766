/*
 * Helpers that create a form's labels, buttons, text boxes, lists and pictures, each a named child
 * of the form, placed and given its font from the design. setDesignedPlace and setDesignedFont
 * record the designed values as properties, which rescaleForms reads to redraw the control at
 * another scale. scaleIndicator gives check boxes and option buttons one shared style that scales
 * their indicators.
 */
#include "ui/kit/controls.h"

#include <QProxyStyle>
#include <cmath>

namespace ui {

namespace {

// The application's style, with the boxes and circles of check boxes and
// option buttons at the design scale.
class ScaledIndicators : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // Only the four indicator sizes are scaled; every other metric stays as the base style
        // reports it.
        const int metricNow = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            // For example, a 13-pixel box at scale 1.5 gives lround(19.5) = 20; the floor of 1
            // keeps it visible at a tiny scale.
            return std::max(1, static_cast<int>(std::lround(metricNow * designScale())));
        default:
            return metricNow;
        }
    }
};

}  // namespace


QLabel* addLabel(QWidget* form, const char* name, const QString& caption, const Place& where,
                 const Font& font, Qt::Alignment align)
{
    auto* label = new QLabel(caption, form);
    label->setObjectName(QString::fromLatin1(name));
    // The caption is shown as written, never read as markup.
    label->setTextFormat(Qt::PlainText);
    setDesignedPlace(label, where);
    setDesignedFont(label, font);
    label->setAlignment(align);
    return label;
}

QPushButton* addButton(QWidget* form, const char* name, const QString& caption, const Place& where,
                       const Font& font)
{
    auto* button = new CaptionButton(caption, form);
    button->setObjectName(QString::fromLatin1(name));
    setDesignedPlace(button, where);
    setDesignedFont(button, font);
    // CaptionButton::focusInEvent skips repainting only for buttons that are not auto-default.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* addTextBox(QWidget* form, const char* name, const Place& where, const Font& font)
{
    auto* box = new QLineEdit(form);
    box->setObjectName(QString::fromLatin1(name));
    setDesignedPlace(box, where);
    setDesignedFont(box, font);
    return box;
}

QListWidget* addListBox(QWidget* form, const char* name, const Place& where, const Font& font)
{
    auto* list = new QListWidget(form);
    list->setObjectName(QString::fromLatin1(name));
    setDesignedPlace(list, where);
    setDesignedFont(list, font);
    return list;
}

PictureBox* addPicture(QWidget* form, const char* name, const Place& where)
{
    auto* box = new PictureBox(form);
    box->setObjectName(QString::fromLatin1(name));
    setDesignedPlace(box, where);
    return box;
}

void setDesignedPlace(QWidget* control, const Place& where)
{
    control->setGeometry(where);
    // Without a designed place, rescaleWidget derives one from the current geometry when it first
    // rescales the control.
    if (!where.design().isNull()) control->setProperty(kDesignedPlace, where.design());
}

void setDesignedFont(QWidget* control, const Font& font)
{
    const QFont shown = toQFont(font);
    control->setFont(shown);
    // Points become pixels at 96 per inch: 12 points give 16 pixels.
    control->setProperty(kDesignedFontPixels, font.points * 96.0 / 72.0);
    control->setProperty(kShownFontPixels, shown.pixelSize());
}

void scaleIndicator(QAbstractButton* button)
{
    // One style object serves every button and is never replaced.
    static ScaledIndicators* const style = new ScaledIndicators;
    button->setStyle(style);
}

}  // namespace ui
