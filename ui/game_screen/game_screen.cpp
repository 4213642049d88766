#include "ui/game_screen/game_screen.h"

#include "rules/ferment_queue.h"

#include "rules/numeric.h"

#include "rules/bank_rules.h"
#include "rules/game.h"
#include "rules/game_code.h"
#include "rules/game_rules.h"
#include "rules/identities.h"
#include "rules/production_rules.h"
#include "rules/still_models.h"
#include "rules/trade_rules.h"
#include "rules/translation.h"
#include "ui/game_screen/keys.h"
#include "ui/game_screen/save_game.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/services.h"
#include "ui/kit/status_line.h"
#include "ui/run_texts.h"

#include <QFocusEvent>
#include <algorithm>
#include <array>

namespace ui {

using rules::numberToText;

namespace {

// A title written with spaced letters, as the words it spells:
// "R o s t p a n n a n" -> "Rostpannan", "B u f f e l n s  A f f är" ->
// "Buffelns Affär". Any other title is left as it is.
QString plainTitle(const QString& title)
{
    QStringList words = title.split(QStringLiteral("  "));
    for (QString& word : words) {
        const QStringList letters = word.split(u' ', Qt::SkipEmptyParts);
        const bool spaced = letters.size() > 2 &&
                            std::all_of(letters.begin(), letters.end(), [](const QString& l) { return l.size() <= 2; });
        if (spaced) word = letters.join(QString());
    }
    return words.join(u' ').simplified();
}

const QString kWelcome = QStringLiteral(QT_TRANSLATE_NOOP("ui::GameScreen", "v ä l k o m m e n  t i l l  D B  S p e l e t"));
}  // namespace

GameScreen::GameScreen(rules::Game& game)
    : Form("Form2", QStringLiteral("Drankbaronen"), 12000, 9000, TitleBar::None), game_(game)
{
    setBackgroundPicture(QStringLiteral(":/assets/game_background.png"));
    // The game's message boxes appear over this screen.
    services::prepareMessageBox();
    const Font status = impact(14.25);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;

    // Panel area (built first so the frame's controls lie above it)
    panelPicture = addPicture(this, "Image2", place(120, 120, 4544, 5390));
    panelTitle = addLabel(this, "Label12", QStringLiteral("Rostpannan"), place(4800, 120, 7095, 375), msSans(13.5, true), centre);
    stillCapacityLabel = addLabel(this, "Label13", tr("Bränner 5 liter per dag."), place(4800, 720, 3615, 375), msSans(13.5, true));
    stillUsesLabel = addLabel(this, "Label14", tr("Kan användas: 200 gånger"), place(4800, 1200, 3015, 255), msSans(9.75, true));
    stillPriceLabel = addLabel(this, "Label15", tr("Pris: 2000 kr"), place(4800, 1560, 3015, 255), msSans(9.75, true));
    buyStillButton = addButton(this, "Command12", tr("Köp"), place(4800, 2040, 2175, 495), msSans(12, true));
    nextStillButton = addButton(this, "Command11", tr("Nästa"), place(4800, 2640, 2175, 495), msSans(12, true));
    yeastPriceLabel = addLabel(this, "Label17", tr("Jäst per pack = 20 kr"), place(5160, 840, 1575, 495), msSans(9.75, true), centre);
    sugarPriceLabel = addLabel(this, "Label16", tr("Socker per hg = 2 kr"), place(5160, 1680, 1575, 495), msSans(9.75, true), centre);
    cabbagePriceLabel = addLabel(this, "Label18", tr("Kål per kg  = 20 kr"), place(5160, 2520, 1575, 495), msSans(9.75, true), centre);
    yeastAmountBox = addTextBox(this, "Text2", place(6840, 945, 1455, 300), msSans(9.75, true));
    sugarAmountBox = addTextBox(this, "Text1", place(6840, 1800, 1455, 300), msSans(9.75, true));
    cabbageAmountBox = addTextBox(this, "Text3", place(6840, 2640, 1455, 300), msSans(9.75, true));
    yeastOnHandLabel = addLabel(this, "Label22", QString(), place(8400, 840, 2055, 495), msSans(9.75, true));
    sugarOnHandLabel = addLabel(this, "Label21", QString(), place(8400, 1680, 2055, 495), msSans(9.75, true));
    cabbageOnHandLabel = addLabel(this, "Label23", QString(), place(8400, 2520, 2055, 495), msSans(9.75, true));
    buyYeastButton = addButton(this, "Command14", tr(" Köp Jäst"), place(10680, 720, 1095, 735), msSans(13.5, true));
    buySugarButton = addButton(this, "Command13", tr("Köp socker"), place(10680, 1560, 1095, 735), msSans(13.5, true));
    buyCabbageButton = addButton(this, "Command15", tr(" Köp kål"), place(10680, 2400, 1095, 735), msSans(13.5, true));
    panelInfoLabel = addLabel(this, "Label24", tr("Du kan göra liter mesk."), place(4800, 720, 5055, 375), msSans(13.5), centre);
    batchDaysHeading = addLabel(this, "Label25", tr("Dagar Kvar"), place(6120, 1200, 735, 375), msSans(8.25), centre);
    batchLitersHeading = addLabel(this, "Label26", tr("Hur många liter mäsk du har på jäsning."), place(6960, 1200, 1575, 375), msSans(8.25), centre);
    batchDaysList = addListBox(this, "List1", place(6240, 1680, 495, 1560), msSans(12, true));
    batchLitersList = addListBox(this, "List2", place(7080, 1680, 1335, 1560), msSans(12, true));
    startFermentationButton = addButton(this, "Command16", tr("Starta jäsning"), place(6000, 3360, 2655, 615), msSans(13.5, true));
    distilButton = addButton(this, "Command17", tr("Bränn sprit"), place(4800, 1200, 2655, 615), msSans(13.5, true));
    streetSaleButton = addButton(this, "Command18", tr("Sälj på stan för 150kr litern"), place(8520, 960, 2775, 495), msSans(9.75, true));
    dealerSaleButton = addButton(this, "Command19", tr("Sälj till Langare"), place(8520, 1800, 2775, 495), msSans(9.75, true));
    doubleChanceButton = addButton(this, "Command20", tr("Dubbel Chansen"), place(8520, 2640, 2775, 495), msSans(9.75, true));
    infoLine1 = addLabel(this, "Label27", tr("Du kan max sälja 15 liter mellan Söndag -Torsdag på Fredag och Lördag kan du sälja max 25liter. "), place(4800, 840, 3615, 735), msSans(8.25, true));
    infoLine2 = addLabel(this, "Label28", tr("Langarna tar max 5 liter som dom köper för 100kr litern. "), place(4800, 1680, 3615, 735), msSans(8.25, true));
    infoLine3 = addLabel(this, "Label29", tr("Dubbel Chansen här har du ca 60 % chans att dubbla antal liter sprit som du har."), place(4800, 2520, 3615, 735), msSans(8.25, true));
    neutralBankButton = addButton(this, "Command22", QCoreApplication::translate("Bank", "NeutralBanken"), place(8520, 960, 2775, 495), msSans(13.5, true));
    smulleBankButton = addButton(this, "Command23", QCoreApplication::translate("Bank", "SmulleBanken"), place(8520, 1800, 2775, 495), msSans(13.5, true));
    mafiaBankButton = addButton(this, "Command24", QCoreApplication::translate("Bank", "Buffelns Maffia Bank"), place(8520, 2640, 2775, 495), msSans(13.5, true));
    // Each bank's balance, under its button.
    neutralBalanceLabel = addLabel(this, "Label36", QString(), place(8520, 1470, 2775, 300), msSans(8.25, true), centre);
    smulleBalanceLabel = addLabel(this, "Label37", QString(), place(8520, 2310, 2775, 300), msSans(8.25, true), centre);
    mafiaBalanceLabel = addLabel(this, "Label38", QString(), place(8520, 3150, 2775, 300), msSans(8.25, true), centre);
    for (QLabel* info : {infoLine1, infoLine2, infoLine3}) info->setWordWrap(true);
    for (QLabel* wrapped : {sugarPriceLabel, yeastPriceLabel, cabbagePriceLabel, sugarOnHandLabel, yeastOnHandLabel, cabbageOnHandLabel, batchLitersHeading})
        wrapped->setWordWrap(true);

    // Frame and status display
    portrait = addPicture(this, "Image1", place(484, 6720, 1211, 1695));
    nameLabel = addLabel(this, "Label1", QStringLiteral("Label1"), place(120, 8520, 2055, 375), status, centre);
    moneyHeading = addLabel(this, "Label3", tr("Pengar: "), place(2400, 6720, 1215, 375), status, right);
    moneyLabel = addLabel(this, "Label7", QStringLiteral("0"), place(3720, 6720, 3735, 375), status);
    liquorHeading = addLabel(this, "Label4", tr("Sprit: "), place(2400, 7200, 1215, 375), status, right);
    liquorLabel = addLabel(this, "Label8", QStringLiteral("0"), place(3720, 7200, 3735, 375), status);
    mashHeading = addLabel(this, "Label2", tr("Mäsk: "), place(2400, 7560, 1215, 375), status, right);
    mashLabel = addLabel(this, "Label9", QStringLiteral("0"), place(3720, 7560, 3735, 375), status);
    dealersHeading = addLabel(this, "Label5", tr("Langare: "), place(2280, 7920, 1335, 375), status, right);
    dealersLabel = addLabel(this, "Label11", QStringLiteral("0"), place(3720, 7920, 3735, 375), status);
    stillHeading = addLabel(this, "Label6", tr("Brännare:"), place(2280, 8520, 1335, 375), status, right);
    stillLabel = addLabel(this, "Label10", QStringLiteral("label10"), place(3720, 8520, 8055, 375), status);
    // The stocks of the supply shop, in the free right-hand part of the
    // status display, one beside each of liquor, mash and dealers.
    sugarStockLabel = addLabel(this, "Label33", QString(), place(5400, 7230, 2055, 330), msSans(12, true));
    yeastStockLabel = addLabel(this, "Label34", QString(), place(5400, 7590, 2055, 330), msSans(12, true));
    cabbageStockLabel = addLabel(this, "Label35", QString(), place(5400, 7950, 2055, 330), msSans(12, true));
    yearLabel = addLabel(this, "Label30", tr("År: 2000"), place(4800, 5040, 1215, 375), msSans(13.5), centre);
    weekdayLabel = addLabel(this, "Label20", QCoreApplication::translate("Calendar", "Måndag"), place(6120, 5040, 1215, 375), msSans(13.5), centre);
    dayLabel = addLabel(this, "Label19", tr("Du är på dag: 1"), place(7440, 5040, 2655, 375), msSans(13.5), centre);
    nextDayButton = addButton(this, "Command10", tr("nästa dag"), place(10200, 4920, 1695, 615), msSans(13.5, true));
    stillShopButton = addButton(this, "Command5", tr("Köpa brännare"), place(120, 5760, 1695, 735), msSans(13.5, true));
    supplyShopButton = addButton(this, "Command6", tr("Affär"), place(2040, 5760, 1695, 735), msSans(13.5, true));
    mashRoomButton = addButton(this, "Command7", tr("Mäsk"), place(3960, 5760, 1575, 735), msSans(13.5, true));
    distillingButton = addButton(this, "Command8", tr("Bränna"), place(6000, 5760, 1815, 735), msSans(13.5, true));
    salesButton = addButton(this, "Command9", tr("Sälja sprit"), place(8040, 5760, 1815, 735), msSans(13.5, true));
    bankPanelButton = addButton(this, "Command21", tr("Bank"), place(10080, 5760, 1815, 735), msSans(13.5, true));
    quitButton = addButton(this, "Command4", tr("Avsluta"), place(7680, 6720, 2055, 735), msSans(12, true));
    mainMenuButton = addButton(this, "Command3", tr("Gå till Huvudmeny"), place(9840, 6720, 2055, 735), msSans(12, true));
    // "Om spelet.." shares its row with "Spara spel", the only free place
    // among the navigation buttons.
    aboutButton = addButton(this, "Command1", tr("Om spelet.."), place(7680, 7560, 2055, 735), msSans(12, true));
    saveButton = addButton(this, "Command25", tr("Spara spel"), place(9840, 7560, 2055, 735), msSans(12, true));
    // The gap in the panel buttons' row holds the help.
    helpButton = addButton(this, "Command26", QStringLiteral("?"), place(5595, 5760, 345, 735), msSans(13.5, true));
    // The game's code, small, at the foot of the status box, under the
    // stocks.
    codeLabel = addLabel(this, "Label32", QString(), place(4920, 8220, 2535, 255), msSans(9.75, true), right);
    // Read as it is written, "Spelkod: 3GD6A-RWQHU": a name of its own
    // would hide the code.
    // The days left, at the head of the stocks beside the money.
    daysLeftLabel = addLabel(this, "Label31", QString(), place(5400, 6750, 2055, 330), msSans(12));
    // A screen reader reads the line without its mark ("Dagar kvar: 12"),
    // and in the last days the warning as its description.
    daysLeftLabel->setToolTip(tr("Dagar kvar tills spelet är slut."));
    styleDaysLeft(false);
    // The ghost's lead, under the dealers and left of the code; only while
    // the game races one.
    ghostLabel = addLabel(this, "Label39", QString(), place(2400, 8280, 2500, 240), msSans(8.25, true));
    ghostLabel->setTextFormat(Qt::PlainText);
    ghostLabel->setToolTip(tr("Spöket: ett tidigare spel med samma kod. Hur mycket det låg före eller efter dig efter lika många dagar."));
    ghostLabel->hide();
    // What worked, said for a few seconds above the date, where no panel
    // has a control.
    statusLine = new StatusLine(this);
    setDesignedPlace(statusLine, place(4800, 4380, 5280, 300));
    setDesignedFont(statusLine, msSans(9.75, true));
    // The journal, above "nästa dag".
    journalButton = addButton(this, "Command27", tr("Dagbok"), place(10200, 4080, 1695, 615), msSans(13.5, true));
    codeLabel->setToolTip(tr("Spelets kod: samma kod ger samma år, med samma tur, för alla som spelar den."));

    // What each box and list holds, for a screen reader.
    sugarAmountBox->setAccessibleName(tr("Antal hg socker"));
    yeastAmountBox->setAccessibleName(tr("Antal paket jäst"));
    cabbageAmountBox->setAccessibleName(tr("Antal kg kål"));
    batchDaysList->setAccessibleName(tr("Dagar kvar för varje sats"));
    batchLitersList->setAccessibleName(tr("Liter mäsk i varje sats"));
    // Captions that begin with a blank are read without it.
    buyYeastButton->setAccessibleName(tr("Köp jäst"));
    buyCabbageButton->setAccessibleName(tr("Köp kål"));

    // What each button is for, and its key.
    auto withKey = [](const QString& text, const QKeySequence& key) {
        return text + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + QStringLiteral(")");
    };
    stillShopButton->setToolTip(withKey(tr("Brännarbutiken: köp en brännare att bränna sprit med."), panelKey(0)));
    supplyShopButton->setToolTip(withKey(tr("Affären: köp socker, jäst och kål."), panelKey(1)));
    mashRoomButton->setToolTip(withKey(tr("Mäskrummet: sätt socker och jäst på jäsning."), panelKey(2)));
    distillingButton->setToolTip(withKey(tr("Bränn mäsk till sprit; varje bränning tar en dag."), panelKey(3)));
    salesButton->setToolTip(withKey(tr("Sälj sprit på stan eller till langare, eller spela Dubbel Chansen."), panelKey(4)));
    bankPanelButton->setToolTip(withKey(tr("Banken: sätt in och ta ut pengar i tre banker."), panelKey(5)));
    nextDayButton->setToolTip(withKey(tr("Gå vidare till nästa dag."), keyOf(Command::NextDay)));
    saveButton->setToolTip(withKey(tr("Spara spelet under ett namn."), keyOf(Command::Save)));
    helpButton->setToolTip(withKey(tr("Så spelar du."), keyOf(Command::Help)));
    journalButton->setToolTip(withKey(tr("Dagboken: allt som har hänt i spelet, dag för dag."), keyOf(Command::Journal)));
    mainMenuButton->setToolTip(tr("Till huvudmenyn; spelet väntar på Spela vidare."));
    quitButton->setToolTip(tr("Avsluta; spelet sparas som Senast spelat."));
    aboutButton->setToolTip(tr("Om spelet."));
    nextStillButton->setToolTip(tr("Visa nästa brännare."));
    buyStillButton->setToolTip(tr("Köp brännaren som visas."));
    buySugarButton->setToolTip(tr("Köp så många hg socker som står i rutan (Enter i rutan)."));
    buyYeastButton->setToolTip(tr("Köp så många paket jäst som står i rutan (Enter i rutan)."));
    buyCabbageButton->setToolTip(tr("Köp så många kg kål som står i rutan (Enter i rutan)."));
    startFermentationButton->setToolTip(tr("Sätt sockret och jästen på jäsning; en sats varje gång du öppnar mäskrummet."));
    distilButton->setToolTip(tr("Bränn mäsk till sprit; det tar en dag."));
    streetSaleButton->setToolTip(tr("Sälj sprit på stan; det tar en dag, och polisen kan komma."));
    dealerSaleButton->setToolTip(tr("Sälj till dina langare; det tar en dag, och affären kan gå fel."));
    doubleChanceButton->setToolTip(tr("Satsa all sprit: dubbelt eller inget."));
    neutralBankButton->setToolTip(tr("Öppna NeutralBanken."));
    smulleBankButton->setToolTip(tr("Öppna SmulleBanken."));
    mafiaBankButton->setToolTip(tr("Öppna Buffelns Maffia Bank."));

    // At creation no panel is open: panelPicture is visible and empty.
    for (Panel panel : {Panel::StillShop, Panel::SupplyShop, Panel::MashRoom, Panel::Distilling,
                        Panel::Sales, Panel::Bank})
        for (QWidget* control : panelControls(panel)) control->hide();
    panelTitle->hide();

    nextDayButton->installEventFilter(this);
    connect(nextDayButton, &QPushButton::clicked, this, [this] { rules::nextDay(game_); });
    connect(aboutButton, &QPushButton::clicked, this, &GameScreen::aboutChosen);
    connect(mainMenuButton, &QPushButton::clicked, this, &GameScreen::mainMenuChosen);
    connect(quitButton, &QPushButton::clicked, this, &GameScreen::quitChosen);
    connect(saveButton, &QPushButton::clicked, this, &GameScreen::saveGame);
    connect(helpButton, &QPushButton::clicked, this, &GameScreen::helpChosen);
    connect(journalButton, &QPushButton::clicked, this, &GameScreen::journalChosen);

    connect(stillShopButton, &QPushButton::clicked, this, &GameScreen::openStillShop);
    connect(nextStillButton, &QPushButton::clicked, this, [this] { rules::showNextStill(game_); });
    connect(buyStillButton, &QPushButton::clicked, this, [this] { rules::buyStillOnShow(game_); });
    connect(supplyShopButton, &QPushButton::clicked, this, &GameScreen::openSupplyShop);
    connect(buySugarButton, &QPushButton::clicked, this, [this] { rules::buyGood(game_, rules::Sugar, sugarAmountBox->text()); });
    connect(buyYeastButton, &QPushButton::clicked, this, [this] { rules::buyGood(game_, rules::Yeast, yeastAmountBox->text()); });
    connect(buyCabbageButton, &QPushButton::clicked, this, [this] { rules::buyGood(game_, rules::Cabbage, cabbageAmountBox->text()); });
    connect(mashRoomButton, &QPushButton::clicked, this, &GameScreen::openMashRoom);
    connect(startFermentationButton, &QPushButton::clicked, this, &GameScreen::startFermentation);
    connect(distillingButton, &QPushButton::clicked, this, &GameScreen::openDistilling);
    connect(distilButton, &QPushButton::clicked, this, [this] { takeADay([this] { rules::distil(game_); }); });
    connect(salesButton, &QPushButton::clicked, this, &GameScreen::openSales);
    connect(streetSaleButton, &QPushButton::clicked, this, [this] { takeADay([this] { rules::streetSale(game_); }); });
    connect(dealerSaleButton, &QPushButton::clicked, this, [this] { takeADay([this] { rules::dealerSale(game_); }); });
    connect(doubleChanceButton, &QPushButton::clicked, this,
            [this] { takeADay([this] { rules::doubleChance(game_); }); });
    connect(bankPanelButton, &QPushButton::clicked, this, &GameScreen::openBankPanel);
    connect(neutralBankButton, &QPushButton::clicked, this, [this] { emit bankChosen(0); });
    connect(smulleBankButton, &QPushButton::clicked, this, [this] { emit bankChosen(1); });
    connect(mafiaBankButton, &QPushButton::clicked, this, [this] { emit bankChosen(2); });
}

void GameScreen::showFirstLines()
{
    nameLabel->setText(rules::shown("Name", game_.playerName));
    const QString picture = rules::gameScreenPortrait(game_.identity);
    if (!picture.isEmpty()) portrait->loadPicture(picture);
    rules::showStatus(game_, rules::stillStatusText(game_.stillModel));
    panelTitle->setText(rules::shown("ui::GameScreen", kWelcome));
}

void GameScreen::showYear() { yearLabel->setText(tr("År: ") + numberToText(game_.year)); }

void GameScreen::showDay()
{
    dayLabel->setText(tr("Du är på dag: ") + numberToText(game_.day));
    showDaysLeft();
    showGhost();
}

void GameScreen::clearStatus() { statusLine->clearNow(); }

void GameScreen::setGhost(const player_files::runs::Ghost* ghost)
{
    ghost_ = ghost;
    ghostLabel->setVisible(ghost_ != nullptr);
    showGhost();
}

// The ghost's worth after as many days as the game has played, against the
// player's worth now.
void GameScreen::showGhost()
{
    if (!ghost_) return;
    const long long played = (static_cast<long long>(game_.year) - 2000) * 365 + (game_.day - 1);
    const std::int64_t worth = rules::worthOf(game_);
    const std::int64_t ghostWorth = ghost_->worthAfter(static_cast<std::size_t>(std::max(0LL, played))).value_or(worth);
    const QString who = ghostTitle(ghost_->name);
    const std::int64_t lead = ghostWorth - worth;
    const QString amount = rules::groupedNumber(lead < 0 ? -lead : lead);
    QString text, said;
    if (played <= 0 || lead == 0) {
        text = tr("%1: lika").arg(who);
        said = tr("Spöket ligger lika med dig.");
    } else if (lead > 0) {
        text = tr("%1: %2 kr före").arg(who, amount);
        said = tr("Spöket ligger %1 kr före dig.").arg(amount);
    } else {
        text = tr("%1: %2 kr efter").arg(who, amount);
        said = tr("Spöket ligger %1 kr efter dig.").arg(amount);
    }
    if (ghostLabel->text() == text) return;
    ghostLabel->setText(text);
    ghostLabel->setAccessibleDescription(said);
}

void GameScreen::showCode()
{
    codeLabel->setText(tr("Spelkod: ") + rules::codeText(game_.code()));
    // A code fixes the game's length.
    showDaysLeft();
}

void GameScreen::showDaysLeft()
{
    const int left = rules::daysLeft(game_);
    const bool last = left <= rules::kLastDays;
    // The last days stand out by more than their colour: bold, and marked.
    const QString text = (last ? QStringLiteral("! ") : QString()) + tr("Dagar kvar: ") + numberToText(left);
    if (daysLeftLabel->text() == text) return;
    daysLeftLabel->setText(text);
    // Read without the mark, which the description says in words.
    daysLeftLabel->setAccessibleName(tr("Dagar kvar: ") + numberToText(left));
    // The look changes twice a game at most (the bold says which it has):
    // a new font or palette every day would restyle the line every day.
    if (daysLeftLabel->font().bold() == last) return;
    QFont font = daysLeftLabel->font();
    font.setBold(last);
    daysLeftLabel->setFont(font);
    styleDaysLeft(last);
    daysLeftLabel->setAccessibleDescription(last ? tr("Spelet närmar sig slutet.") : QString());
}

void GameScreen::styleDaysLeft(bool last)
{
    // The line lies on the desktop theme's own window colour, whatever the
    // picture behind it, in the theme's text colour: readable in the light,
    // the dark and the high-contrast themes alike. The last days in red,
    // as dark or as light as the theme's window colour asks.
    daysLeftLabel->setAutoFillBackground(true);
    QPalette palette;  // only what is set here; the rest follows the form
    if (last) {
        const QColor window = this->palette().color(QPalette::Window);
        QColor red = standingOut(QColor(0xc0, 0x10, 0x10), window, 7.0);
        // A theme whose own text stands out more keeps its text colour: the
        // bold and the mark still tell the last days.
        const QColor text = this->palette().color(QPalette::WindowText);
        if (contrast(red, window) < 7.0 && contrast(text, window) > contrast(red, window)) red = text;
        palette.setColor(QPalette::WindowText, red);
    }
    daysLeftLabel->setPalette(palette);
}

void GameScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange && daysLeftLabel) styleDaysLeft(daysLeftLabel->font().bold());
    // The lines of words and figures, in the language chosen now.
    if (event->type() == QEvent::LanguageChange && daysLeftLabel) {
        holdingsShown_.reset();
        showYear();
        showDay();
        showCode();
        for (rules::GoodIndex good : {rules::Sugar, rules::Yeast, rules::Cabbage}) showStock(good);
    }
    Form::changeEvent(event);
}

