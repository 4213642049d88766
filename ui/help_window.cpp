/*
 * Builds the "Så spelar du" window. helpSections assembles heading and text pairs from the rules
 * tables (prices, recipe, still models, odds, bank rates, the week game's length), from the
 * current key bindings and from the first week's tips. HelpWindow sets those pairs out as bold
 * headings over wrapped bodies in one scroll area. fillSections builds that page in the
 * constructor, and on any later call it rebuilds only when the sections differ from the ones
 * already shown, as they do after a key binding or the language changes. Stäng hides the window,
 * and focusText puts the keyboard on the text.
 */
#include "ui/help_window.h"

#include "rules/bank_rules.h"
#include "rules/game_rules.h"
#include "rules/game_code.h"
#include "rules/goods.h"
#include "player_files/highscores.h"
#include "rules/odds.h"
#include "rules/recipe.h"
#include "rules/still_models.h"
#include "rules/translation.h"
#include "ui/first_week.h"
#include "ui/game_screen/keys.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace ui {

// The help reads the rules' own tables throughout.
using namespace rules;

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
    // The words are joined again with one space between them.
    return words.join(u' ');
}

// NativeText writes the key the platform's own way, with translated modifier names, so the help
// matches what the player sees elsewhere.
QString key(const QKeySequence& sequence) { return sequence.toString(QKeySequence::NativeText); }

}  // namespace

