/*
 * Stores journal entries and turns them into readable text. add and addDay cap what is kept.
 * describe rebuilds each message from its event and figures in the current language, and
 * journalRow and journalCsv are both built on describe. note stamps an entry with the game's
 * current date, and tell notes and then shows it. noteDay snapshots the game's amounts under a
 * date that the caller gives. Entries and days are both kept oldest first, and journalCsv relies
 * on that order to match each entry with its day.
 */
#include "rules/journal.h"

#include "rules/bank_rules.h"
#include "rules/display.h"
#include "rules/game.h"
#include "rules/goods.h"
#include "rules/numeric.h"
#include "rules/still_models.h"
#include "rules/translation.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <limits>

namespace rules {
namespace {

QString number(std::int64_t value) { return numberToText(static_cast<long long>(value)); }

// The entry's figure at the place, 0 when it has none.
std::int64_t valueAt(const JournalEntry& entry, std::size_t index)
{
    // A missing figure reads as 0, so an entry with fewer values than its event uses still
    // describes without reading past the vector.
    return index < entry.values.size() ? entry.values[index] : 0;
}

QString bankName(std::int64_t index)
{
    // A bank index outside the table shows as "?" instead of reading outside banks().
    if (index < 0 || index >= static_cast<std::int64_t>(banks().size())) return QStringLiteral("?");
    return shown("Bank", QString::fromUtf16(banks()[static_cast<std::size_t>(index)].name));
}


}  // namespace

void Journal::add(JournalEntry entry)
{
    // Extra figures are dropped and each kept one is clamped to plus or minus kMostFigure, so
    // every entry holds at most four bounded values.
    if (entry.values.size() > kMostValues) entry.values.resize(kMostValues);
    for (std::int64_t& value : entry.values) value = std::clamp(value, -kMostFigure, kMostFigure);
    // A full journal lets its oldest eighth go at once, so a game that
    // writes on and on moves its lines along once in hundreds of entries,
    // not at every one.
    if (entries.size() >= kMostEntries)
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(entries.size() - kMostEntries +
                                                                                    kMostEntries / 8));
    entries.push_back(std::move(entry));
}

void Journal::addDay(DayRecord day)
{
    // Past kMostDays the newest day is the one dropped, unlike entries, where the oldest go.
    if (days.size() < kMostDays) days.push_back(std::move(day));
}

Journal Journal::kept(Journal saved)
{
    // A longer saved list loses its oldest entries down to exactly kMostEntries, with no extra
    // eighth. Extra days lose their newest instead.
    if (saved.entries.size() > kMostEntries)
        saved.entries.erase(saved.entries.begin(), saved.entries.begin() + (saved.entries.size() - kMostEntries));
    if (saved.days.size() > kMostDays) saved.days.resize(kMostDays);
    return saved;
}

// Event numbers run from 1 without gaps up to the last event, so a range check decides it; 0 is
// unknown.
bool isKnownEvent(std::uint16_t number) { return number >= 1 && number <= kLastJournalEvent; }

JournalKind kindOf(JournalEvent event)
{
    using E = JournalEvent;
    // An event with no case here falls through to the Game kind below.
    switch (event) {
    case E::NewDealer: case E::StreetSold: case E::NoLiquorStreet: case E::DealerSoldWanted:
    case E::DealerSoldAll: case E::NoDealers: case E::NoLiquorDealers: case E::DoubleWon:
    case E::DoubleLost: case E::NoLiquorDouble:
        return JournalKind::Sales;
    case E::Raid: case E::DealFailed: case E::BigDealFailed: case E::GaveAway: case E::Killed:
    case E::Escaped: case E::CustomerCame:
        return JournalKind::Dangers;
    case E::StillTooDear: case E::StillBought: case E::GoodPrompt: case E::GoodTooDear:
    case E::OnlyDigits: case E::GoodBought:
        return JournalKind::Money;
    case E::NoRoomForMash: case E::TooLittleMash: case E::TooLittleCabbage: case E::BatchStarted:
    case E::BatchFinished: case E::Distilled:
        return JournalKind::Production;
    case E::DepositPrompt: case E::DepositTooMuch: case E::BankOnlyDigits: case E::WithdrawPrompt:
    case E::NotMoreThanYouHave: case E::MafiaTakes: case E::SmulleDoubles: case E::SmulleHalves:
    case E::MafiaInterest: case E::Deposited: case E::Withdrew:
        return JournalKind::Banks;
    case E::Saved: case E::Loaded: case E::GameStarted: case E::GameEnded: case E::SaveFailed:
        return JournalKind::Game;
    }
    // Reached only by a value outside the enumeration.
    return JournalKind::Game;
}

