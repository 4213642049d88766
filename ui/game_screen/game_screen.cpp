#include "ui/game_screen/game_screen.h"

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
    setBackground(programPicture(QStringLiteral(":/assets/game_background.png")));
    // The game's message boxes appear over this screen.
    services::prepareMessageBox();
    const Font status = impact(14.25);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;

    // Panel area (built first so the frame's controls lie above it)
    Image2 = addPicture(this, "Image2", place(120, 120, 4544, 5390));
    Label12 = addLabel(this, "Label12", QStringLiteral("Rostpannan"), place(4800, 120, 7095, 375), msSans(13.5, true), centre);
    Label13 = addLabel(this, "Label13", tr("Bränner 5 liter per dag."), place(4800, 720, 3615, 375), msSans(13.5, true));
    Label14 = addLabel(this, "Label14", tr("Kan användas: 200 gånger"), place(4800, 1200, 3015, 255), msSans(9.75, true));
    Label15 = addLabel(this, "Label15", tr("Pris: 2000 kr"), place(4800, 1560, 3015, 255), msSans(9.75, true));
    Command12 = addButton(this, "Command12", tr("Köp"), place(4800, 2040, 2175, 495), msSans(12, true));
    Command11 = addButton(this, "Command11", tr("Nästa"), place(4800, 2640, 2175, 495), msSans(12, true));
    Label17 = addLabel(this, "Label17", tr("Jäst per pack = 20 kr"), place(5160, 840, 1575, 495), msSans(9.75, true), centre);
    Label16 = addLabel(this, "Label16", tr("Socker per hg = 2 kr"), place(5160, 1680, 1575, 495), msSans(9.75, true), centre);
    Label18 = addLabel(this, "Label18", tr("Kål per kg  = 20 kr"), place(5160, 2520, 1575, 495), msSans(9.75, true), centre);
    Text2 = addTextBox(this, "Text2", place(6840, 945, 1455, 300), msSans(9.75, true));
    Text1 = addTextBox(this, "Text1", place(6840, 1800, 1455, 300), msSans(9.75, true));
    Text3 = addTextBox(this, "Text3", place(6840, 2640, 1455, 300), msSans(9.75, true));
    Label22 = addLabel(this, "Label22", QString(), place(8400, 840, 2055, 495), msSans(9.75, true));
    Label21 = addLabel(this, "Label21", QString(), place(8400, 1680, 2055, 495), msSans(9.75, true));
    Label23 = addLabel(this, "Label23", QString(), place(8400, 2520, 2055, 495), msSans(9.75, true));
    Command14 = addButton(this, "Command14", tr(" Köp Jäst"), place(10680, 720, 1095, 735), msSans(13.5, true));
    Command13 = addButton(this, "Command13", tr("Köp socker"), place(10680, 1560, 1095, 735), msSans(13.5, true));
    Command15 = addButton(this, "Command15", tr(" Köp kål"), place(10680, 2400, 1095, 735), msSans(13.5, true));
    Label24 = addLabel(this, "Label24", tr("Du kan göra liter mesk."), place(4800, 720, 5055, 375), msSans(13.5), centre);
    Label25 = addLabel(this, "Label25", tr("Dagar Kvar"), place(6120, 1200, 735, 375), msSans(8.25), centre);
    Label26 = addLabel(this, "Label26", tr("Hur många liter mäsk du har på jäsning."), place(6960, 1200, 1575, 375), msSans(8.25), centre);
    List1 = addListBox(this, "List1", place(6240, 1680, 495, 1560), msSans(12, true));
    List2 = addListBox(this, "List2", place(7080, 1680, 1335, 1560), msSans(12, true));
    Command16 = addButton(this, "Command16", tr("Starta jäsning"), place(6000, 3360, 2655, 615), msSans(13.5, true));
    Command17 = addButton(this, "Command17", tr("Bränn sprit"), place(4800, 1200, 2655, 615), msSans(13.5, true));
    Command18 = addButton(this, "Command18", tr("Sälj på stan för 150kr litern"), place(8520, 960, 2775, 495), msSans(9.75, true));
    Command19 = addButton(this, "Command19", tr("Sälj till Langare"), place(8520, 1800, 2775, 495), msSans(9.75, true));
    Command20 = addButton(this, "Command20", tr("Dubbel Chansen"), place(8520, 2640, 2775, 495), msSans(9.75, true));
    Label27 = addLabel(this, "Label27", tr("Du kan max sälja 15 liter mellan Söndag -Torsdag på Fredag och Lördag kan du sälja max 25liter. "), place(4800, 840, 3615, 735), msSans(8.25, true));
    Label28 = addLabel(this, "Label28", tr("Langarna tar max 5 liter som dom köper för 100kr litern. "), place(4800, 1680, 3615, 735), msSans(8.25, true));
    Label29 = addLabel(this, "Label29", tr("Dubbel Chansen här har du ca 60 % chans att dubbla antal liter sprit som du har."), place(4800, 2520, 3615, 735), msSans(8.25, true));
    Command22 = addButton(this, "Command22", QCoreApplication::translate("Bank", "NeutralBanken"), place(8520, 960, 2775, 495), msSans(13.5, true));
    Command23 = addButton(this, "Command23", QCoreApplication::translate("Bank", "SmulleBanken"), place(8520, 1800, 2775, 495), msSans(13.5, true));
    Command24 = addButton(this, "Command24", QCoreApplication::translate("Bank", "Buffelns Maffia Bank"), place(8520, 2640, 2775, 495), msSans(13.5, true));
    // Each bank's balance, under its button.
    Label36 = addLabel(this, "Label36", QString(), place(8520, 1470, 2775, 300), msSans(8.25, true), centre);
    Label37 = addLabel(this, "Label37", QString(), place(8520, 2310, 2775, 300), msSans(8.25, true), centre);
    Label38 = addLabel(this, "Label38", QString(), place(8520, 3150, 2775, 300), msSans(8.25, true), centre);
    for (QLabel* info : {Label27, Label28, Label29}) info->setWordWrap(true);
    for (QLabel* wrapped : {Label16, Label17, Label18, Label21, Label22, Label23, Label26})
        wrapped->setWordWrap(true);

    // Frame and status display
    Image1 = addPicture(this, "Image1", place(484, 6720, 1211, 1695));
    Label1 = addLabel(this, "Label1", QStringLiteral("Label1"), place(120, 8520, 2055, 375), status, centre);
    Label3 = addLabel(this, "Label3", tr("Pengar: "), place(2400, 6720, 1215, 375), status, right);
    Label7 = addLabel(this, "Label7", QStringLiteral("0"), place(3720, 6720, 3735, 375), status);
    Label4 = addLabel(this, "Label4", tr("Sprit: "), place(2400, 7200, 1215, 375), status, right);
    Label8 = addLabel(this, "Label8", QStringLiteral("0"), place(3720, 7200, 3735, 375), status);
    Label2 = addLabel(this, "Label2", tr("Mäsk: "), place(2400, 7560, 1215, 375), status, right);
    Label9 = addLabel(this, "Label9", QStringLiteral("0"), place(3720, 7560, 3735, 375), status);
    Label5 = addLabel(this, "Label5", tr("Langare: "), place(2280, 7920, 1335, 375), status, right);
    Label11 = addLabel(this, "Label11", QStringLiteral("0"), place(3720, 7920, 3735, 375), status);
    Label6 = addLabel(this, "Label6", tr("Brännare:"), place(2280, 8520, 1335, 375), status, right);
    Label10 = addLabel(this, "Label10", QStringLiteral("label10"), place(3720, 8520, 8055, 375), status);
    // The stocks of the supply shop, in the free right-hand part of the
    // status display, one beside each of liquor, mash and dealers.
    Label33 = addLabel(this, "Label33", QString(), place(5400, 7230, 2055, 330), msSans(12, true));
    Label34 = addLabel(this, "Label34", QString(), place(5400, 7590, 2055, 330), msSans(12, true));
    Label35 = addLabel(this, "Label35", QString(), place(5400, 7950, 2055, 330), msSans(12, true));
    Label30 = addLabel(this, "Label30", tr("År: 2000"), place(4800, 5040, 1215, 375), msSans(13.5), centre);
    Label20 = addLabel(this, "Label20", QCoreApplication::translate("Calendar", "Måndag"), place(6120, 5040, 1215, 375), msSans(13.5), centre);
    Label19 = addLabel(this, "Label19", tr("Du är på dag: 1"), place(7440, 5040, 2655, 375), msSans(13.5), centre);
    Command10 = addButton(this, "Command10", tr("nästa dag"), place(10200, 4920, 1695, 615), msSans(13.5, true));
    Command5 = addButton(this, "Command5", tr("Köpa brännare"), place(120, 5760, 1695, 735), msSans(13.5, true));
    Command6 = addButton(this, "Command6", tr("Affär"), place(2040, 5760, 1695, 735), msSans(13.5, true));
    Command7 = addButton(this, "Command7", tr("Mäsk"), place(3960, 5760, 1575, 735), msSans(13.5, true));
    Command8 = addButton(this, "Command8", tr("Bränna"), place(6000, 5760, 1815, 735), msSans(13.5, true));
    Command9 = addButton(this, "Command9", tr("Sälja sprit"), place(8040, 5760, 1815, 735), msSans(13.5, true));
    Command21 = addButton(this, "Command21", tr("Bank"), place(10080, 5760, 1815, 735), msSans(13.5, true));
    Command4 = addButton(this, "Command4", tr("Avsluta"), place(7680, 6720, 2055, 735), msSans(12, true));
    Command3 = addButton(this, "Command3", tr("Gå till Huvudmeny"), place(9840, 6720, 2055, 735), msSans(12, true));
    // "Om spelet.." shares its row with "Spara spel", the only free place
    // among the navigation buttons.
    Command1 = addButton(this, "Command1", tr("Om spelet.."), place(7680, 7560, 2055, 735), msSans(12, true));
    Command25 = addButton(this, "Command25", tr("Spara spel"), place(9840, 7560, 2055, 735), msSans(12, true));
    // The gap in the panel buttons' row holds the help.
    Command26 = addButton(this, "Command26", QStringLiteral("?"), place(5595, 5760, 345, 735), msSans(13.5, true));
    // The game's code, small, at the foot of the status box, under the
    // stocks.
    Label32 = addLabel(this, "Label32", QString(), place(4920, 8265, 2535, 210), msSans(8.25, true), right);
    // Read as it is written, "Spelkod: 3GD6A-RWQHU": a name of its own
    // would hide the code.
    // The days left, at the head of the stocks beside the money.
    Label31 = addLabel(this, "Label31", QString(), place(5400, 6750, 2055, 330), msSans(12));
    // A screen reader reads the line itself ("Dagar kvar: 12"), and in the
    // last days the warning as its description.
    Label31->setToolTip(tr("Dagar kvar tills spelet är slut."));
    styleDaysLeft(false);
    // The journal, above "nästa dag".
    Command27 = addButton(this, "Command27", tr("Dagbok"), place(10200, 4080, 1695, 615), msSans(13.5, true));
    Label32->setToolTip(tr("Spelets kod: samma kod ger samma år, med samma tur, för alla som spelar den."));

    // What each box and list holds, for a screen reader.
    Text1->setAccessibleName(tr("Antal hg socker"));
    Text2->setAccessibleName(tr("Antal paket jäst"));
    Text3->setAccessibleName(tr("Antal kg kål"));
    List1->setAccessibleName(tr("Dagar kvar för varje sats"));
    List2->setAccessibleName(tr("Liter mäsk i varje sats"));
    // Captions that begin with a blank are read without it.
    Command14->setAccessibleName(tr("Köp jäst"));
    Command15->setAccessibleName(tr("Köp kål"));

    // What each button is for, and its key.
    auto withKey = [](const QString& text, const QKeySequence& key) {
        return text + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + QStringLiteral(")");
    };
    Command5->setToolTip(withKey(tr("Brännarbutiken: köp en brännare att bränna sprit med."), panelKey(0)));
    Command6->setToolTip(withKey(tr("Affären: köp socker, jäst och kål."), panelKey(1)));
    Command7->setToolTip(withKey(tr("Mäskrummet: sätt socker och jäst på jäsning."), panelKey(2)));
    Command8->setToolTip(withKey(tr("Bränn mäsk till sprit; varje bränning tar en dag."), panelKey(3)));
    Command9->setToolTip(withKey(tr("Sälj sprit på stan eller till langare, eller spela Dubbel Chansen."), panelKey(4)));
    Command21->setToolTip(withKey(tr("Banken: sätt in och ta ut pengar i tre banker."), panelKey(5)));
    Command10->setToolTip(withKey(tr("Gå vidare till nästa dag."), kNextDayKey));
    Command25->setToolTip(withKey(tr("Spara spelet under ett namn."), kSaveKey));
    Command26->setToolTip(withKey(tr("Så spelar du."), QKeySequence(Qt::Key_F1)));
    Command27->setToolTip(withKey(tr("Dagboken: allt som har hänt i spelet, dag för dag."), QKeySequence(Qt::Key_F8)));
    Command3->setToolTip(tr("Till huvudmenyn; spelet väntar på Spela vidare."));
    Command4->setToolTip(tr("Avsluta; spelet sparas som Senast spelat."));
    Command1->setToolTip(tr("Om spelet."));
    Command11->setToolTip(tr("Visa nästa brännare."));
    Command12->setToolTip(tr("Köp brännaren som visas."));
    Command13->setToolTip(tr("Köp så många hg socker som står i rutan (Enter i rutan)."));
    Command14->setToolTip(tr("Köp så många paket jäst som står i rutan (Enter i rutan)."));
    Command15->setToolTip(tr("Köp så många kg kål som står i rutan (Enter i rutan)."));
    Command16->setToolTip(tr("Sätt sockret och jästen på jäsning; en sats varje gång du öppnar mäskrummet."));
    Command17->setToolTip(tr("Bränn mäsk till sprit; det tar en dag."));
    Command18->setToolTip(tr("Sälj sprit på stan; det tar en dag, och polisen kan komma."));
    Command19->setToolTip(tr("Sälj till dina langare; det tar en dag, och affären kan gå fel."));
    Command20->setToolTip(tr("Satsa all sprit: dubbelt eller inget."));
    Command22->setToolTip(tr("Öppna NeutralBanken."));
    Command23->setToolTip(tr("Öppna SmulleBanken."));
    Command24->setToolTip(tr("Öppna Buffelns Maffia Bank."));

    // At creation no panel is open: Image2 is visible and empty.
    for (Panel panel : {Panel::StillShop, Panel::SupplyShop, Panel::MashRoom, Panel::Distilling,
                        Panel::Sales, Panel::Bank})
        for (QWidget* control : panelControls(panel)) control->hide();
    Label12->hide();

    Command10->installEventFilter(this);
    connect(Command10, &QPushButton::clicked, this, [this] { rules::nextDay(game_); });
    connect(Command1, &QPushButton::clicked, this, &GameScreen::aboutChosen);
    connect(Command3, &QPushButton::clicked, this, &GameScreen::mainMenuChosen);
    connect(Command4, &QPushButton::clicked, this, &GameScreen::quitChosen);
    connect(Command25, &QPushButton::clicked, this, &GameScreen::saveGame);
    connect(Command26, &QPushButton::clicked, this, &GameScreen::helpChosen);
    connect(Command27, &QPushButton::clicked, this, &GameScreen::journalChosen);

    connect(Command5, &QPushButton::clicked, this, &GameScreen::openStillShop);
    connect(Command11, &QPushButton::clicked, this, [this] { rules::showNextStill(game_); });
    connect(Command12, &QPushButton::clicked, this, [this] { rules::buyStillOnShow(game_); });
    connect(Command6, &QPushButton::clicked, this, &GameScreen::openSupplyShop);
    connect(Command13, &QPushButton::clicked, this, [this] { rules::buyGood(game_, rules::Sugar, Text1->text()); });
    connect(Command14, &QPushButton::clicked, this, [this] { rules::buyGood(game_, rules::Yeast, Text2->text()); });
    connect(Command15, &QPushButton::clicked, this, [this] { rules::buyGood(game_, rules::Cabbage, Text3->text()); });
    connect(Command7, &QPushButton::clicked, this, &GameScreen::openMashRoom);
    connect(Command16, &QPushButton::clicked, this, &GameScreen::startFermentation);
    connect(Command8, &QPushButton::clicked, this, &GameScreen::openDistilling);
    connect(Command17, &QPushButton::clicked, this, [this] { rules::distil(game_); });
    connect(Command9, &QPushButton::clicked, this, &GameScreen::openSales);
    connect(Command18, &QPushButton::clicked, this, [this] { rules::streetSale(game_); });
    connect(Command19, &QPushButton::clicked, this, [this] { rules::dealerSale(game_); });
    connect(Command20, &QPushButton::clicked, this, [this] { rules::doubleChance(game_); });
    connect(Command21, &QPushButton::clicked, this, &GameScreen::openBankPanel);
    connect(Command22, &QPushButton::clicked, this, [this] { emit bankChosen(0); });
    connect(Command23, &QPushButton::clicked, this, [this] { emit bankChosen(1); });
    connect(Command24, &QPushButton::clicked, this, [this] { emit bankChosen(2); });
}