void GameScreen::activated()
{
    rules::nameTheNameless(game_);
    nameLabel->setText(rules::shown("Name", game_.playerName));
}

QList<QWidget*> GameScreen::panelControls(Panel panel) const
{
    switch (panel) {
    case Panel::StillShop: return {stillCapacityLabel, stillUsesLabel, stillPriceLabel, nextStillButton, buyStillButton};
    case Panel::SupplyShop:
        return {sugarPriceLabel, yeastPriceLabel, cabbagePriceLabel, sugarOnHandLabel, yeastOnHandLabel, cabbageOnHandLabel, sugarAmountBox, yeastAmountBox, cabbageAmountBox,
                buySugarButton, buyYeastButton, buyCabbageButton};
    case Panel::MashRoom: return {panelInfoLabel, batchDaysHeading, batchLitersHeading, batchDaysList, batchLitersList, startFermentationButton};
    case Panel::Distilling: return {panelInfoLabel, distilButton};
    case Panel::Sales: return {streetSaleButton, dealerSaleButton, doubleChanceButton, infoLine1, infoLine2, infoLine3};
    case Panel::Bank: return {neutralBankButton, smulleBankButton, mafiaBankButton, infoLine1, infoLine2, infoLine3, neutralBalanceLabel, smulleBalanceLabel, mafiaBalanceLabel};
    }
    return {};
}

