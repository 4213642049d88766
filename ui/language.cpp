#include "ui/language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <memory>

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

// Where a text on the screen came from: its context and source.
struct Source {
    QByteArray context;
    QByteArray source;
    QByteArray disambiguation;
    bool operator==(const Source&) const = default;
};

// The game's texts, in English or as they are (Swedish), each remembered
// with where it came from, so that a text already on the screen can be
// told again in another language (retranslateWindows()).
class TextsTranslator : public QTranslator {
public:
    explicit TextsTranslator(std::unique_ptr<QTranslator> english) : english_(std::move(english)) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        const QString result = english_ ? english_->translate(context, sourceText, disambiguation, n) : QString();
        // A count is filled in after: only whole texts are remembered.
        if (n < 0 && context && sourceText && *sourceText) {
            const QString shown = result.isNull() ? QString::fromUtf8(sourceText) : result;
            const Source from{context, sourceText, disambiguation ? QByteArray(disambiguation) : QByteArray()};
            const QMutexLocker locked(&mutex_);
            QList<Source>& sources = seen_[shown];
            if (!sources.contains(from)) sources << from;
        }
        return result;
    }
    bool isEmpty() const override { return false; }

    // Where the text may have come from; the sources of the last language
    // are kept with those of the new one.
    QList<Source> sourcesOf(const QString& text) const
    {
        const QMutexLocker locked(&mutex_);
        return seen_.value(text);
    }
    void takeMemory(const TextsTranslator& earlier)
    {
        const QMutexLocker locked(&mutex_);
        const QMutexLocker lockedEarlier(&earlier.mutex_);
        seen_ = earlier.seen_;
    }

private:
    std::unique_ptr<QTranslator> english_;
    mutable QMutex mutex_;
    mutable QHash<QString, QList<Source>> seen_;
};

QString& installed()
{
    static QString language;
    return language;
}

TextsTranslator*& texts()
{
    static TextsTranslator* installed = nullptr;
    return installed;
}

// The text in the language now: from the source it came from, the one of
// the window's own class (its tr() context) when there are several.
QString again(const QString& text, const QByteArray& windowClass)
{
    if (text.isEmpty() || !texts()) return text;
    QList<Source> sources = texts()->sourcesOf(text);
    if (sources.isEmpty()) {
        // A tooltip that names its key: "Gå vidare till nästa dag. (Ctrl+N)".
        static const QRegularExpression withKey(QStringLiteral("^(.+)( \\([^()]+\\))$"));
        const QRegularExpressionMatch match = withKey.match(text);
        if (match.hasMatch() && !texts()->sourcesOf(match.captured(1)).isEmpty())
            return again(match.captured(1), windowClass) + match.captured(2);
        return text;
    }
    const auto own = std::find_if(sources.begin(), sources.end(),
                                  [&](const Source& source) { return source.context == windowClass; });
    const Source& from = own != sources.end() ? *own : sources.first();
    return QCoreApplication::translate(from.context.constData(), from.source.constData(),
                                       from.disambiguation.isEmpty() ? nullptr : from.disambiguation.constData());
}

}  // namespace

bool installLanguage(const QString& language)
{
    installed() = language == QStringLiteral("en") ? language : QStringLiteral("sv");
    installToolkitLanguage(language);
    std::unique_ptr<QTranslator> english;
    bool loaded = true;
    if (language == QStringLiteral("en")) {
        english = std::make_unique<QTranslator>();
        loaded = english->load(QStringLiteral(":/translations/drankbaronen_en.qm"));
        if (!loaded) english.reset();
    }
    auto* now = new TextsTranslator(std::move(english));
    TextsTranslator* before = texts();
    if (before) {
        now->takeMemory(*before);
        QCoreApplication::removeTranslator(before);
        delete before;
    }
    texts() = now;
    installed() = language == QStringLiteral("en") && loaded ? QStringLiteral("en") : QStringLiteral("sv");
    return QCoreApplication::installTranslator(now) && loaded;
}

QString installedLanguage() { return installed(); }

void retranslateWindows()
{
    const auto retell = [](auto&& get, auto&& set, const QByteArray& windowClass) {
        const QString text = get();
        const QString told = again(text, windowClass);
        if (told != text) set(told);
    };
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QByteArray windowClass = window->metaObject()->className();
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            if (widget->isWindow())
                retell([&] { return widget->windowTitle(); }, [&](const QString& t) { widget->setWindowTitle(t); }, windowClass);
            retell([&] { return widget->toolTip(); }, [&](const QString& t) { widget->setToolTip(t); }, windowClass);
            retell([&] { return widget->accessibleName(); }, [&](const QString& t) { widget->setAccessibleName(t); }, windowClass);
            retell([&] { return widget->accessibleDescription(); },
                   [&](const QString& t) { widget->setAccessibleDescription(t); }, windowClass);
            if (auto* label = qobject_cast<QLabel*>(widget))
                retell([&] { return label->text(); }, [&](const QString& t) { label->setText(t); }, windowClass);
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                retell([&] { return button->text(); }, [&](const QString& t) { button->setText(t); }, windowClass);
            else if (auto* box = qobject_cast<QLineEdit*>(widget))
                retell([&] { return box->placeholderText(); }, [&](const QString& t) { box->setPlaceholderText(t); },
                       windowClass);
            else if (auto* choice = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < choice->count(); ++i)
                    retell([&] { return choice->itemText(i); }, [&](const QString& t) { choice->setItemText(i, t); },
                           windowClass);
        }
    }
}

}  // namespace ui
