/*
 * Builds the "Så spelar du" window. helpSections assembles heading and text pairs whose numbers
 * come from the rules tables (prices, recipe amounts, still models, odds, bank rates) and whose
 * key names come from the key bindings. help() makes one Help window on its first call and returns
 * that same window after that. OpenHelp shows it and gives the scroll area focus. The Help
 * constructor calls helpSections once and sets each pair out as a bold heading over a wrapped
 * body, so the text stays as it was when the window was built.
 */
#include "ui/help.h"

#include "core/banks.h"
#include "core/goods.h"
#include "core/highscores.h"
#include "core/odds.h"
#include "core/recipe.h"
#include "core/still_models.h"
#include "core/translation.h"
#include "ui/keyboard.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

using namespace ui;

namespace {

// Table values are written as plain digits with no locale grouping, unlike percent.
QString n(long long value) { return QString::number(value); }

// A share as a percentage with at most one decimal, written the Swedish way.
QString percent(double share)
{
    // Rounds to tenths of a percent: a share of 0.0625 gives round(62.5) = 63, then 6.3, and a
    // share of 0.25 gives exactly 25.
    const double tenths = std::round(share * 1000.0) / 10.0;
    // A whole result drops its decimal ("25 %"), any other keeps one, and the Swedish locale
    // writes it with a decimal comma ("6,3 %").
    return QLocale(QLocale::Swedish).toString(tenths, 'f', tenths == std::floor(tenths) ? 0 : 1) +
           QStringLiteral(" %");
}

// Each roll is r * sides + 1 stored to the nearest whole number, ties to
// even: the chances of its outcomes.
double rollBelow(int value, int sides) { return (value - 1.5) / sides; }
// A roll is below value when r * sides + 1 < value - 0.5, that is r < (value - 1.5) / sides; "at
// most" raises the bound by one. With value 3 and 10 sides that is 0.15 below and 0.25 at most.
double rollAtMost(int value, int sides) { return (value - 0.5) / sides; }

// "R o s t p a n n a n" -> "Rostpannan", "P r o  B u r n e r" -> "Pro Burner".
QString plainName(const QString& spaced)
{
    // Two spaces mark a word break in the spaced-out titles, and single spaces are only letter
    // spacing.
    QStringList words = spaced.split(QStringLiteral("  "));
    // A title with no double space therefore collapses into a single word.
    for (QString& word : words) word.remove(u' ');
    return words.join(u' ');
}

// NativeText writes the key the platform's own way, with translated modifier names.
QString key(const QKeySequence& sequence) { return sequence.toString(QKeySequence::NativeText); }

}  // namespace