void GameScreen::openPanel(Panel panel, const QString& title, const QString& picture)
{
    panelPicture->show();
    panelPicture->loadPicture(picture);
    panelTitle->setText(title);
    // A title written with spaced letters is read as the words it spells.
    panelTitle->setAccessibleName(plainTitle(title));
    // The picture is named by its panel, for a reader that cannot see it.
    panelPicture->setAccessibleName(tr("Bild: %1").arg(plainTitle(title)));
    panelTitle->show();
    openPanel_ = panel;
    const QList<QWidget*> own = panelControls(panel);
    for (Panel other : {Panel::StillShop, Panel::SupplyShop, Panel::MashRoom, Panel::Distilling,
                        Panel::Sales, Panel::Bank}) {
        if (other == panel) continue;
        for (QWidget* control : panelControls(other))
            if (!own.contains(control)) control->hide();
    }
    for (QWidget* control : own) control->show();
    // Once the panel's opener has set its own controls, the focus goes into it.
    QMetaObject::invokeMethod(this, &GameScreen::focusWhereItBelongs, Qt::QueuedConnection);
}

void GameScreen::closeStillShop()
{
    openPanel_.reset();
    for (QWidget* control : std::initializer_list<QWidget*>{nextStillButton, buyStillButton, panelTitle, stillCapacityLabel, stillUsesLabel,
                                                            stillPriceLabel, panelPicture})
        control->hide();
    focusWhereItBelongs();
}

