#pragma once
// The recorded games of tests/data/replay (tools/replay): a test program
// that reads them defines DRANKBARONEN_REPLAY_DATA as their folder.

#include <QFile>
#include <QString>

#ifndef DRANKBARONEN_REPLAY_DATA
#error "DRANKBARONEN_REPLAY_DATA names the folder of the recorded games"
#endif

// A file of the folder as text; empty when it cannot be read.
inline QString replayText(const QString& name)
{
    QFile file(QStringLiteral(DRANKBARONEN_REPLAY_DATA "/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
