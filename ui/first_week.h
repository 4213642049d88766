#pragma once
// A first week that teaches: short tips on the game screen as a new
// player's first days go, each once, each when the player's game calls for
// it (a still first, then sugar, yeast and cabbage, a batch that ferments,
// the mash to distil, the liquor to sell, the banks). A new player (nothing
// played yet) has them, and so has anyone who ticks the box on the identity
// screen; "Visa inga fler tips" turns them off. The settings keep which
// tips were shown and whether they are on (ui/preferences.h).
//
// The tips lie in a panel over the lower part of the panel picture, where
// no control is, and never take the focus.

#include <QList>
#include <QObject>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace rules {
class Game;
}

namespace ui {

class Form;
class GameScreen;

// Every tip's heading and text, in the order they come, for the help.
QList<std::pair<QString, QString>> tipTexts();

// The box "Visa tips första veckan" on the identity screen, made on it.
void offerTips(Form& identityScreen);
// Ticked for a new player, and for one whose tips are on.
void prepareTipsChoice(Form& identityScreen);
// Whether the box is ticked; the settings keep the choice.
bool tipsChosen(Form& identityScreen);

class FirstWeek : public QObject {
    Q_OBJECT
public:
    FirstWeek(GameScreen& screen, rules::Game& game);
    // A game begins: with tips or without.
    void begin(bool withTips);
    // A game loaded or continued: with tips while they are on.
    void resume();
    // Shows the first tip that is due and not shown yet, if any.
    void check();

private:
    void show(int tip);
    void turnOff();

    GameScreen& screen_;
    rules::Game& game_;
    bool on_ = false;
    QFrame* panel_;
    QLabel* text_;
    QPushButton* okButton_;
    QPushButton* offButton_;
};

}  // namespace ui