void GameScreen::showHoldings()
{
    // Asked for after every day and every change of money or mash: the
    // lines are worded again only when a figure in them has changed.
    const std::array<std::int32_t, 6> now{game_.sugar, game_.yeast, game_.cabbage, rules::banks()[0].balanceOf(game_),
                                          rules::banks()[1].balanceOf(game_), rules::banks()[2].balanceOf(game_)};
    if (holdingsShown_ && *holdingsShown_ == now) return;
    holdingsShown_ = now;
    const auto show = [](QLabel* line, const QString& text) {
        if (line->text() != text) line->setText(text);
    };
    show(sugarStockLabel, tr("Socker: ") + numberToText(game_.sugar) + tr(" hg"));
    show(yeastStockLabel, tr("Jäst: ") + numberToText(game_.yeast) + tr(" paket"));
    show(cabbageStockLabel, tr("Kål: ") + numberToText(game_.cabbage) + tr(" kg"));
    QLabel* const balances[] = {neutralBalanceLabel, smulleBalanceLabel, mafiaBalanceLabel};
    QPushButton* const bankButtons[] = {neutralBankButton, smulleBankButton, mafiaBankButton};
    for (std::size_t bank = 0; bank < rules::banks().size(); ++bank) {
        show(balances[bank], tr("Saldo: ") + numberToText(rules::banks()[bank].balanceOf(game_)) + tr(" kr"));
        // A screen reader tells each bank's balance with its button.
        bankButtons[bank]->setAccessibleDescription(balances[bank]->text());
    }
}

