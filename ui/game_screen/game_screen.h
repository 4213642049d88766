#pragma once
// The game screen: the status display, the six panels sharing the upper
// area, and the navigation buttons. Each panel's opening lives in a file of
// its own beside this one (still_shop.cpp, supply_shop.cpp, mash_room.cpp,
// distilling.cpp, sales_panel.cpp, bank_panel.cpp); the rules do the rest.
// The screen says what the player chose that is not its own business (the
// main menu, the end of the program, About, the help, a bank's dialog);
// the navigator acts on it.

#include "player_files/runs.h"
#include "rules/goods.h"
#include "ui/kit/controls.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace rules {
class Game;
struct StillModel;
}

namespace ui {

class StatusLine;

class GameScreen : public Form {
    Q_OBJECT
public:
    explicit GameScreen(rules::Game& game);
    // The lines the screen shows when it is first created.
    void showFirstLines();

    enum class Panel { StillShop, SupplyShop, MashRoom, Distilling, Sales, Bank };
    // Makes the panel's own controls visible with panelPicture and panelTitle, sets the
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
    // The run the game races, or none: after every day a line says how far
    // ahead of the player or behind it the ghost is.
    void setGhost(const player_files::runs::Ghost* ghost);
    // A new game (begun or loaded): what the status line said of the last goes.
    void clearStatus();
    void showGhost();

    // The lines the rules ask for, each from the game as it stands.
    void showName();
    void showPortrait(const QString& picture);  // "" for none
    QString portraitPath() const;
    void showStillLine(const QString& text);
    void showWeekday();
    void showMoney();
    void showLiquor();
    void showMash();
    void showDealers();
    void showQueue();
    void showStillOnShow(const rules::StillModel& model);
    void showStock(rules::GoodIndex good);
    void clearAmount(rules::GoodIndex good);
    void showYield();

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
    void activated() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // A new desktop theme restyles the days left; a new language writes the
    // lines again.
    void changeEvent(QEvent* event) override;

private:
    // Frame and status display
    PictureBox* portrait;  // portrait of the identity
    QLabel* nameLabel;          // the player's name
    QLabel* moneyHeading;          // heading "Pengar: "
    QLabel* moneyLabel;          // money in hand
    QLabel* liquorHeading;          // heading "Sprit: "
    QLabel* liquorLabel;          // liters of liquor
    QLabel* mashHeading;          // heading "Mäsk: "
    QLabel* mashLabel;          // liters of mash
    QLabel* dealersHeading;          // heading "Langare: "
    QLabel* dealersLabel;         // number of dealers
    QLabel* stillHeading;          // heading "Brännare:"
    QLabel* stillLabel;         // text about the owned still
    QLabel* yearLabel;         // year
    QLabel* sugarStockLabel;         // sugar on hand
    QLabel* yeastStockLabel;         // yeast on hand
    QLabel* cabbageStockLabel;         // cabbage on hand
    QLabel* weekdayLabel;         // weekday
    QLabel* dayLabel;         // day
    QPushButton* nextDayButton;  // "nästa dag"
    QPushButton* stillShopButton;   // opens the still shop
    QPushButton* supplyShopButton;   // opens the supply shop
    QPushButton* mashRoomButton;   // opens the mash room
    QPushButton* distillingButton;   // opens the distilling panel
    QPushButton* salesButton;   // opens the sales panel
    QPushButton* bankPanelButton;  // opens the bank panel
    QPushButton* quitButton;   // "Avsluta"
    QPushButton* mainMenuButton;   // "Gå till Huvudmeny"
    QPushButton* aboutButton;   // "Om spelet.."
    QPushButton* saveButton;  // "Spara spel"
    QPushButton* helpButton;  // "?": the help
    QLabel* codeLabel;         // the game's code
    QLabel* daysLeftLabel = nullptr;  // the days left of the game's length
    QLabel* ghostLabel = nullptr;  // how far the ghost is ahead or behind
    StatusLine* statusLine = nullptr;  // "Spelet är sparat ...", for a few seconds
    const player_files::runs::Ghost* ghost_ = nullptr;
    QPushButton* journalButton;  // "Dagbok": the journal
    // Panel area
    PictureBox* panelPicture;  // the panel's picture (all panels)
    QLabel* panelTitle;         // the panel's title (all panels)
    QLabel* stillCapacityLabel;         // still shop: capacity
    QLabel* stillUsesLabel;         // still shop: uses
    QLabel* stillPriceLabel;         // still shop: price
    QPushButton* buyStillButton;  // still shop: "Köp"
    QPushButton* nextStillButton;  // still shop: "Nästa"
    QLabel* yeastPriceLabel;         // supply shop: yeast price
    QLabel* sugarPriceLabel;         // supply shop: sugar price
    QLabel* cabbagePriceLabel;         // supply shop: cabbage price
    QLineEdit* yeastAmountBox;        // supply shop: yeast amount
    QLineEdit* sugarAmountBox;        // supply shop: sugar amount
    QLineEdit* cabbageAmountBox;        // supply shop: cabbage amount
    QLabel* yeastOnHandLabel;         // supply shop: yeast on hand
    QLabel* sugarOnHandLabel;         // supply shop: sugar on hand
    QLabel* cabbageOnHandLabel;         // supply shop: cabbage on hand
    QPushButton* buyYeastButton;  // supply shop: " Köp Jäst"
    QPushButton* buySugarButton;  // supply shop: "Köp socker"
    QPushButton* buyCabbageButton;  // supply shop: " Köp kål"
    QLabel* panelInfoLabel;         // mash room and distilling: info line
    QLabel* batchDaysHeading;         // mash room: heading "Dagar Kvar"
    QLabel* batchLitersHeading;         // mash room: heading of the liters
    QListWidget* batchDaysList;      // mash room: days left of each batch
    QListWidget* batchLitersList;      // mash room: liters of each batch
    QPushButton* startFermentationButton;  // mash room: "Starta jäsning"
    QPushButton* distilButton;  // distilling: "Bränn sprit"
    QPushButton* streetSaleButton;  // sales: street sale
    QPushButton* dealerSaleButton;  // sales: dealer sale
    QPushButton* doubleChanceButton;  // sales: double chance
    QLabel* infoLine1;         // sales and bank: first information line
    QLabel* infoLine2;         // sales and bank: second information line
    QLabel* infoLine3;         // sales and bank: third information line
    QPushButton* neutralBankButton;  // bank: "NeutralBanken"
    QPushButton* smulleBankButton;  // bank: "SmulleBanken"
    QPushButton* mafiaBankButton;  // bank: "Buffelns Maffia Bank"
    QLabel* neutralBalanceLabel;         // bank: NeutralBanken's balance
    QLabel* smulleBalanceLabel;         // bank: SmulleBanken's balance
    QLabel* mafiaBalanceLabel;         // bank: Buffelns Maffia Bank's balance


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
    // An action of the panel that takes a day: done with the focus on the
    // screen itself, where no key takes another.
    void takeADay(const std::function<void()>& action);

    rules::Game& game_;
    std::optional<Panel> openPanel_;  // the panel on show, if any
    bool tabbing_ = false;            // the player is moving the focus with Tab
    bool nextDayChosen_ = false;      // the player put the focus on "nästa dag"
    std::optional<std::array<std::int32_t, 6>> holdingsShown_;  // the stocks and balances on show
};

}  // namespace ui

