// The player's settings file: kept whole and read back by the next start,
// and a file that cannot be trusted refused with the defaults in its place.
#include "player_files/files_fixture.h"

#include "player_files/progress.h"
#include "player_files/settings.h"
#include "player_files/statistics.h"

#include <QDir>
#include <functional>

using namespace test_files;
namespace settings = player_files::settings;

namespace {

class SettingsFile : public PlayerFiles {
protected:
    void SetUp() override
    {
        PlayerFiles::SetUp();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch() + QStringLiteral("/config")));
    }

public:
    QString folder() const { return scratch() + QStringLiteral("/config/drankbaronen"); }
    QString file() const { return folder() + QStringLiteral("/inställningar"); }
};

// Size, language, two keys, tips and tips seen all differ from the defaults, so a write and read
// that lost any one of them would fail the comparison.
settings::Settings changed()
{
    settings::Settings chosen;
    chosen.size = 150;
    chosen.language = QStringLiteral("en");
    chosen.keys.insert(QStringLiteral("nasta-dag"), QStringLiteral("Ctrl+M"));
    chosen.keys.insert(QStringLiteral("hjalp"), QStringLiteral("Shift+F1"));
    chosen.tips = settings::Settings::Tips::Off;
    chosen.tipsSeen = {QStringLiteral("brannare"), QStringLiteral("affar")};
    return chosen;
}

}  // namespace

TEST_F(SettingsFile, WhatIsWrittenIsReadBackAsThePlayersOwn)
{
    // No file yet: the defaults, and nothing to tell.
    const settings::Reading first = settings::read();
    EXPECT_EQ(first.settings, settings::Settings());
    EXPECT_TRUE(first.told.isEmpty());

    // write returns an empty string on success and a text for the player on failure; the last test
    // below relies on the failure text.
    ASSERT_EQ(settings::write(changed()), QString());
    // The folder is made 0700 and the file 0600.
    EXPECT_EQ(modeOf(folder()), 0700u);
    EXPECT_EQ(modeOf(file()), 0600u);
    const settings::Reading again = settings::read();
    EXPECT_EQ(again.settings, changed());
    EXPECT_TRUE(again.told.isEmpty());
    EXPECT_FALSE(again.leftAlone);
    // Written whole over the old file: nothing else is left in the folder.
    ASSERT_EQ(settings::write(settings::Settings()), QString());
    EXPECT_EQ(settings::read().settings, settings::Settings());
    // Writing over the old file leaves no second file, temporary or kept, beside it.
    EXPECT_EQ(entriesOf(folder()), QStringList{QStringLiteral("inställningar")});
}

// Bytes that are no settings are set aside, told, and the defaults used.
TEST_F(SettingsFile, BrokenFilesAreSetAsideForTheDefaults)
{
    const QByteArray header = QByteArrayLiteral("Drankbaronen inst\xc3\xa4llningar 1\n");
    const std::pair<const char*, QByteArray> cases[] = {
        {"garbage", QByteArrayLiteral("\x01\x02 hello\n")},
        {"empty", QByteArray()},
        {"a later version", QByteArrayLiteral("Drankbaronen inst\xc3\xa4llningar 2\nstorlek 150\n")},
        {"too large", header + QByteArray(settings::kLargest, '#')},
        {"a size not offered", header + "storlek 130\n"},
        {"a size twice", header + "storlek 150\nstorlek 200\n"},
        {"a size with a sign", header + "storlek +150\n"},
        {"an unknown language", header + "spr\xc3\xa5k de\n"},
        {"an unknown word", header + "f\xc3\xa4rg gr\xc3\xb6n\n"},
        {"a key with no key", header + "tangent nasta-dag\n"},
        {"a key twice", header + "tangent hjalp F9\ntangent hjalp F10\n"},
        {"a key of control bytes", header + "tangent hjalp Ctrl+\x07\n"},
        {"a command's name in capitals", header + "tangent HJALP F9\n"},
        {"not UTF-8", header + "sett \xff\xfe\n"},
        {"carriage returns", QByteArrayLiteral("Drankbaronen inst\xc3\xa4llningar 1\r\nstorlek 150\r\n")},
    };
    // The folder is made anew for each case, with mode 0700, so that only the file's bytes are at
    // fault. The file is then renamed to inställningar.trasig with its bytes unchanged, the player
    // is told of it once, and the defaults are used.
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        QDir(folder()).removeRecursively();
        putFile(file(), bytes);
        ASSERT_TRUE(setMode(folder(), 0700));
        const settings::Reading reading = settings::read();
        EXPECT_EQ(reading.settings, settings::Settings());
        ASSERT_EQ(reading.told.size(), 1);
        EXPECT_TRUE(reading.told.first().contains(QStringLiteral("inställningar.trasig"))) << reading.told.first().toStdString();
        EXPECT_FALSE(reading.leftAlone);
        EXPECT_EQ(fileBytes(folder() + QStringLiteral("/inställningar.trasig")), bytes);
        EXPECT_EQ(entriesOf(folder()), QStringList{QStringLiteral("inställningar.trasig")});
    }
}

