// An installed game keeps its pictures in a read-only data folder apart from
// the program: the one move into the game folder goes there instead of to
// the parent of bin/, whichever screen makes it, and the pictures resolve
// there.
#include "support/controls.h"
#include "support/harness.h"

#include "ui/kit/services.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace screen;

namespace {

class InstalledGame : public GameTest {
protected:
    // A data folder far from bin/, holding the built portraits, set as the
    // game folder before the program starts.
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_TRUE(data_.isValid());
        const QDir built(QStringLiteral(DRANKBARONEN_GAME_DIR "/logos"));
        for (const QString& folder : built.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            ASSERT_TRUE(QDir(data_.path()).mkpath(QStringLiteral("logos/") + folder));
            for (const QString& file : QDir(built.filePath(folder)).entryList(QDir::Files))
                ASSERT_TRUE(QFile::copy(built.filePath(folder + u'/' + file),
                                        data_.filePath(QStringLiteral("logos/") + folder + u'/' + file)));
        }
        services::setGameFolder(data_.path());
    }

    void expectInDataFolder() const
    {
        EXPECT_TRUE(services::gameFolderEntered());
        EXPECT_EQ(QDir::current().canonicalPath(), QDir(data_.path()).canonicalPath());
    }

private:
    QTemporaryDir data_;
};

}  // namespace

TEST_F(InstalledGame, NyttSpelEntersTheDataFolderAndShowsItsPortrait)
{
    start();
    click(kMainMenu, kMenuNewGame);
    ASSERT_TRUE(form(kIdentityScreen)->isVisible());
    expectInDataFolder();
    auto* portrait = control<QLabel>(kIdentityScreen, kIdentityPortrait);
    ASSERT_NE(portrait, nullptr);
    EXPECT_TRUE(portrait->property("picturePath").toString().startsWith(QStringLiteral("logos\\")));
    EXPECT_FALSE(portrait->pixmap().isNull());
}

TEST_F(InstalledGame, LaddaSpelFirstEntersTheDataFolder)
{
    start();
    click(kMainMenu, kMenuLoad);
    ASSERT_TRUE(form(kLoadDialog)->isVisible());
    expectInDataFolder();
}
