/*
 * Turns the player's settings into the lines of their text file and back, and reads and writes
 * that file in the configuration folder through files::Folder. toBytes writes the header and then
 * one line per setting in a fixed order. fromBytes accepts only text of that shape and rejects the
 * whole file at the first unknown, repeated or out-of-range line. read opens the folder and file,
 * uses fromBytes, and on failure explains why and marks whether the file must be left alone; write
 * makes the folder if needed and writes toBytes' text.
 */
#include "player_files/settings.h"

#include "player_files/checked_folder.h"
#include "player_files/save_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>
#include <algorithm>

namespace player_files::settings {
namespace {

const QString kFolderName = QStringLiteral("drankbaronen");
const QByteArray kHeader = QByteArrayLiteral("Drankbaronen inst\xc3\xa4llningar 1");

QString configLocation() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

// A command's or a tip's name: small ASCII letters, digits and dashes.
bool isName(const QString& name)
{
    // From 1 to 32 characters, each of them a to z, 0 to 9 or a dash; any other letter, even a
    // Swedish one, makes the name invalid.
    return !name.isEmpty() && name.size() <= 32 && std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-';
    });
}

// A key in portable text: printable ASCII without blanks ("Ctrl+,").
bool isKeyText(const QString& key)
{
    // A space is excluded so that a key never splits into extra words when fromBytes splits the
    // line on spaces.
    return !key.isEmpty() && key.size() <= 40 &&
           std::all_of(key.begin(), key.end(), [](QChar c) { return c > u' ' && c < QChar(0x7f); });
}

// The words are those fromBytes matches for the tips line, so each value survives a round trip.
const char* tipsWord(Settings::Tips tips)
{
    switch (tips) {
    case Settings::Tips::On: return "p\xc3\xa5";
    case Settings::Tips::Off: return "av";
    case Settings::Tips::Auto: break;
    }
    return "auto";
}

}  // namespace

QByteArray toBytes(const Settings& settings)
{
    // fromBytes demands exactly this first line, so a file of another version is refused as a
    // whole.
    QByteArray bytes = kHeader + '\n';
    // Size 0 is written as "auto", which fromBytes reads back as 0.
    bytes += "storlek " + (settings.size == 0 ? QByteArray("auto") : QByteArray::number(settings.size)) + '\n';
    bytes += "spr\xc3\xa5k " + (settings.language.isEmpty() ? QByteArray("system") : settings.language.toUtf8()) + '\n';
    // QMap iterates in key order, so the same settings always give the same bytes.
    for (auto key = settings.keys.cbegin(); key != settings.keys.cend(); ++key)
        bytes += "tangent " + key.key().toUtf8() + ' ' + key.value().toUtf8() + '\n';
    // The tips line is written every time, Auto included.
    bytes += QByteArray("tips ") + tipsWord(settings.tips) + '\n';
    for (const QString& tip : settings.tipsSeen) bytes += "sett " + tip.toUtf8() + '\n';
    return bytes;
}

std::optional<Settings> fromBytes(const QByteArray& bytes)
{
    // An oversized file is refused before any decoding.
    if (bytes.size() > kLargest) return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // Any byte sequence that is not valid UTF-8 rejects the file.
    if (utf8.hasError()) return std::nullopt;
    QStringList lines = text.split(u'\n');
    // The last line ends in a line break, or is the end of the file.
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    if (lines.isEmpty() || lines.takeFirst() != QString::fromUtf8(kHeader)) return std::nullopt;

    Settings settings;
    QSet<QString> said;
    for (const QString& line : lines) {
        const QStringList words = line.split(u' ');
        // An empty or doubled-space line gives an empty first word, which no branch matches, so
        // the file is refused.
        const QString word = words.first();
        // Each of the single settings once; a key or a tip once each.
        const bool single = word == QStringLiteral("storlek") || word == QStringLiteral("språk") ||
                            word == QStringLiteral("tips");
        // The single settings need exactly one value and may appear only once; repeated key and
        // tip lines are caught in their own branches.
        if (single && (words.size() != 2 || said.contains(word))) return std::nullopt;
        said.insert(word);
        if (word == QStringLiteral("storlek")) {
            bool number = false;
            const int size = words[1] == QStringLiteral("auto") ? 0 : words[1].toInt(&number);
            // The round trip through QString::number refuses padded forms: "0150" parses as 150,
            // but "150" differs from "0150".
            if (size != 0 && (!number || words[1] != QString::number(size))) return std::nullopt;
            // A number outside kSizes, such as 175, refuses the file.
            if (std::find(std::begin(kSizes), std::end(kSizes), size) == std::end(kSizes)) return std::nullopt;
            settings.size = size;
        } else if (word == QStringLiteral("språk")) {
            if (words[1] == QStringLiteral("system"))
                settings.language.clear();
            else if (words[1] == QStringLiteral("sv") || words[1] == QStringLiteral("en"))
                settings.language = words[1];
            else
                return std::nullopt;
        } else if (word == QStringLiteral("tips")) {
            if (words[1] == QStringLiteral("auto"))
                settings.tips = Settings::Tips::Auto;
            else if (words[1] == QStringLiteral("på"))
                settings.tips = Settings::Tips::On;
            else if (words[1] == QStringLiteral("av"))
                settings.tips = Settings::Tips::Off;
            else
                return std::nullopt;
        } else if (word == QStringLiteral("tangent")) {
            // The line needs exactly a name and a key, the name may appear only once, and there
            // may be at most kMostKeys lines.
            if (words.size() != 3 || !isName(words[1]) || !isKeyText(words[2]) || settings.keys.contains(words[1]) ||
                settings.keys.size() >= kMostKeys)
                return std::nullopt;
            settings.keys.insert(words[1], words[2]);
        } else if (word == QStringLiteral("sett")) {
            // The same rules for tips: a valid name, no repeats, and at most kMostTipsSeen lines.
            if (words.size() != 2 || !isName(words[1]) || settings.tipsSeen.contains(words[1]) ||
                settings.tipsSeen.size() >= kMostTipsSeen)
                return std::nullopt;
            settings.tipsSeen << words[1];
        } else {
            return std::nullopt;
        }
    }
    return settings;
}

