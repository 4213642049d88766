#pragma once
// The identity screen: the player pages through the four identities, picks
// a game length, may type a game's code (or take the game of the week) and
// presses "Klar".

#include "player_files/runs.h"
#include "ui/kit/controls.h"

#include <QComboBox>
#include <optional>
#include <vector>

namespace rules {
class Game;
}

namespace ui {

class StatusLine;

class IdentityScreen : public Form {
    Q_OBJECT
public:
    explicit IdentityScreen(rules::Game& game);
    // Puts an identity's portrait and name on show.
    void showIdentity(int number);
    // A new game: back on the first identity, five years, no code.
    void reset();
    // Types a code in the code box, as the player would.
    void typeCode(const QString& code);
    // The run the game will race, chosen among the runs of the code typed:
    // the player's best by default; nothing for none.
    std::optional<player_files::runs::GhostChoice> chosenGhost() const;


signals:
    // "Klar": the game has begun with the identity on show.
    void gameBegun();
    // Escape or the close box: back to the main menu, no game begun.
    void cancelled();

protected:
    void closeRequested() override { emit cancelled(); }

private:
    PictureBox* portrait;  // portrait of the identity on show
    QLabel* nameHeading;  // heading "Namn:"
    QLabel* nameLabel;  // name of the identity on show
    QPushButton* nextButton;  // "Nästa"
    QPushButton* doneButton;  // "Klar"
    QLabel* lengthHeading;  // heading of the length
    QPushButton* oneYearButton;  // 1 year
    QPushButton* twoYearButton;  // 2 years
    QPushButton* threeYearButton;  // 3 years
    QPushButton* fiveYearButton;  // 5 years
    QLabel* lengthLabel;  // the length chosen
    QLabel* codeHeading;  // heading "Spelkod:"
    QLineEdit* codeBox;  // the game's code; empty for a new code of chance
    QPushButton* weekButton;  // "Veckans spel": this week's code in the box
    QLabel* weekLabel;  // which week "Veckans spel" gives, and when the next begins
    QLabel* ghostHeading;  // heading "Tävla mot:"
    QComboBox* ghostBox;  // the ghost to race: none, or a run of the code
    void nextIdentity();
    void begin();
    void chooseLength(QPushButton* button, int years);
    void lengthPressed(QPushButton* button, int years);
    void codeTyped(const QString& text);
    void takeWeekCode();
    void showTheWeek();
    void showGhostChoices();

    rules::Game& game_;
    std::vector<player_files::runs::GhostChoice> ghosts_;
    // The length the player chose with a button; a code sets its own while
    // it stands in the box, and this one comes back when it goes.
    int chosenYears_ = 5;
    StatusLine* statusLine = nullptr;  // "Spelkoden togs bort ...", for a few seconds  // as ghostBox lists them, after "Inget spöke"
};

}  // namespace ui
