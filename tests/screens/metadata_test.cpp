// What the software centres show of the game (the AppStream metadata, built
// from data/*.metainfo.xml.in): what the validator does not check. The
// summary fits in both languages, the description names the windows as the
// game names them in each language, the content rating answers to the
// game's own texts, every screenshot is the picture it says in both
// languages, and the releases are the changelog's, this version first.
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QVersionNumber>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

namespace {

// One element of the metadata: its name, its language, its attributes, its
// text (the text of every element below it too) and where it sits.
struct Element {
    QString path;  // "component/description/ul/li"
    QString lang;  // "" for the untranslated text
    QXmlStreamAttributes attributes;
    QString text;
};

std::vector<Element> readElements(const QString& fileName)
{
    std::vector<Element> elements;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << fileName.toStdString();
        return elements;
    }
    QXmlStreamReader xml(&file);
    std::vector<std::size_t> open;
    QStringList names;
    QStringList langs;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            names << xml.name().toString();
            const QString lang = xml.attributes().hasAttribute(QStringLiteral("xml:lang"))
                                     ? xml.attributes().value(QStringLiteral("xml:lang")).toString()
                                     : (langs.isEmpty() ? QString() : langs.last());
            langs << lang;
            elements.push_back({names.join(u'/'), lang, xml.attributes(), QString()});
            open.push_back(elements.size() - 1);
        } else if (xml.isCharacters()) {
            for (std::size_t index : open) elements[index].text += xml.text();
        } else if (xml.isEndElement()) {
            names.removeLast();
            langs.removeLast();
            open.pop_back();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (Element& element : elements) element.text = element.text.simplified();
    return elements;
}

std::vector<Element> metadata()
{
    static const std::vector<Element> elements = readElements(QStringLiteral(DRANKBARONEN_METAINFO_FILE));
    return elements;
}

std::vector<Element> all(const QString& path, std::optional<QString> lang = std::nullopt)
{
    std::vector<Element> found;
    for (const Element& element : metadata())
        if (element.path == path && (!lang || element.lang == *lang)) found.push_back(element);
    return found;
}

