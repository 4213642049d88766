// The command line: --help and --version answer (and the game does not
// start), --lang is kept for the game, anything else is refused with a word
// on the terminal. The toolkit's own options only count as ours before the
// application object has taken them out.
#include "build_info.h"
#include "ui/command_line.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    QStringList arguments;  // after the program's name
    const char* answerHas;  // a piece of the answer; nullptr: no answer
    const char* errorHas;   // a piece of the error; nullptr: no error
    const char* language;
};

}  // namespace

TEST(CommandLine, AnswersRefusesOrKeepsTheLanguage)
{
    const Case cases[] = {
        {{}, nullptr, nullptr, ""},
        {{"--version"}, "drankbaronen " DRANKBARONEN_VERSION "\n", nullptr, ""},
        {{"-v"}, "drankbaronen " DRANKBARONEN_VERSION "\n", nullptr, ""},
        {{"--help"}, "--lang <sv|en>", nullptr, ""},
        {{"-h"}, "--version", nullptr, ""},
        {{"--lang", "en", "--help"}, "--lang <sv|en>", nullptr, "en"},
        {{"--help", "--lang=sv"}, "--lang <sv|en>", nullptr, "sv"},
        // Answered even with the toolkit's options still in the list.
        {{"-platform", "offscreen", "--help"}, "Användning: drankbaronen", nullptr, ""},
        {{"-reverse", "--version"}, "drankbaronen " DRANKBARONEN_VERSION, nullptr, ""},
        {{"--lang", "en"}, nullptr, nullptr, "en"},
        {{"--lang=sv"}, nullptr, nullptr, "sv"},
        {{"-lang", "en"}, nullptr, nullptr, "en"},
        {{"--lang", "de"}, nullptr, "okänt språk: de", ""},
        {{"--lang", "EN"}, nullptr, "okänt språk: EN", ""},
        {{"--lang"}, nullptr, "--lang behöver ett värde", ""},
        {{"--bogus"}, nullptr, "okänd flagga: --bogus", ""},
        {{"-x"}, nullptr, "okänd flagga: -x", ""},
        {{"sparat.spel"}, nullptr, "okänt argument: sparat.spel", ""},
        {{"--visa"}, nullptr, "--visa behöver en fil", ""},
        {{"--visa", "/finns/inte.drankbaron"}, "gick inte att läsa som ett spelbevis", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ui::CommandLine read = ui::readCommandLine(QStringList{QStringLiteral("drankbaronen")} + c.arguments);
        if (c.answerHas)
            EXPECT_TRUE(read.answer.contains(QString::fromUtf8(c.answerHas))) << read.answer.toStdString();
        else
            EXPECT_TRUE(read.answer.isEmpty()) << read.answer.toStdString();
        if (c.errorHas)
            EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.errorHas))) << read.error.toStdString();
        else
            EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        EXPECT_EQ(read.language, QString::fromUtf8(c.language));
    }
}
