/*
 * Turns the argument list into a CommandLine value without starting the game. The order of checks
 * sets precedence. --lang is read first. Then --help, then --version, then --visa, which runs only
 * when parsing succeeded. After that comes a single error, in this order: unknown option, missing
 * value, stray argument, unknown language. Finally --kod is read. Only the first problem found is
 * reported.
 */
#include "ui/command_line.h"

#include "build_info.h"
#include "player_files/runs.h"
#include "rules/game_code.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace ui {
namespace {

QString helpText()
{
    return QCoreApplication::translate("CommandLine",
                                       "Användning: drankbaronen [flaggor]\n"
                "Drankbaronen: bränn, sälj och bli rik. Ett handelsspel för en spelare.\n"
                "\n"
                "Flaggor:\n"
                "  -h, --help        Visar den här hjälpen och avslutar.\n"
                "  -v, --version     Visar versionen och avslutar.\n"
                "  --lang <sv|en>    Spelets språk: sv (svenska) eller en (engelska).\n"
                "  --kod <spelkod>   Börjar spelet med koden ifylld: välj person och tryck Klar.\n"
                "  --visa <fil>      Prövar ett spelbevis (.drankbaron): spelar det igen och säger om det stämmer.\n"
                "\n"
                "Spelet styrs med musen eller helt med tangentbordet (F1 i spelet visar tangenterna).\n"
                "Mer i manualsidan: man 6 drankbaronen\n");
}

// One letter gets one dash and longer names get two: "h" becomes "-h" and "platform" becomes
// "--platform".
QString withDashes(const QString& name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

// Builds the error text: "drankbaronen: " and the problem on one line, then a line pointing to
// --help.
QString refusal(const QString& what)
{
    return QStringLiteral("drankbaronen: ") + what + u'\n' +
           QCoreApplication::translate("CommandLine", "Skriv drankbaronen --help för att se flaggorna.") + u'\n';
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Single-dash words are long options, as the toolkit's own (-platform).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption language(QStringLiteral("lang"), QString(), QStringLiteral("sv|en"));
    const QCommandLineOption code(QStringLiteral("kod"), QString(), QStringLiteral("spelkod"));
    const QCommandLineOption show(QStringLiteral("visa"), QString(), QStringLiteral("fil"));
    parser.addOptions({help, version, language, code, show});

    CommandLine result;
    // The parser treats the first entry as the program's name, so an empty list is given one.
    // Otherwise no name would be there for it to skip.
    const bool parsed = parser.parse(arguments.isEmpty() ? QStringList{QStringLiteral("drankbaronen")} : arguments);
    // A good --lang is kept also for the answers, which come in its language.
    const QString chosen = parser.isSet(language) ? parser.value(language) : QString();
    // Only the exact strings "sv" and "en" count; "SV" or "svenska" is unknown.
    const bool known = chosen == QStringLiteral("sv") || chosen == QStringLiteral("en");
    if (known) result.language = chosen;
    // Help and version are answered before any error check, so they win even with bad options.
    // When both are given, help is answered.
    if (parser.isSet(help)) {
        result.answer = helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.answer = QStringLiteral("drankbaronen " DRANKBARONEN_VERSION "\n");
        return result;
    }
    if (parsed && parser.isSet(show)) {
        // Verified headless, on the rules alone: no window is needed.
        const player_files::runs::Shown shown = player_files::runs::verifyFile(parser.value(show));
        // The verifier's lines are joined with newlines, and a final newline is added for the
        // terminal.
        result.answer = shown.lines.join(u'\n') + u'\n';
        result.exitCode = shown.exitCode;
        return result;
    }
    if (!parser.unknownOptionNames().isEmpty()) {
        result.error = refusal(QCoreApplication::translate("CommandLine", "okänd flagga: %1").arg(withDashes(parser.unknownOptionNames().first())));
    } else if (!parsed) {
        // An option with a value, given without it.
        const QString last = arguments.isEmpty() ? QString() : arguments.last();
        result.error = last == QStringLiteral("--kod") || last == QStringLiteral("-kod")
                           ? refusal(QCoreApplication::translate("CommandLine", "--kod behöver en spelkod"))
                       : last == QStringLiteral("--visa") || last == QStringLiteral("-visa")
                           ? refusal(QCoreApplication::translate("CommandLine", "--visa behöver en fil"))
                           : refusal(QCoreApplication::translate("CommandLine", "--lang behöver ett värde: sv eller en"));
    } else if (!parser.positionalArguments().isEmpty()) {
        // Only the first stray argument is named.
        result.error = refusal(QCoreApplication::translate("CommandLine", "okänt argument: %1").arg(parser.positionalArguments().first()));
    } else if (parser.isSet(language) && !known) {
        result.error = refusal(QCoreApplication::translate("CommandLine", "okänt språk: %1 (sv eller en)").arg(chosen));
    } else if (parser.isSet(code)) {
        // A playable code is stored in the game's own written form, as codeText gives it, not as
        // typed.
        const rules::CodeReading reading = rules::readCode(parser.value(code));
        if (reading.problem == rules::CodeProblem::None)
            result.code = rules::codeText(*reading.code);
        else {
            // Shown by its beginning: a long one is no code anyway.
            const QString given = parser.value(code);
            // A given code of up to 24 characters is shown whole. A 30-character one shows its
            // first 20 and an ellipsis. badCode always keeps at most 20 characters.
            const QString shown = given.size() > 24 ? given.left(20) + QStringLiteral("…") : given;
            result.badCode = given.left(20);
            result.codeProblem = QCoreApplication::translate("CommandLine", "spelkoden %1: %2").arg(shown, rules::codeProblemText(reading));
        }
    }
    return result;
}

}  // namespace ui
