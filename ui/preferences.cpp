/*
 * Holds the program's one Preferences object and keeps the settings file in step with it. load()
 * reads the file once, and each setter changes current_ and calls save(), which writes the whole
 * settings unless the reading marked the file as one to leave alone. Messages for the player
 * gather in told_ until takeTold() hands them over.
 */
#include "ui/preferences.h"

#include "ui/commands.h"
#include "ui/kit/services.h"
#include "ui/language.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace ui {

void Preferences::load()
{
    if (loaded_) return;
    loaded_ = true;
    player_files::settings::Reading reading = player_files::settings::read();
    current_ = reading.settings;
    told_ = reading.told;
    leftAlone_ = reading.leftAlone;
    // A key no command may have makes the whole file one not to trust.
    if (!takeKeys(current_.keys)) {
        // Every setting falls back to its default, not only the keys, while leftAlone_ keeps what
        // the reading said.
        current_ = player_files::settings::Settings();
        told_ << QCoreApplication::translate("Settings", "Tangenterna i inställningarna gick inte att använda. "
                                                         "Spelet använder standardinställningarna.");
    }
}

QStringList Preferences::takeTold() { return std::exchange(told_, QStringList()); }

void Preferences::setSize(int percent)
{
    current_.size = percent;
    save();
}

void Preferences::setLanguage(const QString& language)
{
    current_.language = language;
    save();
}

void Preferences::keepKeys()
{
    current_.keys = changedKeys();
    save();
}

void Preferences::setTips(Tips tips)
{
    // Unlike size and language, these three setters skip the write when nothing changes.
    if (current_.tips == tips) return;
    current_.tips = tips;
    save();
}

void Preferences::markTipSeen(const QString& tip)
{
    if (current_.tipsSeen.contains(tip)) return;
    current_.tipsSeen << tip;
    save();
}

void Preferences::forgetTipsSeen()
{
    if (current_.tipsSeen.isEmpty()) return;
    current_.tipsSeen.clear();
    save();
}

void Preferences::save()
{
    // A file the game would not read is not written over either: the
    // change holds until the game ends.
    if (leftAlone_) return;
    const QString refused = player_files::settings::write(current_);
    // write() returns empty on success; only the first refusal in a run is shown, and later ones
    // stay silent.
    if (refused.isEmpty() || toldNotSaved_) return;
    toldNotSaved_ = true;
    services::messageBox(refused);
}

Preferences& preferences()
{
    static Preferences one;
    return one;
}

QString chosenLanguage(const QString& option)
{
    preferences().load();
    const QString kept = preferences().settings().language;
    return languageFor(QProcessEnvironment::systemEnvironment(), option.isEmpty() ? kept : option);
}

}  // namespace ui