// A figure as the count that picks a plural form.
int pluralCount(std::int64_t value)
{
    // Clamped to plus or minus the int32 maximum so that it fits the int that translate takes for
    // %n: 5 000 000 000 counts as 2147483647.
    const std::int64_t most = std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(value > most ? most : value < -most ? -most : value);
}

QString describe(const JournalEntry& e)
{
    using E = JournalEvent;
    const auto v = [&e](std::size_t i) { return number(valueAt(e, i)); };
    // The figures that decide a word's plural (liters, years).
    const int first = pluralCount(valueAt(e, 0));
    const int second = pluralCount(valueAt(e, 1));
    switch (e.event) {
    case E::NewDealer: return QCoreApplication::translate("Trade", " Du har fixat en ny langare.");
    case E::StreetSold: return QCoreApplication::translate("Trade", "Grattis!! Du har sålt ") + v(0) + QCoreApplication::translate("Trade", " Liter.");
    case E::Raid: return QCoreApplication::translate("Trade", "Oj!!! Polisen tar all din sprit.");
    case E::NoLiquorStreet: return QCoreApplication::translate("Trade", "Du har ingen sprit!!!");
    case E::DealerSoldWanted: return QCoreApplication::translate("Trade", "Grattis Du har sålt ") + v(0) + QCoreApplication::translate("Trade", " liter sprit.");
    case E::DealerSoldAll: return QCoreApplication::translate("Trade", "Du har sålt ") + v(0) + QCoreApplication::translate("Trade", " liter sprit");
    case E::DealFailed: return QCoreApplication::translate("Trade", "Oj!! Du mister all sprit plus hälften av alla pengarn.");
    case E::BigDealFailed: return QCoreApplication::translate("Trade", "Problem!! Du mister all sprit plus hälften av alla pengarn.");
    case E::NoDealers: return QCoreApplication::translate("Trade", "Du känner ingen langare.");
    case E::NoLiquorDealers: return QCoreApplication::translate("Trade", "Du har ingen sprit att sälja");
    case E::DoubleWon: return QCoreApplication::translate("Trade", "Grattis Du vann!!!");
    case E::DoubleLost: return QCoreApplication::translate("Trade", "Loser!!!!");
    case E::NoLiquorDouble: return QCoreApplication::translate("Trade", "Du har ingen sprit att satsa.");
    case E::GaveAway: return QCoreApplication::translate("Trade", "Du ger bort ") + v(0) + QCoreApplication::translate("Trade", " till den skabbiga kunden.");
    case E::Killed: return QCoreApplication::translate("Trade", "OTUR!! Du blir huggen till döds av den aggressiva kunden.");
    case E::Escaped: return QCoreApplication::translate("Trade", "TUR!! Du sprang ifrån den aggressiva kunden.");
    case E::StillTooDear: return QCoreApplication::translate("Production", "Du har för lite pengar....");
    case E::StillBought: {
        // When stillModelRow gives null for the figure, the message is empty.
        const StillModel* model = stillModelRow(static_cast<int>(valueAt(e, 0)));
        return model ? shown("Production", model->purchaseMessage) : QString();
    }
    case E::GoodPrompt: {
        // Only goods 0 to 2 have a prompt. Any other figure gives an empty message instead of an
        // index outside goods().
        const std::int64_t good = valueAt(e, 0);
        return good >= 0 && good < 3 ? shown("Production", goods()[static_cast<std::size_t>(good)].prompt) : QString();
    }
    case E::GoodTooDear: return QCoreApplication::translate("Production", "Sorry!! Du har för lite pengar...");
    case E::OnlyDigits: return QCoreApplication::translate("Production", "Använd bara siffror!!!");
    case E::NoRoomForMash: return QCoreApplication::translate("Production", "Du har inte platts att lagra mer mäsk.");
    case E::TooLittleMash: return QCoreApplication::translate("Production", "Du har för lite mäsk för att bränna.");
    case E::TooLittleCabbage: return QCoreApplication::translate("Production", "Du har för lite kål.");
    case E::DepositPrompt: return QCoreApplication::translate("Bank", "Skriv in hur mycket pengar du vill sätta in.");
    case E::DepositTooMuch: return QCoreApplication::translate("Bank", "Du kan inte sätta in mer pengar en du har.");
    case E::BankOnlyDigits: return QCoreApplication::translate("Bank", "Skriv Bara siffror!!");
    case E::WithdrawPrompt: return QCoreApplication::translate("Bank", "Skriv in hur mycket pengar du vill ta ut.");
    case E::NotMoreThanYouHave: return QCoreApplication::translate("Bank", "Du kan inte ta ut mer pengar en du har.");
    case E::MafiaTakes:
        return QCoreApplication::translate("Day", "Du har otur Buffeln bestämmer sig för att ta alla pengarna du har i hans bank.");
    case E::SmulleDoubles:
        return QCoreApplication::translate("Day", "Smul som äger SmulleBanken bestämmer sig för att dubbla ditt kapital i hans bank.");
    case E::SmulleHalves:
        return QCoreApplication::translate("Day", "Smul som äger SmulleBanken har dålig ekonomi så han bestämmer sig för att ta hälften av dina pengar.");
    case E::MafiaInterest:
        return QCoreApplication::translate("Day", "Du har nu ") + v(0) + QCoreApplication::translate("Day", " kr i Buffelns Maffia bank. räntan den här Måndagen är ") +
               Currency::fromRaw(valueAt(e, 1)).toText() + QStringLiteral("%.");
    case E::GoodBought: {
        const std::int64_t good = valueAt(e, 0);
        // An out-of-range good leaves the unit empty but still writes the amount and the price.
        const QString unit =
            good >= 0 && good < 3 ? shown("Production", goods()[static_cast<std::size_t>(good)].unitText) : QString();
        // The unit line ends with a full stop: " hg socker."
        return QCoreApplication::translate("Journal", "Köpte %1%2 Det kostade %3 kr.").arg(v(1), unit, v(2));
    }
    // %n with the plural count lets the translation pick the plural form for the liters in figure
    // 0.
    case E::BatchStarted: return QCoreApplication::translate("Journal", "Satte %n liter mäsk på jäsning.", nullptr, first);
    case E::BatchFinished: return QCoreApplication::translate("Journal", "En sats på %n liter mäsk är färdig.", nullptr, first);
    case E::Distilled:
        // Each amount gets its own %n translation, so the liquor liters (figure 0) and the mash
        // liters (figure 1) each take their own plural form.
        return QCoreApplication::translate("Journal", "Brände %1 sprit av %2 mäsk.")
            .arg(QCoreApplication::translate("Journal", "%n liter", nullptr, first),
                 QCoreApplication::translate("Journal", "%n liter", nullptr, second));
    // Figure 0 picks the bank and figure 1 is the amount. A bad bank index writes "?".
    case E::Deposited: return QCoreApplication::translate("Journal", "Satte in %1 kr i %2.").arg(v(1), bankName(valueAt(e, 0)));
    case E::Withdrew: return QCoreApplication::translate("Journal", "Tog ut %1 kr ur %2.").arg(v(1), bankName(valueAt(e, 0)));
    case E::Saved: return QCoreApplication::translate("Journal", "Spelet sparades.");
    case E::Loaded: return QCoreApplication::translate("Journal", "Spelet laddades.");
    case E::GameStarted: return QCoreApplication::translate("Journal", "Ett nytt spel på %n år börjar.", nullptr, first);
    case E::GameEnded: return QCoreApplication::translate("Journal", "Spelet är slut. Förmögenhet: %1 kr.").arg(v(0));
    case E::CustomerCame: return QCoreApplication::translate("Journal", "En aggressiv kund dyker upp.");
    case E::SaveFailed: return QCoreApplication::translate("SaveGame", "fel i data");
    }
    return QString();
}

