#include "core/banks.h"

using core::numberToText;

const std::array<Bank, 3>& banks()
{
    static const std::array<Bank, 3> rows{{
        {u"NeutralBanken",
         u"NeutralBanken.. Här får du ett säkert sparande med låg ränta.",
         "bilder\\bank01.gif", &GameState::neutralBalance,
         u" Kr in satt i NeutralBanken. Pengarna ökas med 2% varje Måndag.",
         u" kr in satt i NeutralBanken.", false},
        {u"SmulleBanken",
         u"SmulleBanken.. Här kan dina pengar utan förvarning halveras men räntan är ganska bra.",
         "bilder\\bank02.gif", &GameState::smulleBalance,
         u" Kr in satt i SmulleBanken. Dina pengar ökas med 10% varje Måndag.",
         u" kr in satt i SmulleBanken.", false},
        {u"Buffelns Maffia Bank",
         u"Buffelns Maffia Bank.. Här får du ett osäkert sparande, med mycket bra ränta.",
         "bilder\\bank03.gif", &GameState::mafiaBalance,
         u" Kr in satt i Buffelns Maffia Bank.",
         u" kr in satt i Buffelns Maffia Bank.", true},
    }};
    return rows;
}

const Bank* bankNamed(const QString& name)
{
    for (const Bank& bank : banks())
        if (name == QString::fromUtf16(bank.name)) return &bank;
    return nullptr;
}

QString Bank::balanceLine(std::int32_t amount, bool withLongEnding) const
{
    return QStringLiteral("Du har ") + numberToText(amount) +
           QString::fromUtf16(withLongEnding ? longEnding : shortEnding);
}

QString limitLine(std::int32_t money)
{
    return QStringLiteral("Du kan sätta in max ") + numberToText(money) + QStringLiteral(" Kr i Banken.");
}
