#pragma once
// A scratch user data location and game folder for each test of the
// player's files, and the log's lines while it runs.

#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>

// The log's lines while a test runs.
inline QStringList& logLines()
{
    static QStringList lines;
    return lines;
}
inline void keepLogLine(QtMsgType, const QMessageLogContext&, const QString& text) { logLines() << text; }

// A scratch user data location and game folder for each test.
class PlayerFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch_.isValid());
        ASSERT_TRUE(QDir(scratch_.path()).mkpath(QStringLiteral("game")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(scratch_.filePath(QStringLiteral("data"))));
        ASSERT_TRUE(QDir::setCurrent(scratch_.filePath(QStringLiteral("game"))));
        logLines().clear();
        previousHandler_ = qInstallMessageHandler(keepLogLine);
    }
    void TearDown() override
    {
        qInstallMessageHandler(previousHandler_);
        QDir::setCurrent(QDir::tempPath());
    }

public:
    QString scratch() const { return scratch_.path(); }
    QString dataLocation() const { return scratch_.filePath(QStringLiteral("data")); }
    QString dataFolder() const { return dataLocation() + QStringLiteral("/drankbaronen"); }
    QString savesFolder() const { return dataFolder() + QStringLiteral("/sparade spel"); }
    QString listFile() const { return dataFolder() + QStringLiteral("/topplista"); }
    QString gameSaves() const { return scratch_.filePath(QStringLiteral("game/sparade spel")); }

private:
    QTemporaryDir scratch_;
    QtMessageHandler previousHandler_ = nullptr;
};