// Returns the sections in display order. Each call reads the tables and key bindings again.
QList<std::pair<QString, QString>> helpSections()
{
    using namespace recipe;
    using namespace odds;
    namespace bank = settlement;
    QList<std::pair<QString, QString>> sections;

    QStringList lengths;
    // The game lengths are listed in kLengths' order and joined with commas.
    for (int years : highscores::kLengths) lengths << n(years);
    sections.append({QCoreApplication::translate("Help", "Målet"),
                     QCoreApplication::translate("Help", "Du är en arbetslös loser som vill bli drankbaron. Välj en av fyra "
                                    "personer och hur länge spelet ska pågå: ") +
                         lengths.join(QStringLiteral(", ")) +
                         QCoreApplication::translate("Help", " år. Bli så rik du kan innan tiden är ute. Din förmögenhet är "
                                        "pengarna i handen och det du har i de tre bankerna; den visas "
                                        "på slutet och ger dig en plats i Topplista, där de ") +
                         n(highscores::kPlaces) +
                         QCoreApplication::translate("Help", " bästa står för varje spellängd.")});

    const auto& shop = goods();
    QString chain =
        QCoreApplication::translate("Help", "1. Affären säljer socker för ") + n(shop[Sugar].price) +
        QCoreApplication::translate("Help", " kr per hg, jäst för ") + n(shop[Yeast].price) +
        QCoreApplication::translate("Help", " kr per paket och kål för ") + n(shop[Cabbage].price) +
        QCoreApplication::translate("Help", " kr per kg.\n2. I Mäskrummet blir ") + n(kSugarPerBatch) +
        QCoreApplication::translate("Help", " hg socker och ") + n(kYeastPerBatch) + QCoreApplication::translate("Help", " paket jäst ") +
        n(kLitersPerBatch) + QCoreApplication::translate("Help", " liter mäsk. Mäsken jäser i ") + n(kFermentDays) +
        QCoreApplication::translate("Help", " dagar; högst ") + n(kMostBatches) +
        QCoreApplication::translate("Help", " satser jäser på en gång.\n3. Bränna gör sprit av mäsken: ") + n(kMashPerLiquor) +
        QCoreApplication::translate("Help", " liter mäsk blir 1 liter sprit. En bränning tar en dag och kål, och "
                       "brännaren du köpt bestämmer hur mycket:");
    // One indented line for each entry of stillModels(), in table order, with its spaced shop
    // title turned into a plain name.
    for (const StillModel& still : stillModels())
        chain += QStringLiteral("\n    ") + plainName(still.shopTitle) + QStringLiteral(": ") +
                 n(still.fullLoad) + QCoreApplication::translate("Help", " liter mäsk blir ") + n(still.fullOutput) +
                 QCoreApplication::translate("Help", " liter sprit med ") + n(still.cabbage) +
                 QCoreApplication::translate("Help", " kg kål; håller ") + n(still.uses) +
                 QCoreApplication::translate("Help", " bränningar; kostar ") + n(still.price) + QCoreApplication::translate("Help", " kr.");
    sections.append({QCoreApplication::translate("Help", "Från socker till sprit"), chain});

    // Each percentage is the chance that one roll over the named number of sides lands below, or
    // at most at, a threshold constant.
    sections.append(
        {QCoreApplication::translate("Help", "Sälja sprit"),
         QCoreApplication::translate("Help", "På stan får du ") + n(kStreetPrice) +
             QCoreApplication::translate("Help", " kr litern och säljer omkring 1 till ") + n(kStreetLitersSides) +
             QCoreApplication::translate("Help", " liter; det tar en dag. Ibland får du en ny langare (") +
             percent(rollBelow(kStreetNewDealerBelow, kNewDealerSides)) +
             QCoreApplication::translate("Help", ").\nLangarna tar ") + n(kLitersPerDealer) +
             QCoreApplication::translate("Help", " liter var för ") + n(kDealerPrice) +
             QCoreApplication::translate("Help", " kr litern; det tar en dag. Ibland går affären fel (") +
             percent(rollBelow(kDealerFailsBelow, kDealerRollSides)) + QCoreApplication::translate("Help", ", med ") +
             n(kBigNetwork) + QCoreApplication::translate("Help", " langare eller fler ") +
             percent(rollBelow(kBigNetworkFailsBelow, kDealerRollSides)) +
             QCoreApplication::translate("Help", "): då mister du all sprit och hälften av pengarna. Ibland får du en ny "
                            "langare (") +
             percent(rollBelow(kDealerNewDealerBelow, kNewDealerSides)) +
             QCoreApplication::translate("Help", ").\nDubbel Chansen satsar all din sprit: du får dubbelt så mycket (") +
             percent(rollAtMost(kDoubleWinsUpTo, kDoubleSides)) +
             QCoreApplication::translate("Help", ") eller förlorar allt. Ingen dag går.")});

    // The police are stated as one outcome out of kStreetRollSides.
    sections.append({QCoreApplication::translate("Help", "Polisen"),
                     QCoreApplication::translate("Help", "När du säljer på stan kommer polisen en gång på ") +
                         n(kStreetRollSides) +
                         QCoreApplication::translate("Help", " och tar all din sprit. Då går ingen dag.")});

    const auto& three = banks();
    // bankName(i) is entry i of banks(). Indices 0, 1 and 2 are used in that order.
    auto bankName = [&](int i) { return core::shown("Bank", QString::fromUtf16(three[i].name)); };
    // percent takes a share, so the interest constants are fractions of 1. The doubling is one
    // outcome of the bank roll. Halving and taking everything count the outcomes from their first
    // to their last constant, both included: a first of 2 and a last of 4 with 20 sides gives 3 /
    // 20 = 15 %.
    sections.append(
        {QCoreApplication::translate("Help", "Bankerna"),
         QCoreApplication::translate("Help", "Varje måndag räknas bankerna.\n") + bankName(0) + QStringLiteral(": ") +
             percent(bank::kNeutralInterest) + QCoreApplication::translate("Help", " ränta. Säkert.\n") + bankName(1) +
             QStringLiteral(": ") + percent(bank::kSmulleInterest) +
             QCoreApplication::translate("Help", " ränta. Men Smul dubblar ibland pengarna (") +
             percent(1.0 / bank::kBankRollSides) + QCoreApplication::translate("Help", ") och tar ibland hälften (") +
             percent(double(bank::kSmulleHalvesLast - bank::kSmulleHalvesFirst + 1) / bank::kBankRollSides) +
             QStringLiteral(").\n") + bankName(2) + QCoreApplication::translate("Help", ": räntan är mellan ") +
             percent(bank::kMafiaRateLowest) + QCoreApplication::translate("Help", " och ") +
             percent(bank::kMafiaRateLowest + bank::kMafiaRateSpread) +
             QCoreApplication::translate("Help", " och ny varje vecka. Men Buffeln tar ibland allt (") +
             percent(double(bank::kMafiaTakesLast - bank::kMafiaTakesFirst + 1) / bank::kBankRollSides) +
             QStringLiteral(").")});

    // Running away works on every outcome but one, hence kRunSides - 1 out of kRunSides.
    sections.append({QCoreApplication::translate("Help", "Den aggressiva kunden"),
                     QCoreApplication::translate("Help", "Efter varje dag kan en aggressiv kund dyka upp (en gång på ") +
                         n(kDangerSides) +
                         QCoreApplication::translate("Help", "). Ger du honom pengarna mister du allt du har i handen, men "
                                        "inte det i bankerna. Springer du kommer du undan ") +
                         n(kRunSides - 1) + QCoreApplication::translate("Help", " gånger av ") + n(kRunSides) +
                         QCoreApplication::translate("Help", "; annars är spelet slut.")});

    QStringList panels;
    // The names follow the order of kPanelCommands, so name i goes with panelKey(i). They are
    // looked up in the Form2 translation context, not in Help.
    const char* const panelNames[] = {"Köpa brännare", "Affär", "Mäsk", "Bränna", "Sälja sprit", "Bank"};
    // i covers the six entries, which is the length of both panelNames and kPanelCommands.
    for (int i = 0; i < 6; ++i) panels << key(panelKey(i)) + QStringLiteral(": ") + QCoreApplication::translate("Form2", panelNames[i]);
    sections.append(
        {QCoreApplication::translate("Help", "Tangenter"),
         key(QKeySequence(Qt::Key_F1)) + QCoreApplication::translate("Help", ": den här hjälpen.\n") + key(kNextDayKey) +
             QCoreApplication::translate("Help", ": nästa dag.\n") + panels.join(QStringLiteral(", ")) +
             QStringLiteral(".\n") + key(kSaveKey) +
             QCoreApplication::translate("Help", ": spara spelet.\nEnter i en ruta i Affären köper; Enter i banken sätter "
                            "in pengar. Enter eller dubbelklick i Ladda spel laddar spelet.\nEsc stänger "
                            "Om spelet, banken, Ladda spel, Topplista och hjälpen.\nTab går mellan "
                            "knapparna och rutorna, mellanslag trycker på knappen.")});
    return sections;
}