void GameScreen::Load()
{
    Label1->setText(rules::shown("Name", game_.playerName));
    const QString portrait = rules::gameScreenPortrait(game_.identity);
    if (!portrait.isEmpty()) Image1->LoadPicture(portrait);
    rules::showStatus(game_, rules::stillStatusText(game_.stillModel));
    Label12->setText(rules::shown("ui::GameScreen", kWelcome));
}

void GameScreen::showYear() { Label30->setText(tr("År: ") + numberToText(game_.year)); }

void GameScreen::showDay()
{
    Label19->setText(tr("Du är på dag: ") + numberToText(game_.day));
    showDaysLeft();
}

void GameScreen::showCode()
{
    Label32->setText(tr("Spelkod: ") + rules::codeText(game_.code()));
    // A code fixes the game's length.
    showDaysLeft();
}

void GameScreen::showDaysLeft()
{
    const int left = rules::daysLeft(game_);
    const bool last = left <= rules::kLastDays;
    // The last days stand out by more than their colour: bold, and marked.
    const QString text = (last ? QStringLiteral("! ") : QString()) + tr("Dagar kvar: ") + numberToText(left);
    if (Label31->text() == text) return;
    Label31->setText(text);
    // The look changes twice a game at most (the bold says which it has):
    // a new font or palette every day would restyle the line every day.
    if (Label31->font().bold() == last) return;
    QFont font = Label31->font();
    font.setBold(last);
    Label31->setFont(font);
    styleDaysLeft(last);
    Label31->setAccessibleDescription(last ? tr("Spelet närmar sig slutet.") : QString());
}

