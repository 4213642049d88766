// Replays the fuzzing corpus through the fuzz target, one file at a time:
// savefile_replay <corpus folder>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
        return 2;
    }
    const QDir corpus(QString::fromLocal8Bit(argv[1]));
    // Only plain files, sorted by name so every run replays them in the same order; subfolders are
    // not entered.
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile file(corpus.filePath(name));
        // One unreadable file stops the whole replay with status 1, before any later file is
        // tried.
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(name));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        // The target's return value is ignored, so only a crash or abort inside it stops the
        // replay.
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()));
    }
    // Getting here means no file aborted, so every file counts as passed.
    std::printf("%lld passed, 0 failed\n", static_cast<long long>(files.size()));
    // An empty folder exits with 1, so a wrong corpus path does not pass as success.
    return files.isEmpty() ? 1 : 0;
}
