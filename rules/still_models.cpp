/*
 * A fixed table of the four still models, built once and looked up by model number 1 to 4; both
 * status lookups map 0 to the no-still line but differ on numbers outside the table. The texts are
 * held as their Swedish source, marked for translation in the "Production" context.
 */
#include "rules/still_models.h"

#include "rules/translation.h"

namespace rules {

const std::array<StillModel, 4>& stillModels()
{
    // A function-local static, built on the first call, so the returned reference stays valid for
    // the program's life. Rows follow StillModel's field order; in every row a full run turns four
    // liters of mash into one of liquor (20 to 5, 40 to 10, 80 to 20, 400 to 100), while the
    // cabbage per run rises from 1 to 4.
    static const std::array<StillModel, 4> table{{
        {1, QStringLiteral("R o s t p a n n a n"),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Bränner 5 liter per dag.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Kan användas: 200 gånger")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Pris: 2000 kr")), 2000, 200,
         QStringLiteral("brännare\\001.gif"),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Du har köpt en Rostpannan.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Du har en brännare som håller 200 bränningar.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Du har en brännare som bränner 5 liter per dag och håller 200 bränningar.")),
         20, 5, 1, QStringLiteral("R o s t p a n n a n"),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Du kan bränna max 5 liter per dag."))},
        {2, QStringLiteral("P r o  B u r n e r"),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Bränner 10 liter per dag.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Kan användas: 250 gånger")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Pris: 8000 kr")), 8000, 250,
         QStringLiteral("brännare\\002.gif"),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Du har köpt en Pro Burner.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Du har en brännare som håller 250 bränningar.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Du har en brännare som bränner 10 liter per dag och håller 250 bränningar.")),
         40, 10, 2, QStringLiteral("P r o  B u r n e r"),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Du kan bränna max 10 liter per dag."))},
        {3, QStringLiteral("S p e e d i  A c t i v e"),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Bränner 20 liter per dag.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Kan användas: 300 gånger")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Pris: 20000 kr")), 20000, 300,
         QStringLiteral("brännare\\003.gif"),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Du har köpt en Speedi Active.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Du har en brännare som håller 300 bränningar.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Du har en brännare som bränner 20 liter per dag och håller 300 bränningar.")),
         80, 20, 3, QStringLiteral("S p e e d i  A c t i v e"),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Du kan bränna max 20 liter per dag."))},
        // Big Mama's title on the distilling panel has a small "m".
        {4, QStringLiteral("B i g  M a m a"),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Bränner 100 liter per dag.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Kan användas: 400 gånger")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Pris: 200000 kr")), 200000, 400,
         QStringLiteral("brännare\\004.jpg"),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Du har köpt en Big Mama.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Du har en brännare som håller 400 bränningar.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Du har en brännare som bränner 100 liter per dag och håller 400 bränningar.")),
         400, 100, 4, QStringLiteral("B i g  m a m a"),
         QStringLiteral(QT_TRANSLATE_NOOP("Production", "Du kan bränna max 100 liter per dag."))},
    }};
    return table;
}

// Number 3 gives stillModels()[2], the Speedi Active; 0, negatives and 5 or more give nullptr.
const StillModel* stillModelRow(int number)
{
    if (number < 1 || number > 4) return nullptr;
    return &stillModels()[number - 1];
}

namespace {
// The line for model 0, shared by both status lookups.
const QString kNoStill = QStringLiteral(QT_TRANSLATE_NOOP("Production", "Du har ingen brännare."));
}

// Any number other than 0 to 4, negatives included, falls through to the last row and gets Big
// Mama's status line.
QString stillStatusText(int model)
{
    if (model == 0) return kNoStill;
    const StillModel* row = stillModelRow(model);
    return row ? row->statusText : stillModels().back().statusText;
}

// Unlike stillStatusText, an unknown number yields an empty string rather than the biggest model's
// line.
QString loadedStillText(int model)
{
    if (model == 0) return kNoStill;
    const StillModel* row = stillModelRow(model);
    return row ? row->loadedStatusText : QString();
}

}  // namespace rules