// The game's own texts: every Swedish text it shows, with its English.
std::map<QString, QString> gameTexts()
{
    std::map<QString, QString> texts;
    QFile file(QStringLiteral(DRANKBARONEN_TS_FILE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        // A text with a plural keeps its forms as elements of their own.
        if (xml.name() == QLatin1String("translation"))
            texts[source] = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    return texts;
}

const QString kSwedish = QStringLiteral("sv");
const QString kEnglish;  // the untranslated text is English

TEST(Metadata, TheNameSummaryAndDeveloperInBothLanguages)
{
    for (const QString& lang : {kEnglish, kSwedish}) {
        SCOPED_TRACE(lang.toStdString());
        const auto summaries = all(QStringLiteral("component/summary"), lang);
        ASSERT_EQ(summaries.size(), 1u);
        // The software centres cut a longer one.
        EXPECT_LE(summaries[0].text.size(), 35) << summaries[0].text.toStdString();
        EXPECT_FALSE(summaries[0].text.endsWith(u'.'));
        EXPECT_EQ(all(QStringLiteral("component/developer_name"), lang).size(), 1u);
    }
    ASSERT_EQ(all(QStringLiteral("component/name")).size(), 1u);
    EXPECT_EQ(all(QStringLiteral("component/name"))[0].text, QStringLiteral("Drankbaronen"));
}

TEST(Metadata, TheDescriptionNamesWhatTheGameHasAsTheGameNamesIt)
{
    const auto texts = gameTexts();
    // The windows and buttons a new player should hear of, by their Swedish
    // captions; the English description names them as the English game does.
    const QStringList captions{QStringLiteral("Dagbok"), QStringLiteral("Topplista"), QStringLiteral("Statistik"),
                               QStringLiteral("Veckans spel"), QStringLiteral("Spelkod: ")};
    for (const QString& lang : {kEnglish, kSwedish}) {
        SCOPED_TRACE(lang.toStdString());
        QString description;
        for (const Element& paragraph : all(QStringLiteral("component/description/p"), lang))
            description += paragraph.text + u' ';
        for (const Element& item : all(QStringLiteral("component/description/ul/li"), lang))
            description += item.text + u' ';
        ASSERT_FALSE(description.isEmpty());
        for (const QString& caption : captions) {
            ASSERT_TRUE(texts.count(caption)) << "the game no longer shows " << caption.toStdString();
            const QString shown = (lang == kSwedish ? caption : texts.at(caption)).trimmed().remove(u':');
            EXPECT_TRUE(description.contains(shown, Qt::CaseInsensitive)) << shown.toStdString();
        }
        // Both languages, and the keyboard, are said.
        EXPECT_TRUE(description.contains(lang == kSwedish ? QStringLiteral("engelska") : QStringLiteral("English")));
        EXPECT_TRUE(description.contains(lang == kSwedish ? QStringLiteral("tangentbord") : QStringLiteral("keyboard")));
    }
    // Played with the keyboard as with the mouse.
    QStringList controls;
    for (const Element& control : all(QStringLiteral("component/supports/control"))) controls << control.text;
    controls.sort();
    EXPECT_EQ(controls, (QStringList{QStringLiteral("keyboard"), QStringLiteral("pointing")}));
}

// The content rating says what the game's texts show, no more and no less:
// each kind of content by the words that show it, and the least level it
// calls for when it is there.
TEST(Metadata, TheContentRatingAnswersToTheGamesTexts)
{
    struct Kind {
        const char* attribute;
        const char* words;  // a pattern over the Swedish texts
        const char* level;  // when the words are there
    };
    const Kind kinds[] = {
        {"drugs-alcohol", R"(\b(sprit|mäsk|bränn))", "moderate"},
        {"drugs-narcotics", R"(\b(knark|narkotika|hasch|kokain))", "moderate"},
        {"drugs-tobacco", R"(\b(cigarett|tobak|snus))", "moderate"},
        {"violence-realistic", R"(\b(kniv|huggen|skjut|döds\b))", "moderate"},
        {"violence-bloodshed", R"(\b(blod|blöd))", "moderate"},
        {"money-gambling", R"(\b(satsa|dubbel chansen|vadslag))", "moderate"},
        {"language-profanity", R"(\b(fan|jävl|helvete|skit))", "mild"},
        {"sex-nudity", R"(\b(naken|nakna))", "mild"},
    };
    const QStringList levels{QStringLiteral("none"), QStringLiteral("mild"), QStringLiteral("moderate"),
                             QStringLiteral("intense")};
    const auto ratings = all(QStringLiteral("component/content_rating"));
    ASSERT_EQ(ratings.size(), 1u);
    EXPECT_EQ(ratings[0].attributes.value(QStringLiteral("type")), QStringLiteral("oars-1.1"));
    std::map<QString, QString> rated;
    for (const Element& attribute : all(QStringLiteral("component/content_rating/content_attribute")))
        rated[attribute.attributes.value(QStringLiteral("id")).toString()] = attribute.text;

    QString shown;
    for (const auto& [swedish, english] : gameTexts()) shown += swedish + u'\n';
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.attribute);
        const QRegularExpression words(QString::fromUtf8(kind.words),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::UseUnicodePropertiesOption);
        const QRegularExpressionMatch there = words.match(shown);
        const QString attribute = QString::fromLatin1(kind.attribute);
        const qsizetype level = levels.indexOf(rated.count(attribute) ? rated[attribute] : QStringLiteral("none"));
        if (there.hasMatch())
            EXPECT_GE(level, levels.indexOf(QString::fromLatin1(kind.level)))
                << "the game shows \"" << there.captured().toStdString() << "\"";
        else
            EXPECT_EQ(level, 0) << "rated, but nothing in the game shows it";
    }
}