// What is not a regular file of the player's is told and left as it is,
// and the defaults used.
TEST_F(SettingsFile, WhatIsNoPlainFileIsLeftAsItIs)
{
    // A folder, a pipe and a link, even one to a good settings file, are each told and left in
    // place, not renamed.
    const std::pair<const char*, std::function<void(SettingsFile&)>> cases[] = {
        {"a folder", [](SettingsFile& t) { QDir().mkpath(t.file()); }},
        {"a pipe", [](SettingsFile& t) { ::mkfifo(QFile::encodeName(t.file()).constData(), 0600); }},
        {"a link to the player's file",
         [](SettingsFile& t) {
             putFile(t.scratch() + QStringLiteral("/elsewhere"), settings::toBytes(changed()));
             QFile::link(t.scratch() + QStringLiteral("/elsewhere"), t.file());
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder()));
        ASSERT_TRUE(setMode(folder(), 0700));
        make(*this);
        const settings::Reading reading = settings::read();
        EXPECT_EQ(reading.settings, settings::Settings());
        ASSERT_EQ(reading.told.size(), 1);
        EXPECT_TRUE(reading.told.first().contains(QStringLiteral("standardinställningarna")));
        EXPECT_TRUE(reading.leftAlone);
        EXPECT_EQ(entriesOf(folder()), QStringList{QStringLiteral("inställningar")});
    }
}

TEST_F(SettingsFile, AFileOfAnotherUsersIsNeverRead)
{
    // Only root can give the file to another user. The file is not read, the player is told, and
    // its bytes are kept as they were.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give a file to another user (uid 65534)";
    ASSERT_EQ(settings::write(changed()), QString());
    ASSERT_TRUE(giveTo(file(), kOtherUser));
    const settings::Reading reading = settings::read();
    EXPECT_EQ(reading.settings, settings::Settings());
    ASSERT_EQ(reading.told.size(), 1);
    EXPECT_TRUE(reading.told.first().contains(QStringLiteral("annan användare")));
    EXPECT_TRUE(reading.leftAlone);
    EXPECT_EQ(fileBytes(file()), settings::toBytes(changed()));
}

TEST_F(SettingsFile, AFolderOthersMayWriteInIsToldAndNotUsed)
{
    // A folder owned by another user is named in what the player is told, and writing into it
    // fails as well.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give a folder to another user (uid 65534)";
    ASSERT_EQ(settings::write(changed()), QString());
    ASSERT_TRUE(giveTo(folder(), kOtherUser));
    const settings::Reading reading = settings::read();
    EXPECT_EQ(reading.settings, settings::Settings());
    ASSERT_EQ(reading.told.size(), 1);
    EXPECT_TRUE(reading.told.first().contains(QDir::toNativeSeparators(folder())));
    EXPECT_FALSE(settings::write(settings::Settings()).isEmpty());
}

// A player is new until a game has been begun, reached or counted.
TEST_F(SettingsFile, ANewPlayerIsOneWithNothingPlayed)
{
    // An empty "spelade koder" still counts as nothing played. One line in any of the three files
    // counts as played, and each file is removed again so that only one exists at a time.
    EXPECT_TRUE(player_files::progress::nothingPlayed());
    ASSERT_TRUE(QDir().mkpath(dataFolder()));
    ASSERT_TRUE(setMode(dataFolder(), 0700));
    putFile(dataFolder() + QStringLiteral("/spelade koder"), QByteArray());
    EXPECT_TRUE(player_files::progress::nothingPlayed());
    for (const QString& name : {QStringLiteral("spelade koder"), QStringLiteral("längst spelat"), QStringLiteral("statistik")}) {
        SCOPED_TRACE(name.toStdString());
        putFile(dataFolder() + u'/' + name, QByteArrayLiteral("x\n"));
        EXPECT_FALSE(player_files::progress::nothingPlayed());
        QFile::remove(dataFolder() + u'/' + name);
    }
}