void GameScreen::styleDaysLeft(bool last)
{
    // The line lies on the desktop theme's own window colour, whatever the
    // picture behind it, in the theme's text colour: readable in the light,
    // the dark and the high-contrast themes alike. The last days in red,
    // as dark or as light as the theme's window colour asks.
    Label31->setAutoFillBackground(true);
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
    Label31->setPalette(palette);
}

void GameScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange && Label31) styleDaysLeft(Label31->font().bold());
    Form::changeEvent(event);
}

void GameScreen::Activate()
{
    rules::nameTheNameless(game_);
    Label1->setText(rules::shown("Name", game_.playerName));
}

QList<QWidget*> GameScreen::panelControls(Panel panel) const
{
    switch (panel) {
    case Panel::StillShop: return {Label13, Label14, Label15, Command11, Command12};
    case Panel::SupplyShop:
        return {Label16, Label17, Label18, Label21, Label22, Label23, Text1, Text2, Text3,
                Command13, Command14, Command15};
    case Panel::MashRoom: return {Label24, Label25, Label26, List1, List2, Command16};
    case Panel::Distilling: return {Label24, Command17};
    case Panel::Sales: return {Command18, Command19, Command20, Label27, Label28, Label29};
    case Panel::Bank: return {Command22, Command23, Command24, Label27, Label28, Label29, Label36, Label37, Label38};
    }
    return {};
}

void GameScreen::openPanel(Panel panel, const QString& title, const QString& picture)
{
    Image2->show();
    Image2->LoadPicture(picture);
    Label12->setText(title);
    // A title written with spaced letters is read as the words it spells.
    Label12->setAccessibleName(plainTitle(title));
    Label12->show();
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
    for (QWidget* control : std::initializer_list<QWidget*>{Command11, Command12, Label12, Label13, Label14,
                                                            Label15, Image2})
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
    show(Label33, tr("Socker: ") + numberToText(game_.sugar) + tr(" hg"));
    show(Label34, tr("Jäst: ") + numberToText(game_.yeast) + tr(" paket"));
    show(Label35, tr("Kål: ") + numberToText(game_.cabbage) + tr(" kg"));
    QLabel* const balances[] = {Label36, Label37, Label38};
    for (std::size_t bank = 0; bank < rules::banks().size(); ++bank)
        show(balances[bank], tr("Saldo: ") + numberToText(rules::banks()[bank].balanceOf(game_)) + tr(" kr"));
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
    if (watched != Command10) return Form::eventFilter(watched, event);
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

void GameScreen::saveGame() { ui::saveGame(game_); }

}  // namespace ui