void GameScreen::focusWhereItBelongs()
{
    if (openPanel_) {
        const QList<QWidget*> own = panelControls(*openPanel_);
        // The panel's controls in the order Tab visits them.
        for (QWidget* next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain())
            if (own.contains(next) && (next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()) {
                next->setFocus(Qt::OtherFocusReason);
                return;
            }
    }
    setFocus(Qt::OtherFocusReason);
}

void GameScreen::takeADay(const std::function<void()>& action)
{
    // The focus leaves the button before any message opens, so the message
    // hands it back to the screen, not to the button: a stray Space or Enter
    // after the message costs no second day. Tab goes on to the panel.
    setFocus(Qt::OtherFocusReason);
    action();
    if (isVisible() && isEnabled() && focusWidget() && focusWidget() != this) setFocus(Qt::OtherFocusReason);
}

void GameScreen::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    nextDayChosen_ = false;
    focusWhereItBelongs();
}

bool GameScreen::focusNextPrevChild(bool next)
{
    QWidget* current = focusWidget();
    if (current && current != this && (!current->isEnabled() || current->isHidden())) {
        // A control that disables or hides itself hands the focus on to
        // where it belongs, never to the next control in the chain.
        focusWhereItBelongs();
        return true;
    }
    tabbing_ = true;
    const bool moved = Form::focusNextPrevChild(next);
    tabbing_ = false;
    return moved;
}

