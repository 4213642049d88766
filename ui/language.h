#pragma once
// The language of the game's texts. Swedish is the game's own language and
// the source of every text; English comes from the translation compiled
// into the program. The language follows the system unless --lang says
// otherwise.

#include <QProcessEnvironment>
#include <QString>

namespace ui {

// "sv" or "en". The option (--lang: "sv", "en" or empty) decides when given;
// otherwise the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set
// and not empty: Swedish for a Swedish locale (sv, sv_SE.UTF-8, ...) and for
// the C or POSIX locale, English for every other language. Nothing set at
// all is Swedish.
QString languageFor(const QProcessEnvironment& environment, const QString& option);

// Shows the game's texts in the language from now on: "en" installs the
// English translation, "sv" (or anything else) takes it out again, leaving
// the Swedish source texts. Needs the application object; the windows built
// before keep their texts until retranslateWindows(). False when the
// translation cannot be loaded.
bool installLanguage(const QString& language);

// The language installLanguage() installed last, "" before the first.
QString installedLanguage();

// Tells every text already on a window (captions, titles, tooltips, names
// for a screen reader) again in the language installed now. A line made of
// pieces and figures ("Du är på dag: 12") is the window's to write again.
void retranslateWindows();

}  // namespace ui
