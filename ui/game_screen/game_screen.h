#pragma once
// The game screen: the status display, the six panels sharing the upper
// area, and the navigation buttons. Each panel's opening lives in a file of
// its own beside this one (still_shop.cpp, supply_shop.cpp, mash_room.cpp,
// distilling.cpp, sales_panel.cpp, bank_panel.cpp); the rules do the rest.
// The screen says what the player chose that is not its own business (the
// main menu, the end of the program, About, the help, a bank's dialog);
// the navigator acts on it.

#include "ui/kit/controls.h"

#include <array>
#include <cstdint>
#include <optional>

namespace rules {
class Game;
}

namespace ui {

class GameScreen : public Form {
    Q_OBJECT
public:
    explicit GameScreen(rules::Game& game);
    // The lines the screen shows when it is first created.
    void Load();

    enum class Panel { StillShop, SupplyShop, MashRoom, Distilling, Sales, Bank };
    // Makes the panel's own controls visible with Image2 and Label12, sets the
    // title and the picture, and hides every control of the other panels.
    void openPanel(Panel panel, const QString& title, const QString& picture);
    // Writes the year ("År: 2000") and the day ("Du är på dag: 1") captions.
    void showYear();
    void showDay();
    // The still shop closes after a purchase, or when the money will not do.
    void closeStillShop();
    // The stocks and the balances in sight: the supply lines of the status
    // display and the bank panel's balances, from the game as it stands.
    void showHoldings();
    // The focus goes where it belongs when nothing the player chose holds
    // it: to the open panel's first control, or to the window itself.
    void focusWhereItBelongs();
    // Writes the game's code ("Spelkod: 3K7QM-R2XWD").
    void showCode();
    // Writes the days left ("Dagar kvar: 365"), bold and marked in the last days.
    void showDaysLeft();

    // Frame and status display
    PictureBox* Image1;  // portrait of the identity
    QLabel* Label1;          // the player's name
    QLabel* Label3;          // heading "Pengar: "
    QLabel* Label7;          // money in hand
    QLabel* Label4;          // heading "Sprit: "
    QLabel* Label8;          // liters of liquor
    QLabel* Label2;          // heading "Mäsk: "
    QLabel* Label9;          // liters of mash
    QLabel* Label5;          // heading "Langare: "
    QLabel* Label11;         // number of dealers
    QLabel* Label6;          // heading "Brännare:"
    QLabel* Label10;         // text about the owned still
    QLabel* Label30;         // year
    QLabel* Label33;         // sugar on hand
    QLabel* Label34;         // yeast on hand
    QLabel* Label35;         // cabbage on hand
    QLabel* Label20;         // weekday
    QLabel* Label19;         // day
    QPushButton* Command10;  // "nästa dag"
    QPushButton* Command5;   // opens the still shop
    QPushButton* Command6;   // opens the supply shop
    QPushButton* Command7;   // opens the mash room
    QPushButton* Command8;   // opens the distilling panel
    QPushButton* Command9;   // opens the sales panel
    QPushButton* Command21;  // opens the bank panel
    QPushButton* Command4;   // "Avsluta"
    QPushButton* Command3;   // "Gå till Huvudmeny"
    QPushButton* Command1;   // "Om spelet.."
    QPushButton* Command25;  // "Spara spel"
    QPushButton* Command26;  // "?": the help
    QLabel* Label32;         // the game's code
    QLabel* Label31 = nullptr;  // the days left of the game's length
    QPushButton* Command27;  // "Dagbok": the journal

    // Panel area
    PictureBox* Image2;  // the panel's picture (all panels)
    QLabel* Label12;         // the panel's title (all panels)
    QLabel* Label13;         // still shop: capacity
    QLabel* Label14;         // still shop: uses
    QLabel* Label15;         // still shop: price
    QPushButton* Command12;  // still shop: "Köp"
    QPushButton* Command11;  // still shop: "Nästa"
    QLabel* Label17;         // supply shop: yeast price
    QLabel* Label16;         // supply shop: sugar price
    QLabel* Label18;         // supply shop: cabbage price
    QLineEdit* Text2;        // supply shop: yeast amount
    QLineEdit* Text1;        // supply shop: sugar amount
    QLineEdit* Text3;        // supply shop: cabbage amount
    QLabel* Label22;         // supply shop: yeast on hand
    QLabel* Label21;         // supply shop: sugar on hand
    QLabel* Label23;         // supply shop: cabbage on hand
    QPushButton* Command14;  // supply shop: " Köp Jäst"
    QPushButton* Command13;  // supply shop: "Köp socker"
    QPushButton* Command15;  // supply shop: " Köp kål"
    QLabel* Label24;         // mash room and distilling: info line
    QLabel* Label25;         // mash room: heading "Dagar Kvar"
    QLabel* Label26;         // mash room: heading of the liters
    QListWidget* List1;      // mash room: days left of each batch
    QListWidget* List2;      // mash room: liters of each batch
    QPushButton* Command16;  // mash room: "Starta jäsning"
    QPushButton* Command17;  // distilling: "Bränn sprit"
    QPushButton* Command18;  // sales: street sale
    QPushButton* Command19;  // sales: dealer sale
    QPushButton* Command20;  // sales: double chance
    QLabel* Label27;         // sales and bank: first information line
    QLabel* Label28;         // sales and bank: second information line
    QLabel* Label29;         // sales and bank: third information line
    QPushButton* Command22;  // bank: "NeutralBanken"
    QPushButton* Command23;  // bank: "SmulleBanken"
    QPushButton* Command24;  // bank: "Buffelns Maffia Bank"
    QLabel* Label36;         // bank: NeutralBanken's balance
    QLabel* Label37;         // bank: SmulleBanken's balance
    QLabel* Label38;         // bank: Buffelns Maffia Bank's balance

signals:
    void mainMenuChosen();
    void quitChosen();  // "Avsluta"
    void aboutChosen();
    void helpChosen();
    void journalChosen();  // "Dagbok"
    // The bank panel opened, and a bank button (0 to 2) pressed.
    void bankPanelOpened();
    void bankChosen(int bank);

protected:
    void Activate() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // A new desktop theme restyles the days left.
    void changeEvent(QEvent* event) override;

private:
    QList<QWidget*> panelControls(Panel panel) const;
    void styleDaysLeft(bool last);
    void openStillShop();
    void openSupplyShop();
    void openMashRoom();
    void startFermentation();
    void openDistilling();
    void openSales();
    void openBankPanel();
    void saveGame();

    rules::Game& game_;
    std::optional<Panel> openPanel_;  // the panel on show, if any
    bool tabbing_ = false;            // the player is moving the focus with Tab
    bool nextDayChosen_ = false;      // the player put the focus on "nästa dag"
    std::optional<std::array<std::int32_t, 6>> holdingsShown_;  // the stocks and balances on show
};

}  // namespace ui