// Returns exactly twelve sections in display order. Each call reads the tables, the key bindings
// and the translations again, and fillSections compares that fresh result with the page it already
// shows.
QList<std::pair<QString, QString>> helpSections()
{
    using namespace recipe;
    using namespace odds;
    namespace bank = settlement;
    QList<std::pair<QString, QString>> sections;

    QStringList lengths;
    // The game lengths are listed in kLengths' order and joined with commas.
    for (int years : player_files::highscores::kLengths) lengths << n(years);
    // HelpWindow::tr puts every help string in the HelpWindow translation context. The numbers are
    // joined in between, so they never pass through translation.
    sections.append({HelpWindow::tr("Målet"),
                     HelpWindow::tr("Du är en arbetslös loser som vill bli drankbaron. Välj en av fyra "
                                    "personer och hur länge spelet ska pågå: ") +
                         lengths.join(QStringLiteral(", ")) +
                         HelpWindow::tr(" år. Bli så rik du kan innan tiden är ute. Din förmögenhet är "
                                        "pengarna i handen och det du har i de tre bankerna; den visas "
                                        "på slutet och ger dig en plats i Topplista, där de ") +
                         n(player_files::highscores::kPlaces) +
                         HelpWindow::tr(" bästa står för varje spellängd.")});

    // goods() is indexed by Sugar, Yeast and Cabbage for their shop prices.
    const auto& shop = goods();
    // The three numbered steps (shop, mash room, distilling) form one body, with newlines between
    // them. The still lines are appended to it below.
    QString chain =
        HelpWindow::tr("1. Affären säljer socker för ") + n(shop[Sugar].price) +
        HelpWindow::tr(" kr per hg, jäst för ") + n(shop[Yeast].price) +
        HelpWindow::tr(" kr per paket och kål för ") + n(shop[Cabbage].price) +
        HelpWindow::tr(" kr per kg. Köp hela hg, paket och kg: ett antal med decimaler godtas inte.") +
        HelpWindow::tr("\n2. I Mäskrummet blir ") + n(kSugarPerBatch) +
        HelpWindow::tr(" hg socker och ") + n(kYeastPerBatch) + HelpWindow::tr(" paket jäst ") +
        n(kLitersPerBatch) + HelpWindow::tr(" liter mäsk. Mäsken jäser i ") + n(kFermentDays) +
        HelpWindow::tr(" dagar; högst ") + n(kMostBatches) +
        HelpWindow::tr(" satser jäser på en gång. En sats vars dagar har gått ut medan tre eller fyra satser "
                       "jäser väntar, och dagarna visas under noll (\"-29\"): den blir mäsk när högst två satser "
                       "jäser.\n3. Bränna gör sprit av mäsken: ") + n(kMashPerLiquor) +
        HelpWindow::tr(" liter mäsk blir 1 liter sprit. En bränning tar en dag och kål, och "
                       "brännaren du köpt bestämmer hur mycket:");
    // One indented line for each entry of stillModels(), in table order, with its spaced shop
    // title turned into a plain name and its load, output, cabbage, uses and price.
    for (const StillModel& still : stillModels())
        chain += QStringLiteral("\n    ") + plainName(still.shopTitle) + QStringLiteral(": ") +
                 n(still.fullLoad) + HelpWindow::tr(" liter mäsk blir ") + n(still.fullOutput) +
                 HelpWindow::tr(" liter sprit med ") + n(still.cabbage) +
                 HelpWindow::tr(" kg kål; håller ") + n(still.uses) +
                 HelpWindow::tr(" bränningar; kostar ") + n(still.price) + HelpWindow::tr(" kr.");
    // The chain is added only after every still line has been appended.
    sections.append({HelpWindow::tr("Från socker till sprit"), chain});

    // Each percentage is the chance that one roll over the named number of sides lands below, or
    // at most at, a threshold constant. The big-network case uses its own threshold on the same
    // dealer roll.
    sections.append(
        {HelpWindow::tr("Sälja sprit"),
         HelpWindow::tr("På stan får du ") + n(kStreetPrice) +
             HelpWindow::tr(" kr litern och säljer omkring 1 till ") + n(kStreetLitersSides) +
             HelpWindow::tr(" liter; det tar en dag. Ibland får du en ny langare (") +
             percent(rollBelow(kStreetNewDealerBelow, kNewDealerSides)) +
             HelpWindow::tr(").\nLangarna tar ") + n(kLitersPerDealer) +
             HelpWindow::tr(" liter var för ") + n(kDealerPrice) +
             HelpWindow::tr(" kr litern; det tar en dag. Ibland går affären fel (") +
             percent(rollBelow(kDealerFailsBelow, kDealerRollSides)) + HelpWindow::tr(", med ") +
             n(kBigNetwork) + HelpWindow::tr(" langare eller fler ") +
             percent(rollBelow(kBigNetworkFailsBelow, kDealerRollSides)) +
             HelpWindow::tr("): då mister du all sprit och hälften av pengarna. Ibland får du en ny "
                            "langare (") +
             percent(rollBelow(kDealerNewDealerBelow, kNewDealerSides)) +
             HelpWindow::tr(").\nDubbel Chansen satsar all din sprit: du får dubbelt så mycket (") +
             percent(rollAtMost(kDoubleWinsUpTo, kDoubleSides)) +
             HelpWindow::tr(") eller förlorar allt. Ingen dag går.")});

    // The police are stated as one outcome out of kStreetRollSides.
    sections.append({HelpWindow::tr("Polisen"),
                     HelpWindow::tr("När du säljer på stan kommer polisen en gång på ") +
                         n(kStreetRollSides) +
                         HelpWindow::tr(" och tar all din sprit. Då går ingen dag.")});

    const auto& three = banks();
    // bankName(i) is entry i of banks(), a UTF-16 name passed through rules::shown in the Bank
    // context. Indices 0, 1 and 2 are used in that order.
    auto bankName = [&](int i) { return rules::shown("Bank", QString::fromUtf16(three[i].name)); };
    // percent takes a share, so the interest constants are fractions of 1. The doubling is one
    // outcome of the bank roll. Halving and taking everything count the outcomes from their first
    // to their last constant, both included: a first of 2 and a last of 4 with 20 sides gives 3 /
    // 20 = 15 %. The third bank's rate is shown from its lowest to lowest plus spread.
    sections.append(
        {HelpWindow::tr("Bankerna"),
         HelpWindow::tr("Varje måndag räknas bankerna.\n") + bankName(0) + QStringLiteral(": ") +
             percent(bank::kNeutralInterest) + HelpWindow::tr(" ränta. Säkert.\n") + bankName(1) +
             QStringLiteral(": ") + percent(bank::kSmulleInterest) +
             HelpWindow::tr(" ränta. Men Smul dubblar ibland pengarna (") +
             percent(1.0 / bank::kBankRollSides) + HelpWindow::tr(") och tar ibland hälften (") +
             percent(double(bank::kSmulleHalvesLast - bank::kSmulleHalvesFirst + 1) / bank::kBankRollSides) +
             QStringLiteral(").\n") + bankName(2) + HelpWindow::tr(": räntan är mellan ") +
             percent(bank::kMafiaRateLowest) + HelpWindow::tr(" och ") +
             percent(bank::kMafiaRateLowest + bank::kMafiaRateSpread) +
             HelpWindow::tr(" och ny varje vecka. Men Buffeln tar ibland allt (") +
             percent(double(bank::kMafiaTakesLast - bank::kMafiaTakesFirst + 1) / bank::kBankRollSides) +
             QStringLiteral(").")});

    // Running away works on every outcome but one, hence kRunSides - 1 out of kRunSides. A second
    // tr adds the line on choosing with the keyboard.
    sections.append({HelpWindow::tr("Den aggressiva kunden"),
                     HelpWindow::tr("Efter varje dag kan en aggressiv kund dyka upp (en gång på ") +
                         n(kDangerSides) +
                         HelpWindow::tr("). Ger du honom pengarna mister du allt du har i handen, men "
                                        "inte det i bankerna. Springer du kommer du undan ") +
                         n(kRunSides - 1) + HelpWindow::tr(" gånger av ") + n(kRunSides) +
                         HelpWindow::tr("; annars är spelet slut.") +
                         HelpWindow::tr("\nVälj med Tab eller piltangenterna och tryck mellanslag: ingen knapp "
                                        "gäller förrän du har valt, och Esc gör ingenting, för du måste välja.")});

    // Its only value from the tables is kWeekGameYears. The rest is fixed text in several tr
    // calls, one paragraph each, and each paragraph ends in its own newline.
    sections.append(
        {HelpWindow::tr("Spelkoder och Veckans spel"),
         HelpWindow::tr("Varje spel har en spelkod, som står på spelskärmen till höger om langarna, på slutskärmen "
                        "och i Topplista. Koden bestämmer spelets längd, vilken veckodag det börjar på och all "
                        "tur: bankernas måndagar, polisen, langarna, Dubbel Chansen och den aggressiva kunden. "
                        "Samma kod ger samma år åt alla, vad de än gjorde dagarna innan; en gatuförsäljning en "
                        "viss dag säljer lika många liter för alla som säljer den dagen.\n"
                        "Skriv en kod i rutan Spelkod när du väljer person, så spelar du samma år som den som "
                        "gav dig koden; lämnar du rutan tom får du ett nytt år.\n") +
             HelpWindow::tr("Det som inte blir av och inte tar någon dag (att sälja utan sprit eller utan langare, "
                            "Dubbel Chansen utan sprit) drar ingen tur: att försöka igen ger inte ny tur.\n") +
             HelpWindow::tr("En kod har tio tecken: siffrorna 2 till 9 och bokstäverna A till Z utom I, L och O. "
                            "Skriver du 0, 1, I, L eller O, som är lätta att ta för varandra, säger spelet vilket "
                            "tecken det är som aldrig står i en kod. Det sista tecknet är en kontroll: ett fel "
                            "tecken, vilket som helst, och två tecken som bytt plats med varandra upptäcks, så en "
                            "felskriven kod spelas aldrig som en annan. Små bokstäver, mellanslag och streck "
                            "(-, –, — och −) går bra.\n") +
             HelpWindow::tr("Det första tecknet är versionen av spelets regler. En kod från en äldre version "
                            "spelas efter sina egna regler, med samma tur som förut, och det gör sparade spel och "
                            "Spela samma år igen också; en kod från en nyare version godtas inte.\n") +
             HelpWindow::tr("Veckans spel fyller i veckans kod: ") + n(kWeekGameYears) +
             HelpWindow::tr(" år från en måndag, samma för alla från måndag till söndag, med en egen lista i "
                            "Topplista. Veckan är densamma i hela världen: den byter måndag klockan 00.00 UTC, "
                            "och skärmen där du väljer person visar vilken vecka det är och när nästa börjar "
                            "där du är. Spela samma år igen, på slutskärmen eller på ett markerat spel i "
                            "Topplista, spelar samma kod igen med samma person och namn. Ett sparat spel behåller "
                            "sin kod och sin tur.\n") +
             HelpWindow::tr("Turen hör till dagen, inte till när du spelar den: den som sparar, spelar en dag och "
                            "laddar igen har redan sett hur nästa dag blir. Därför minns spelet hur långt varje "
                            "spel har kommit. Ett spel som laddas från en dag före den längsta det har nått är "
                            "spolat tillbaka, och det märket följer med i sparade spel. Att ladda den senaste "
                            "dagen, eller spela vidare, är inte att spola tillbaka. Ett spel med en kod du har "
                            "spelat förut, och Spela samma år igen, är övning. Slutskärmen visar hur året "
                            "spelades, Topplista märker omspelade spel och övning, och veckans lista tar bara "
                            "ditt första försök med veckans kod, spelat rakt igenom.")});

    // The journal's key comes from keyOf(Command::Journal) and the count of last days from
    // kLastDays, so both follow the bindings and the rules.
    sections.append(
        {HelpWindow::tr("Dagbok, dagar kvar och statistik"),
         HelpWindow::tr("Dagboken skriver upp allt som händer i spelet: varje meddelande, och allt du gör "
                        "(köp med mängd och pris, satser som sätts på jäsning eller blir färdiga, bränningar, "
                        "insättningar och uttag, när du sparar och laddar), med år, dag och veckodag. Öppna den "
                        "med Dagbok på spelskärmen eller slutskärmen, eller med ") +
             key(keyOf(Command::Journal)) +
             HelpWindow::tr(". Den visar det senaste längst ner och förmögenheten dag för dag överst; välj vad "
                            "den ska visa (pengar, tillverkning, försäljning, banker eller faror) eller skriv ett "
                            "ord att söka efter. Dagboken följer med när du sparar spelet. Spara bild sparar "
                            "diagrammet som en PNG-bild och Spara tabell dagarna som en CSV-tabell, dit du väljer.\n"
                            "Dagar kvar på spelskärmen räknar ner till spelets slut; de sista ") +
             n(kLastDays) +
             HelpWindow::tr(" dagarna står raden i fetstil med ett utropstecken framför.\nStatistik, under "
                            "Topplista, räknar alla spel du har avslutat eller dött i, för varje spellängd: "
                            "bästa, mittersta och sammanlagda förmögenhet, liter bränt och sålt, polisräder och "
                            "bankhändelser. Nollställ tömmer den.")});

    // Fixed text only, with no values from the tables or the bindings.
    sections.append(
        {HelpWindow::tr("Spelbevis, spöken och att titta på ett år"),
         HelpWindow::tr("Samma kod och samma handlingar ger alltid samma år, så ett spels handlingar bevisar "
                        "det. Slutskärmens Spara spelbevis sparar dem som en liten fil och Kopiera spelbevis "
                        "som text att klistra in i ett meddelande; i Topplista kan varje markerat spel sparas "
                        "så. Kopiera resultat kopierar en rad om spelet med året som en liten kurva.\n"
                        "Öppna spelbevis i Topplista prövar en väns spelbevis, en fil eller text som klistras "
                        "in: spelat igen slutar det som det säger (✓), eller så sägs den första månad där det "
                        "avviker. Ett spelbevis som stämmer kan sparas bland Vänners spelbevis.\n"
                        "Titta på året spelar ett spelbevis dag för dag: mellanslag spelar och pausar, "
                        "högerpil går en dag fram, farten är 1, 10 eller 100 dagar i sekunden, och Hoppa dit "
                        "går till början av en månad.\n"
                        "Ett spel med en kod som har ett spelbevis tävlar mot ett spöke: ditt bästa spel med "
                        "koden, eller en väns som du väljer under Tävla mot när du väljer person. Efter varje "
                        "dag står det under langarna hur långt före eller efter spöket är, och dagbokens och "
                        "slutskärmens diagram ritar spöket som en streckad linje.\n"
                        "Par är det bästa år en sökning hittar för spelkoden, med hela årets tur känd. Det räknas "
                        "ut medan du spelar, utan att du behöver vänta, och slutskärmen visar hur stor del av par "
                        "du nådde; Topplista visar det bredvid spelen. Vad kostade mest? på slutskärmen visar de "
                        "tre sträckor där du tappade mest mot par, vad par och du gjorde då, och Titta spelar "
                        "par:s år därifrån. Par:s år går att tävla mot och titta på först när du har spelat koden "
                        "till slutet.\nEsc stänger Titta på året, Öppna spelbevis, Vänners spelbevis och Vad "
                        "kostade mest?.")});

    QStringList panels;
    // The names follow the order of kPanelCommands, so name i goes with panelKey(i).
    const char* const panelNames[] = {"Köpa brännare", "Affär", "Mäsk", "Bränna", "Sälja sprit", "Bank"};
    // i covers the six entries, which is the length of both panelNames and kPanelCommands. The
    // names are translated in the ui::GameScreen context, the one GameScreen's own tr uses, not in
    // HelpWindow's.
    for (int i = 0; i < 6; ++i) panels << key(panelKey(i)) + QStringLiteral(": ") + QCoreApplication::translate("ui::GameScreen", panelNames[i]);
    // Every key in this section comes from keyOf, the help key included, so rebinding any of these
    // commands changes the text. The next-day key appears twice.
    sections.append(
        {HelpWindow::tr("Tangenter"),
         key(keyOf(Command::Help)) + HelpWindow::tr(": den här hjälpen.\n") + key(keyOf(Command::NextDay)) +
             HelpWindow::tr(": nästa dag.\n") + panels.join(QStringLiteral(", ")) +
             QStringLiteral(".\n") + key(keyOf(Command::Save)) +
             HelpWindow::tr(": spara spelet.\n") + key(keyOf(Command::Journal)) +
             HelpWindow::tr(": dagboken.\nEnter i en ruta i Affären köper; Enter i banken sätter "
                            "in pengar. Enter i rutan Spelkod är Klar. Enter eller dubbelklick i Ladda spel "
                            "laddar spelet.\nEsc stänger "
                            "Om spelet, banken, Ladda spel, Topplista, dagboken, statistiken och hjälpen.\nTab går mellan "
                            "knapparna och rutorna, mellanslag trycker på knappen.") +
             HelpWindow::tr("\nEsc på skärmen där du väljer person går tillbaka till huvudmenyn. En ny dag "
                            "kommer bara med ") +
             key(keyOf(Command::NextDay)) +
             HelpWindow::tr(" eller med mellanslag på nästa dag när du själv har flyttat dit.")});

    // The settings key also comes from keyOf, so this text names the key in force at the moment.
    sections.append(
        {HelpWindow::tr("Inställningar"),
         HelpWindow::tr("Inställningar i huvudmenyn (eller ") + key(keyOf(Command::Settings)) +
             HelpWindow::tr(" var du än är) väljer spelets storlek (automatisk, som skrivbordet ger, eller 100, 125, 150 "
                            "eller 200 %, så stort skärmen rymmer), språket (systemets, svenska eller engelska) och "
                            "tangenterna för varje kommando: tryck på tangenten som står där och sedan på den nya. En "
                            "tangent som ett annat kommando redan har, eller en som skriver ett tecken, godtas inte. "
                            "Standardtangenter ger alla kommandon sina vanliga tangenter igen. Allt gäller med en gång "
                            "och sparas till nästa gång du spelar.")});

    // The first week's tips, as the game screen shows them.
    QStringList tips;
    // Each tip becomes one "heading: text" line, in the order tipTexts() gives.
    for (const auto& [heading, text] : tipTexts()) tips << heading + QStringLiteral(": ") + text;
    // The tips are joined one per line after the fixed introduction.
    sections.append({HelpWindow::tr("Tips första veckan"),
                     HelpWindow::tr("Första gången du spelar, eller när du kryssar i Visa tips första veckan där du "
                                    "väljer person, kommer korta tips på spelskärmen när de behövs. Visa inga fler tips "
                                    "stänger av dem. Här är alla:\n") +
                         tips.join(u'\n')});
    return sections;
}

