/*
 * Holds the fixed table of the three banks, in the order the bank buttons index them, and builds a
 * bank's balance line and the deposit limit line. Each row holds translatable UTF-16 texts, a
 * picture path, a pointer to its balance member in GameState and a flag used by the rules when
 * choosing the ending.
 */
#include "core/banks.h"

#include "core/translation.h"

using core::numberToText;

const std::array<Bank, 3>& banks()
{
    // Joining u"" to each QT_TRANSLATE_NOOP literal makes it a char16_t string, while translation
    // tools still find the text.
    static const std::array<Bank, 3> rows{{
        {u"" QT_TRANSLATE_NOOP("Bank", "NeutralBanken"),
         u"" QT_TRANSLATE_NOOP("Bank", "NeutralBanken.. Här får du ett säkert sparande med låg ränta."),
         "bilder\\bank01.gif", &GameState::neutralBalance,
         u"" QT_TRANSLATE_NOOP("Bank", " Kr in satt i NeutralBanken. Pengarna ökas med 2% varje Måndag."),
         u"" QT_TRANSLATE_NOOP("Bank", " kr in satt i NeutralBanken."), false},
        {u"" QT_TRANSLATE_NOOP("Bank", "SmulleBanken"),
         u"" QT_TRANSLATE_NOOP("Bank", "SmulleBanken.. Här kan dina pengar utan förvarning halveras men räntan är ganska bra."),
         "bilder\\bank02.gif", &GameState::smulleBalance,
         u"" QT_TRANSLATE_NOOP("Bank", " Kr in satt i SmulleBanken. Dina pengar ökas med 10% varje Måndag."),
         u"" QT_TRANSLATE_NOOP("Bank", " kr in satt i SmulleBanken."), false},
        {u"" QT_TRANSLATE_NOOP("Bank", "Buffelns Maffia Bank"),
         u"" QT_TRANSLATE_NOOP("Bank", "Buffelns Maffia Bank.. Här får du ett osäkert sparande, med mycket bra ränta."),
         "bilder\\bank03.gif", &GameState::mafiaBalance,
         u"" QT_TRANSLATE_NOOP("Bank", " Kr in satt i Buffelns Maffia Bank."),
         u"" QT_TRANSLATE_NOOP("Bank", " kr in satt i Buffelns Maffia Bank."), true},
    }};
    return rows;
}

// Matches the untranslated name exactly; an unknown name gives nullptr.
const Bank* bankNamed(const QString& name)
{
    for (const Bank& bank : banks())
        if (name == QString::fromUtf16(bank.name)) return &bank;
    return nullptr;
}

// The prefix, the amount as text, then the long or short ending, each part passed through
// translation.
QString Bank::balanceLine(std::int32_t amount, bool withLongEnding) const
{
    return QCoreApplication::translate("Bank", "Du har ") + numberToText(amount) +
           core::shown("Bank", QString::fromUtf16(withLongEnding ? longEnding : shortEnding));
}

// The limit shown is the money in hand, the most a deposit may take.
QString limitLine(std::int32_t money)
{
    return QCoreApplication::translate("Bank", "Du kan sätta in max ") + numberToText(money) +
           QCoreApplication::translate("Bank", " Kr i Banken.");
}
