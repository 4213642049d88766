// A second copy of the game's file code, for the tests that run several at
// once: the tests start it as a program of its own, with the same user data
// location, and it does what a game does at its start or at its end.
//
//   files_driver open GAME_FOLDER            opens the player's data and the saves
//                                            folder, as a game starting up does
//   files_driver end FIRST_ID COUNT          ends COUNT games, identities from
//                                            FIRST_ID on: Topplista and Statistik
//
// It prints what went wrong, a line each, and exits 0 when nothing did.

#include "player_files/highscores.h"
#include "player_files/save_folder.h"
#include "player_files/statistics.h"
#include "rules/game.h"

#include <QDate>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "open") == 0) {
        const player_files::files::Folder data = player_files::saves::openPlayerData(false);
        const player_files::files::Folder saves =
            player_files::saves::openSavesFolder(false, QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "end") == 0) {
        const long long first = std::atoll(argv[2]);
        const int count = std::atoi(argv[3]);
        int failures = 0;
        for (int i = 0; i < count; ++i) {
            rules::Game game;
            game.gameId = first + i;
            game.gameYears = 1;
            game.playerName = QStringLiteral("Spelare %1").arg(game.gameId);
            game.money = static_cast<std::int32_t>(1000 + game.gameId % 5000);
            const auto entered = player_files::highscores::enterEndedGame(game, QDate(2026, 12, 13));
            const auto counted = player_files::statistics::count(
                player_files::statistics::summaryOf(game, player_files::statistics::GameSummary::Outcome::Ended));
            for (const QString& line : entered.told + counted.told) std::printf("%s\n", qPrintable(line));
            if (!entered.stored || !entered.markedEnded || !counted.stored) {
                std::printf("game %lld: stored %d, marked %d, counted %d\n", static_cast<long long>(game.gameId),
                            entered.stored, entered.markedEnded, counted.stored);
                ++failures;
            }
        }
        return failures == 0 ? 0 : 1;
    }
    std::fprintf(stderr, "usage: files_driver open GAME_FOLDER | end FIRST_ID COUNT\n");
    return 2;
}
