#pragma once
// A monkey player: plays seeded random games through the automation
// interface, clicking any visible, enabled button of any visible window,
// typing amounts and save names of every kind and answering the dialogs at
// random, and checks the game's invariants after every action.

#include <QString>
#include <QStringList>
#include <cstdint>

struct MonkeyReport {
    long long actions = 0;
    long long clicks = 0;
    long long messages = 0;
    long long daysAdvanced = 0;
    QStringList violations;  // empty when every invariant held
};

// Plays `actions` random actions from a fresh program start in the current
// folder (which must be the bin/ folder of a scratch game folder). Stops at
// the first violation.
// Lays out a scratch game folder for the monkey: its own saved-game folder,
// and the player's data folder inside it, so nothing reaches the real home.
void prepareMonkeyFolder(const QString& gameFolder);

MonkeyReport playMonkey(std::uint64_t seed, long long actions);

// True when the text is one of the game's own message box texts.
bool isGameMessage(const QString& text);
