#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {
namespace {

// A locale name's language: "sv_SE.UTF-8" and "sv@euro" are "sv".
QString languagePart(const QString& locale)
{
    qsizetype end = 0;
    while (end < locale.size() && locale[end] != u'_' && locale[end] != u'.' && locale[end] != u'@') ++end;
    return locale.left(end);
}

bool readsSwedish(const QString& locale)
{
    const QString language = languagePart(locale);
    return language == QStringLiteral("sv") || language == QStringLiteral("C") ||
           language == QStringLiteral("POSIX");
}

}  // namespace

QString languageFor(const QProcessEnvironment& environment, const QString& option)
{
    if (option == QStringLiteral("sv") || option == QStringLiteral("en")) return option;
    // LANGUAGE is a list of preferences ("de:en"): its first one counts.
    const QString preferred = environment.value(QStringLiteral("LANGUAGE")).section(u':', 0, 0);
    if (!preferred.isEmpty()) return readsSwedish(preferred) ? QStringLiteral("sv") : QStringLiteral("en");
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = environment.value(QString::fromLatin1(name));
        if (!locale.isEmpty()) return readsSwedish(locale) ? QStringLiteral("sv") : QStringLiteral("en");
    }
    return QStringLiteral("sv");
}

namespace {

// The toolkit's own texts (the file dialog, its questions, "KiB") in the
// game's language, from the system's translations of the toolkit; the
// English ones need none. Missing, they stay in English.
void installToolkitLanguage(const QString& language)
{
    static QTranslator* toolkit = nullptr;
    if (toolkit) {
        QCoreApplication::removeTranslator(toolkit);
        delete toolkit;
        toolkit = nullptr;
    }
    if (language == QStringLiteral("en")) return;
    auto* loaded = new QTranslator;
    if (loaded->load(QLocale(QLocale::Swedish, QLocale::Sweden), QStringLiteral("qt"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(loaded))
        toolkit = loaded;
    else
        delete loaded;
}

}  // namespace

namespace {
QString& installed()
{
    static QString language = QStringLiteral("sv");
    return language;
}
}  // namespace

QString currentLanguage() { return installed(); }

bool installLanguage(const QString& language)
{
    installed() = language == QStringLiteral("en") ? language : QStringLiteral("sv");
    installToolkitLanguage(language);
    static QTranslator* english = nullptr;
    if (english) {
        QCoreApplication::removeTranslator(english);
        delete english;
        english = nullptr;
    }
    if (language != QStringLiteral("en")) return true;
    auto* loaded = new QTranslator;
    if (!loaded->load(QStringLiteral(":/translations/drankbaronen_en.qm")) ||
        !QCoreApplication::installTranslator(loaded)) {
        delete loaded;
        return false;
    }
    english = loaded;
    return true;
}

}  // namespace ui