// "nästa dag" takes the focus only when the player moves it there: with
// Tab, or a click; and gets it back when its window is active again.
bool GameScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != nextDayButton) return Form::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool chosen = reason == Qt::MouseFocusReason ||
                            ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && tabbing_) ||
                            ((reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) &&
                             nextDayChosen_);
        nextDayChosen_ = chosen;
        if (!chosen) focusWhereItBelongs();
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) nextDayChosen_ = false;
    }
    return false;
}

void GameScreen::saveGame()
{
    const QString saved = ui::saveGame(game_);
    if (!saved.isEmpty()) statusLine->say(tr("Spelet är sparat som \"%1\".").arg(saved));
}

// ---- The lines the rules ask for -------------------------------------------

namespace {

// Writes one list of the queue, changing only the items that differ.
void showColumn(QListWidget& list, const std::vector<rules::Batch>& batches, long long rules::Batch::*value)
{
    const int n = static_cast<int>(batches.size());
    while (list.count() > n) delete list.takeItem(list.count() - 1);
    for (int i = 0; i < n; ++i) {
        const QString text = QString::number(batches[static_cast<std::size_t>(i)].*value);
        if (i < list.count()) {
            if (list.item(i)->text() != text) list.item(i)->setText(text);
        } else {
            list.addItem(text);
        }
    }
}

}  // namespace