QString journalRow(const JournalEntry& entry)
{
    // describe is trimmed because some messages begin with a blank, such as the new-dealer one,
    // which would otherwise widen the gap after the colon.
    return QCoreApplication::translate("ui::GameScreen", "År: ") + number(entry.year) + QStringLiteral("  ") +
           QCoreApplication::translate("ui::GameScreen", "Du är på dag: ") + number(entry.day) + QStringLiteral("  ") +
           shown("Calendar", entry.weekday) + QStringLiteral(":  ") + describe(entry).trimmed();
}

void note(Game& game, JournalEvent event, std::vector<std::int64_t> values)
{
    // The entry takes the game's current year, day and weekday. Its values then go through
    // Journal::add, which trims and clamps them.
    game.journal.add(JournalEntry{game.year, game.day, game.weekday, event, std::move(values)});
}

void tell(Game& game, JournalEvent event, std::vector<std::int64_t> values)
{
    note(game, event, std::move(values));
    // add always pushes the new entry last, so back() is the one just noted, even after old
    // entries were erased.
    game.display().message(describe(game.journal.entries.back()));
}

void noteDay(Game& game, std::int16_t year, std::int16_t day, const QString& weekday)
{
    // Only the date comes from the caller; every amount is the game's present value, so this must
    // run before the next day changes them.
    game.journal.addDay(DayRecord{year, day, weekday, game.money, game.liquor, game.mash, game.dealers,
                                  game.neutralBalance, game.smulleBalance, game.mafiaBalance});
}

