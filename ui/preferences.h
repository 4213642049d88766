#pragma once
// The player's settings as the running game holds them: read once at the
// start from the player's settings file (player_files/settings.h), and
// written whole again at every change. A file that could not be trusted is
// told at the start, the defaults are used, and a file left as it is (one
// of another user's, one that is no file) is never written over this run.

#include "player_files/settings.h"

#include <QString>
#include <QStringList>

namespace ui {

class Preferences {
public:
    using Tips = player_files::settings::Settings::Tips;

    // Reads the file, the first time only.
    void load();
    const player_files::settings::Settings& settings() const { return current_; }
    // What the player is to be told of the file, once: then empty.
    QStringList takeTold();

    // Each change is kept in the file at once.
    void setSize(int percent);
    void setLanguage(const QString& language);
    // The commands' keys as they are now (ui/commands.h).
    void keepKeys();
    void setTips(Tips tips);
    void markTipSeen(const QString& tip);
    void forgetTipsSeen();

private:
    void save();

    player_files::settings::Settings current_;
    QStringList told_;
    bool loaded_ = false;
    bool leftAlone_ = false;
    bool toldNotSaved_ = false;
};

Preferences& preferences();

// The language of the game's texts: the --lang option when given, else the
// one the settings keep, else the system's (ui/language.h). Reads the
// settings.
QString chosenLanguage(const QString& option);

}  // namespace ui