// A function-local static is initialised only once, even when threads are involved, so the window
// is built on the first call and every later call returns it.
Help& help()
{
    static Help* instance = new Help;
    return *instance;
}

void OpenHelp()
{
    Help& window = help();
    window.Show();
    // Focus goes to the scroll area after Show, so the arrow and page keys scroll the text at
    // once.
    window.Scroll->setFocus(Qt::OtherFocusReason);
}

Help::Help() : Form("Help", QCoreApplication::translate("Help", "Så spelar du"), 9600, 8460, TitleBar::CloseBox)
{
    Scroll = new QScrollArea(this);
    Scroll->setObjectName(QStringLiteral("Scroll"));
    Scroll->setGeometry(place(120, 120, 9360, 7440));
    // A resizable widget is stretched to the viewport's width, which is what the wrapped bodies
    // wrap to.
    Scroll->setWidgetResizable(true);
    // The arrows and Page Up and Down scroll the text.
    Scroll->setFocusPolicy(Qt::StrongFocus);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(12, 8, 12, 12);
    // The labels are named Label1, Label2 and so on. Each section takes an odd number for its
    // heading and the next even number for its body.
    int number = 1;
    for (const auto& [heading, text] : helpSections()) {
        QLabel* title = addLabel(page, QStringLiteral("Label%1").arg(number++).toLatin1().constData(),
                                 heading, QRect(), msSans(13.5, true));
        QLabel* body = addLabel(page, QStringLiteral("Label%1").arg(number++).toLatin1().constData(),
                                text, QRect(), msSans(9.75));
        // Without word wrap, a long body would stay on one line and widen the page.
        body->setWordWrap(true);
        column->addWidget(title);
        column->addWidget(body);
        column->addSpacing(6);
    }
    // The stretch keeps the sections at the top when they are shorter than the viewport.
    column->addStretch();
    Scroll->setWidget(page);
    Command1 = addButton(this, "Command1", QCoreApplication::translate("Help", "Stäng"), place(3712, 7680, 2175, 615), arial(12, true));
    Command1->setToolTip(QCoreApplication::translate("Help", "Stänger hjälpen (Esc)."));
    // Stäng only hides the window, so the next OpenHelp shows the same object again.
    connect(Command1, &QPushButton::clicked, this, [this] { Hide(); });
}