// The window keeps the object name "Help" and has a close box.
HelpWindow::HelpWindow() : Form("Help", tr("Så spelar du"), 9600, 8460, TitleBar::CloseBox)
{
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("Scroll"));
    // The scroll area is placed through setDesignedPlace, not with a fixed geometry.
    setDesignedPlace(scrollArea, place(120, 120, 9360, 7440));
    // A resizable widget is stretched to the viewport's width, which is what the wrapped bodies
    // wrap to.
    scrollArea->setWidgetResizable(true);
    // The arrows and Page Up and Down scroll the text.
    scrollArea->setFocusPolicy(Qt::StrongFocus);
    // The scroll area carries the window's title as its accessible name.
    scrollArea->setAccessibleName(tr("Så spelar du"));
    setRole(Role::Dialog);
    // This must come after scrollArea exists, because fillSections ends by calling
    // scrollArea->setWidget.
    fillSections();
    closeButton = addButton(this, "Command1", HelpWindow::tr("Stäng"), place(3712, 7680, 2175, 615), arial(12, true));
    closeButton->setToolTip(HelpWindow::tr("Stänger hjälpen (Esc)."));
    // Stäng only hides the window, so the same object and its page are kept for the next time it
    // is shown.
    connect(closeButton, &QPushButton::clicked, this, [this] { hide(); });
}