QString configFolder() { return QDir(configLocation()).filePath(kFolderName); }

Reading read()
{
    Reading reading;
    // The sentence begins with a space because it is appended to each message about a refused
    // folder or file.
    const QString defaults = QCoreApplication::translate("Settings", " Spelet använder standardinställningarna.");
    files::Folder folder = files::Folder::open(configLocation(), kFolderName, files::Rule{false, true});
    if (!folder.isOpen()) {
        // A folder that is simply not there yet holds the defaults.
        if (folder.refusal() != files::Refusal::Missing) {
            reading.told << saves::refusalText(folder) + defaults;
            reading.leftAlone = true;
        }
        return reading;
    }
    folder.removeStaleWorkingFiles();
    const QString path = QDir::toNativeSeparators(QDir(folder.path()).filePath(kFileName));
    // One byte more than fromBytes accepts is asked for, so a file longer than kLargest can be
    // told apart from one of exactly kLargest bytes.
    const files::Folder::Read file = folder.read(kFileName, kLargest + 1);
    switch (file.error) {
    case files::Folder::ReadError::None: break;
    // A missing file means the defaults, silently.
    case files::Folder::ReadError::Missing: return reading;
    case files::Folder::ReadError::NotOwn:
        reading.told << QCoreApplication::translate("Settings", "Inställningsfilen %1 ägs av en annan användare och läses inte.").arg(path) + defaults;
        reading.leftAlone = true;
        return reading;
    case files::Folder::ReadError::NotPlain:
        reading.told << QCoreApplication::translate("Settings", "Inställningsfilen %1 är ingen vanlig fil och läses inte.").arg(path) + defaults;
        reading.leftAlone = true;
        return reading;
    case files::Folder::ReadError::Unreadable:
        reading.told << QCoreApplication::translate("Settings", "Inställningsfilen %1 gick inte att läsa.").arg(path) + defaults;
        reading.leftAlone = true;
        return reading;
    }
    if (std::optional<Settings> settings = fromBytes(*file.bytes)) {
        reading.settings = *settings;
        return reading;
    }
    // Once the broken file is set aside, leftAlone stays false so a new file may be written; if
    // setting it aside fails, nothing may overwrite it this run.
    if (const std::optional<QString> aside = folder.setAside(kFileName, kSetAsideName)) {
        reading.told << QCoreApplication::translate("Settings", "Inställningsfilen %1 var trasig och har lagts undan som %2.").arg(path, *aside) + defaults;
    } else {
        reading.told << QCoreApplication::translate("Settings", "Inställningsfilen %1 var trasig och gick inte att lägga undan.").arg(path) + defaults;
        reading.leftAlone = true;
    }
    return reading;
}

QString write(const Settings& settings)
{
    const QString location = configLocation();
    // The configuration location itself may be missing on a new account.
    if (!location.isEmpty()) QDir().mkpath(location);
    const files::Folder folder = files::Folder::open(location, kFolderName, files::Rule{true, true});
    if (!folder.isOpen()) return saves::refusalText(folder) + QCoreApplication::translate("Settings", " Inställningarna sparades inte.");
    const QByteArray bytes = toBytes(settings);
    // An empty string means success; text too large to be read back by fromBytes is not written.
    if (bytes.size() <= kLargest && folder.write(kFileName, bytes)) return QString();
    return QCoreApplication::translate("Settings", "Inställningarna gick inte att spara i %1.")
        .arg(QDir::toNativeSeparators(QDir(folder.path()).filePath(kFileName)));
}

}  // namespace player_files::settings