void GameScreen::showName() { nameLabel->setText(tr("Namn: ") + rules::shown("Name", game_.playerName)); }

void GameScreen::showPortrait(const QString& picture)
{
    if (picture.isEmpty())
        portrait->clearPicture();
    else
        portrait->loadPicture(picture);
    // Named by the identity whose portrait it is.
    portrait->setAccessibleName(picture.isEmpty() ? QString() : tr("Porträtt av %1").arg(QString::fromUtf16(rules::identityRow(game_.identity).name)));
}

QString GameScreen::portraitPath() const { return portrait->picturePath(); }

void GameScreen::showStillLine(const QString& text) { stillLabel->setText(rules::shown("Production", text)); }

void GameScreen::showWeekday() { weekdayLabel->setText(rules::shown("Calendar", game_.weekday)); }

void GameScreen::showMoney()
{
    moneyLabel->setText(rules::numberToText(game_.money));
    showHoldings();
}

void GameScreen::showLiquor() { liquorLabel->setText(rules::numberToText(game_.liquor)); }

void GameScreen::showMash()
{
    mashLabel->setText(rules::numberToText(game_.mash));
    showHoldings();
}

void GameScreen::showDealers() { dealersLabel->setText(rules::numberToText(game_.dealers)); }

void GameScreen::showQueue()
{
    showColumn(*batchDaysList, game_.queue, &rules::Batch::daysLeft);
    showColumn(*batchLitersList, game_.queue, &rules::Batch::liters);
}

