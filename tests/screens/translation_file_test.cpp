// The English translation (translations/drankbaronen_en.ts): every Swedish
// text the sources mark has an English one that fits where the Swedish
// goes, and the program carries exactly that translation.
#include "ui/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete"; empty when finished
    qint64 line = 0;
    int plural = -1;  // a text with a plural: which form (0 for one, 1 for more); -1 for none
};

struct TsFile {
    QString sourceLanguage;
    QString language;
    std::vector<Message> messages;
};

TsFile readTsFile()
{
    TsFile ts;
    QFile file(QStringLiteral(DRANKBARONEN_TS_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << DRANKBARONEN_TS_FILE;
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"TS") {
            ts.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = Message{context, {}, {}, {}, xml.lineNumber()};
            message.plural = xml.attributes().value(QLatin1String("numerus")) == u"yes" ? 0 : -1;
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.plural < 0) {
                message.translation = xml.readElementText();
                ts.messages.push_back(message);
                continue;
            }
            // Each plural form as a text of its own.
            while (xml.readNextStartElement()) {
                message.translation = xml.readElementText();
                ts.messages.push_back(message);
                ++message.plural;
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return ts;
}

// %1, %2, ... in order of appearance, sorted: what .arg() fills in.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) found << match.captured();
    found.sort();
    return found;
}

bool startsBlank(const QString& text) { return !text.isEmpty() && text.front().isSpace(); }
bool endsBlank(const QString& text) { return !text.isEmpty() && text.back().isSpace(); }

}  // namespace

TEST(Translations, EverySwedishTextHasItsEnglish)
{
    const TsFile ts = readTsFile();
    EXPECT_EQ(ts.sourceLanguage, QStringLiteral("sv"));
    EXPECT_TRUE(ts.language.startsWith(QStringLiteral("en"))) << ts.language.toStdString();
    ASSERT_FALSE(ts.messages.empty());
    for (const Message& m : ts.messages) {
        SCOPED_TRACE(QStringLiteral("line %1, %2: \"%3\"").arg(m.line).arg(m.context, m.source).toStdString());
        // Neither waiting for a translator nor left over from a text the
        // code no longer has.
        EXPECT_EQ(m.type, QString());
        EXPECT_FALSE(m.translation.trimmed().isEmpty());
        // Every number the code fills in has its place.
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source));
        // Texts the code joins to a number or a name keep the blank that
        // separates them, and gain none.
        EXPECT_EQ(startsBlank(m.translation), startsBlank(m.source));
        EXPECT_EQ(endsBlank(m.translation), endsBlank(m.source));
    }
}

TEST(Translations, TheProgramCarriesTheTranslation)
{
    const TsFile ts = readTsFile();
    ASSERT_FALSE(ts.messages.empty());
    ASSERT_TRUE(ui::installLanguage(QStringLiteral("en")));
    for (const Message& m : ts.messages) {
        SCOPED_TRACE(QStringLiteral("%1: \"%2\"").arg(m.context, m.source).toStdString());
        // A plural form as the game asks for it: for one, and for two.
        QString expected = m.translation;
        if (m.plural >= 0) expected.replace(QStringLiteral("%n"), QString::number(m.plural + 1));
        EXPECT_EQ(QCoreApplication::translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(), nullptr,
                                              m.plural >= 0 ? m.plural + 1 : -1),
                  expected);
    }
    // And Swedish takes it out again.
    ASSERT_TRUE(ui::installLanguage(QStringLiteral("sv")));
    for (const Message& m : ts.messages)
        EXPECT_EQ(QCoreApplication::translate(m.context.toUtf8().constData(), m.source.toUtf8().constData()),
                  m.source);
}