namespace {

// A text cell that a spreadsheet would take for a formula (it begins with
// "=", "+", "-" or "@", or a tab or line end before one) is read as text:
// a quote in front. Numbers are written as they are.
QString textCell(const QString& text)
{
    // For example, "-5 liter" becomes "'-5 liter". Number cells never pass through here, so
    // negative numbers stay numbers.
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && kFormulaStarts.contains(text.front()) ? u'\'' + text : text;
}

QString csvField(QString text, char16_t separator)
{
    // Quoting is needed only when the field holds the separator, a quote or a line end. Any other
    // text goes out unchanged.
    if (!text.contains(QChar(separator)) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r')) return text;
    // Inner quotes are doubled inside the surrounding quotes: a"b becomes "a""b".
    return u'"' + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

}  // namespace

QByteArray journalCsv(const Journal& journal, char16_t separator, bool byteOrderMark)
{
    QStringList header;
    // The header names are marked for translation and translated here, in the order in which the
    // row below writes its first eight fields.
    for (const char* column : {QT_TRANSLATE_NOOP("Journal", "År"), QT_TRANSLATE_NOOP("Journal", "Dag"),
                               QT_TRANSLATE_NOOP("Journal", "Veckodag"), QT_TRANSLATE_NOOP("Journal", "Förmögenhet"),
                               QT_TRANSLATE_NOOP("Journal", "Pengar"), QT_TRANSLATE_NOOP("Journal", "Sprit"),
                               QT_TRANSLATE_NOOP("Journal", "Mäsk"), QT_TRANSLATE_NOOP("Journal", "Langare")})
        header << csvField(QCoreApplication::translate("Journal", column), separator);
    // One column for each bank, in banks() order, then the events column.
    for (const Bank& bank : banks()) header << csvField(shown("Bank", QString::fromUtf16(bank.name)), separator);
    header << csvField(QCoreApplication::translate("Journal", "Händelser"), separator);
    // The mark is U+FEFF, which toUtf8 turns into its three UTF-8 bytes. Every line ends with CR
    // LF.
    QString out = (byteOrderMark ? QStringLiteral("\uFEFF") : QString()) + header.join(QChar(separator)) + QStringLiteral("\r\n");

    // next carries over from day to day, so each entry is written once, under the first kept day
    // that is not earlier than its own date.
    std::size_t next = 0;  // the first entry not yet written
    for (const DayRecord& d : journal.days) {
        QStringList events;
        // Entries are in order, as the days are: those of this day, and any
        // before it that no day kept took.
        while (next < journal.entries.size()) {
            const JournalEntry& e = journal.entries[next];
            // An entry dated after this day waits for a later one. Entries after the last kept day
            // never appear in the table.
            if (e.year > d.year || (e.year == d.year && e.day > d.day)) break;
            events << describe(e).trimmed();
            ++next;
        }
        // Only the weekday and events cells go through textCell. The events of one day are joined
        // by " | ".
        QStringList row{QString::number(d.year), QString::number(d.day), textCell(shown("Calendar", d.weekday)),
                        QString::number(d.worth()), QString::number(d.money), QString::number(d.liquor),
                        QString::number(d.mash), QString::number(d.dealers), QString::number(d.neutralBalance),
                        QString::number(d.smulleBalance), QString::number(d.mafiaBalance),
                        textCell(events.join(QStringLiteral(" | ")))};
        // csvField runs after textCell, so a formula-like text that got its quote can still be
        // wrapped in double quotes when it holds the separator.
        for (QString& field : row) field = csvField(field, separator);
        out += row.join(QChar(separator)) + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

}  // namespace rules