void GameScreen::showStillOnShow(const rules::StillModel& model)
{
    panelPicture->loadPicture(model.picture);
    panelTitle->setText(model.shopTitle);
    // A screen reader reads the model on show, not the one before.
    panelTitle->setAccessibleName(plainTitle(model.shopTitle));
    stillCapacityLabel->setText(rules::shown("Production", model.capacityText));
    stillUsesLabel->setText(rules::shown("Production", model.usesText));
    stillPriceLabel->setText(rules::shown("Production", model.priceText));
}

void GameScreen::showStock(rules::GoodIndex good)
{
    QLabel* const onHand[] = {sugarOnHandLabel, yeastOnHandLabel, cabbageOnHandLabel};
    const rules::Good& row = rules::goods()[good];
    onHand[good]->setText(tr("Du har ") + rules::numberToText(game_.*row.stock) + rules::shown("Production", row.unitText));
    showHoldings();
}

void GameScreen::clearAmount(rules::GoodIndex good)
{
    QLineEdit* const amounts[] = {sugarAmountBox, yeastAmountBox, cabbageAmountBox};
    amounts[good]->clear();
}

void GameScreen::showYield()
{
    panelInfoLabel->setText(tr("Du kan göra ") + rules::numberToText(game_.mashYield) + tr(" liter mäsk."));
    showHoldings();
}

}  // namespace ui