TEST(Metadata, EveryScreenshotIsItsPictureWithACaptionInBothLanguages)
{
    const QString homepage = QStringLiteral(DRANKBARONEN_HOMEPAGE);
    const QString folder = QStringLiteral(DRANKBARONEN_SCREENSHOT_DIR);
    const auto images = all(QStringLiteral("component/screenshots/screenshot/image"));
    const auto captions = all(QStringLiteral("component/screenshots/screenshot/caption"));
    const auto screenshots = all(QStringLiteral("component/screenshots/screenshot"));
    ASSERT_GE(screenshots.size(), 5u);
    ASSERT_EQ(images.size(), screenshots.size());
    ASSERT_EQ(captions.size(), 2 * screenshots.size());
    int defaults = 0;
    for (const Element& screenshot : screenshots)
        defaults += screenshot.attributes.value(QStringLiteral("type")) == QLatin1String("default");
    EXPECT_EQ(defaults, 1);
    QStringList seen;
    for (const Element& image : images) {
        SCOPED_TRACE(image.text.toStdString());
        ASSERT_TRUE(image.text.startsWith(homepage + QStringLiteral("screenshots/")));
        const QString file = image.text.mid(homepage.size() + QStringLiteral("screenshots/").size());
        EXPECT_FALSE(seen.contains(file));
        seen << file;
        const QImage picture(folder + u'/' + file);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(image.attributes.value(QStringLiteral("width")).toInt(), picture.width());
        EXPECT_EQ(image.attributes.value(QStringLiteral("height")).toInt(), picture.height());
    }
    std::map<QString, int> byLanguage;
    for (const Element& caption : captions) {
        ++byLanguage[caption.lang];
        EXPECT_FALSE(caption.text.isEmpty());
        EXPECT_LE(caption.text.size(), 100) << caption.text.toStdString();
        EXPECT_FALSE(caption.text.endsWith(u'.')) << caption.text.toStdString();
    }
    EXPECT_EQ(byLanguage[kEnglish], int(screenshots.size()));
    EXPECT_EQ(byLanguage[kSwedish], int(screenshots.size()));
}

TEST(Metadata, TheReleasesAreTheChangelogsThisVersionFirst)
{
    // The changelog's entries, newest first, each with its items.
    struct Entry {
        QString version;
        QStringList items;
    };
    std::vector<Entry> changelog;
    QFile file(QStringLiteral(DRANKBARONEN_CHANGELOG));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QRegularExpression header(QStringLiteral(R"(^drankbaronen \(([^)]+)\) )"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (const auto match = header.match(line); match.hasMatch())
            changelog.push_back({match.captured(1), {}});
        else if (line.startsWith(QStringLiteral("  * ")) && !changelog.empty())
            changelog.back().items << line.mid(4);
        else if (line.startsWith(QStringLiteral("    ")) && !changelog.empty() && !changelog.back().items.isEmpty())
            changelog.back().items.last() += u' ' + line.trimmed();
    }
    ASSERT_FALSE(changelog.empty());
    EXPECT_EQ(changelog[0].version, QStringLiteral(DRANKBARONEN_VERSION));

    const auto releases = all(QStringLiteral("component/releases/release"));
    const auto items = all(QStringLiteral("component/releases/release/description/ul/li"));
    ASSERT_EQ(releases.size(), changelog.size());
    std::size_t item = 0;
    for (std::size_t i = 0; i < releases.size(); ++i) {
        SCOPED_TRACE(changelog[i].version.toStdString());
        EXPECT_EQ(releases[i].attributes.value(QStringLiteral("version")), changelog[i].version);
        EXPECT_FALSE(changelog[i].items.isEmpty());
        if (i > 0) {
            EXPECT_GT(QVersionNumber::fromString(changelog[i - 1].version),
                      QVersionNumber::fromString(changelog[i].version));
            EXPECT_GE(releases[i - 1].attributes.value(QStringLiteral("date")),
                      releases[i].attributes.value(QStringLiteral("date")));
        }
        for (const QString& text : changelog[i].items) {
            ASSERT_LT(item, items.size());
            EXPECT_EQ(items[item].text, text.simplified());
            EXPECT_TRUE(releases[i].text.contains(items[item].text));  // in its own release
            ++item;
        }
    }
    EXPECT_EQ(item, items.size());
}

}  // namespace
