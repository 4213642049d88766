#pragma once
// The player's language. Every text the game shows is Swedish in the code and
// is translated where it is shown: QCoreApplication::translate("Context",
// "text") in the rules, tr("text") or Form::tr("text") in the screens. Texts
// the rules keep and compare (a table's lines, the weekday, a bank's name)
// stay Swedish, are marked for the translators with QT_TRANSLATE_NOOP(
// "Context", "text"), and are translated only on their way to the screen,
// with shown(). The player's name is shown through the context "Name", which
// holds only the name the game gives a player without one. With no translation installed every text is its Swedish
// source, letter for letter.

#include <QCoreApplication>
#include <QString>

namespace rules {

// The Swedish text kept by the rules, in the language shown.
inline QString shown(const char* context, const QString& swedish)
{
    const QByteArray source = swedish.toUtf8();
    const QString translated = QCoreApplication::translate(context, source.constData());
    // A text without a translation is shown as it is, all of it: a name read
    // from a file may hold a NUL, where a source text ends.
    return translated == QString::fromUtf8(source.constData()) ? swedish : translated;
}

}  // namespace rules