// Rebuilds the scroll page from helpSections, but only when its result differs from what is
// already shown.
void HelpWindow::fillSections()
{
    const QList<std::pair<QString, QString>> sections = helpSections();
    // The whole list is compared, headings and texts alike. Any changed word, such as a rebound
    // key or another language, forces a rebuild, while an unchanged list leaves the current page
    // and its scroll position as they are.
    if (sections == shownSections_) return;
    // The new list is stored before the page is built, so the next call compares against it.
    shownSections_ = sections;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(12, 8, 12, 12);
    // The numbering starts again at 1 on each build, so a rebuilt page gets the same label names,
    // Label1 and Label2 for the first heading and body, and so on.
    int number = 1;
    for (const auto& [heading, text] : sections) {
        QLabel* title = addLabel(page, QStringLiteral("Label%1").arg(number++).toLatin1().constData(),
                                 heading, QRect(), msSans(13.5, true));
        QLabel* body = addLabel(page, QStringLiteral("Label%1").arg(number++).toLatin1().constData(),
                                text, QRect(), msSans(9.75));
        // Without word wrap, a long body would stay on one line and widen the page.
        body->setWordWrap(true);
        column->addWidget(title);
        column->addWidget(body);
        // Six pixels between one section's body and the next heading.
        column->addSpacing(6);
    }
    // The stretch keeps the sections at the top when they are shorter than the viewport.
    column->addStretch();
    // QScrollArea::setWidget destroys the widget it held before, so a rebuild replaces the old
    // labels instead of adding to them.
    scrollArea->setWidget(page);
}

// The scroll area has StrongFocus, so once it holds focus the arrow and page keys scroll the help
// at once.
void HelpWindow::focusText() { scrollArea->setFocus(Qt::OtherFocusReason); }

}  // namespace ui
