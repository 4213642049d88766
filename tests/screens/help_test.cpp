// The help says what the game does: its numbers are read off the game's own
// screens and rolls here, and the help must say the same.
#include "support/controls.h"
#include "support/harness.h"

#include "rules/game.h"
#include "rules/recipe.h"
#include "ui/help_window.h"

#include <QApplication>
#include <QRegularExpression>

using namespace screen;

namespace {

// The whole help as the window shows it.
QString helpShown()
{
    QStringList texts;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("Help"))
            for (QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
    return texts.join(u'\n');
}

QString firstNumber(const QString& text)
{
    const QRegularExpressionMatch found = QRegularExpression(QStringLiteral("\\d+")).match(text);
    return found.hasMatch() ? found.captured() : QString();
}

}  // namespace

class HelpWindow : public GameTest {};

TEST_F(HelpWindow, SaysWhatTheShopsTheMashRoomAndTheStillsSay)
{
    startNewGame();
    click(kGameScreen, kGameHelp);
    ASSERT_TRUE(form(kHelp)->isVisible());
    EXPECT_EQ(form(kHelp)->windowTitle(), QStringLiteral("Så spelar du"));
    const QString help = helpShown();

    // The supply shop's prices.
    click(kGameScreen, kSupplyShop);
    struct Price {
        const char* label;
        const char* says;  // %1: the price on the shop's label
    };
    for (const Price& price : {Price{"Label16", "socker för %1 kr per hg"}, Price{"Label17", "jäst för %1 kr per paket"},
                               Price{"Label18", "kål för %1 kr per kg"}}) {
        const QString said = QString::fromUtf8(price.says).arg(firstNumber(caption(kGameScreen, price.label)));
        EXPECT_TRUE(help.contains(said)) << said.toStdString();
    }

    // The stills as the shop shows them: output, uses and price.
    click(kGameScreen, kStillShop);
    for (int model = 0; model < 4; ++model) {
        const QString line = QStringLiteral("blir %1 liter sprit med \\d+ kg kål; håller %2 bränningar; kostar %3 kr")
                                 .arg(firstNumber(caption(kGameScreen, "Label13")), firstNumber(caption(kGameScreen, "Label14")),
                                      firstNumber(caption(kGameScreen, "Label15")));
        EXPECT_TRUE(help.contains(QRegularExpression(line))) << line.toStdString();
        click(kGameScreen, kNextStill);
    }

    // One batch: what the mash room makes of it, and how long it ferments.
    currentGame().sugar = rules::recipe::kSugarPerBatch;
    currentGame().yeast = rules::recipe::kYeastPerBatch;
    click(kGameScreen, kMashRoom);
    const QString liters = firstNumber(caption(kGameScreen, kPanelInfo));
    click(kGameScreen, kStartFermentation);
    const QString days = items(kGameScreen, kBatchDays).value(0);
    const QString batch = QStringLiteral("%1 hg socker och %2 paket jäst %3 liter mäsk. Mäsken jäser i %4 dagar")
                              .arg(rules::recipe::kSugarPerBatch)
                              .arg(rules::recipe::kYeastPerBatch)
                              .arg(liters, days);
    EXPECT_TRUE(help.contains(batch)) << batch.toStdString();
}

TEST_F(HelpWindow, GivesTheDoubleChanceTheShareTheGameReallyWins)
{
    startNewGame();
    click(kGameScreen, kSales);
    // Every draw on a fine even grid, one bet each.
    constexpr int kBets = 1000;
    int won = 0;
    for (int i = 0; i < kBets; ++i) {
        currentGame().liquor = 1;
        draws({i / double(kBets)});
        click(kGameScreen, kDoubleChance);
        if (currentGame().liquor == 2) ++won;
    }
    const QString share = QString::number(won * 100 / kBets) + QStringLiteral(" %");
    click(kGameScreen, kGameHelp);
    EXPECT_TRUE(helpShown().contains(QStringLiteral("dubbelt så mycket (") + share + u')'))
        << share.toStdString();
}

TEST_F(HelpWindow, NamesTheKeysTheButtonsAnnounce)
{
    startNewGame();
    click(kGameScreen, kGameHelp);
    const QString help = helpShown();
    // Each panel button's tooltip ends with its key in brackets; the help
    // lists the same key with the button's caption.
    for (const char* button : {"Command5", "Command6", "Command7", "Command8", "Command9", "Command21"}) {
        auto* panel = control<QPushButton>(kGameScreen, button);
        const QRegularExpressionMatch key =
            QRegularExpression(QStringLiteral("\\(([^)]+)\\)$")).match(panel->toolTip());
        ASSERT_TRUE(key.hasMatch()) << button;
        const QString said = key.captured(1) + QStringLiteral(": ") + panel->text();
        EXPECT_TRUE(help.contains(said)) << said.toStdString();
    }
    const QRegularExpressionMatch nextDay = QRegularExpression(QStringLiteral("\\(([^)]+)\\)$"))
                                                .match(control<QPushButton>(kGameScreen, kNextDay)->toolTip());
    ASSERT_TRUE(nextDay.hasMatch());
    EXPECT_TRUE(help.contains(nextDay.captured(1) + QStringLiteral(": nästa dag")));
}
