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

    PictureBox* Image1;     // portrait of the identity on show
    QLabel* Label1;         // heading "Namn:"
    QLabel* Label2;         // name of the identity on show
    QPushButton* Command1;  // "Nästa"
    QPushButton* Command2;  // "Klar"
    QLabel* Label3;         // heading of the length
    QPushButton* Command3;  // 1 year
    QPushButton* Command4;  // 2 years
    QPushButton* Command5;  // 3 years
    QPushButton* Command6;  // 5 years
    QLabel* Label4;         // the length chosen
    QLabel* Label5;         // heading "Spelkod:"
    QLineEdit* Text1;       // the game's code; empty for a new code of chance
    QPushButton* Command7;  // "Veckans spel": this week's code in the box
    QLabel* Label6;         // which week "Veckans spel" gives, and when the next begins
    QLabel* Label7;         // heading "Tävla mot:"
    QComboBox* Combo1;      // the ghost to race: none, or a run of the code

signals:
    // "Klar": the game has begun with the identity on show.
    void gameBegun();
    // Escape or the close box: back to the main menu, no game begun.
    void cancelled();

protected:
    void closeRequested() override { emit cancelled(); }

private:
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
    StatusLine* statusLine = nullptr;  // "Spelkoden togs bort ...", for a few seconds  // as Combo1 lists them, after "Inget spöke"
};

}  // namespace ui
