#include "ui/kit/pictures.h"

#include "ui/kit/decoded_pictures.h"
#include "ui/kit/units.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <cstdint>
#include <cstring>
#if defined(__ELF__)
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ui {

namespace {

// The decoder a picture file's name calls for ("jpg" is JPEG).
QByteArray formatOf(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    return suffix == QLatin1String("jpg") ? QByteArray("jpeg") : suffix.toLatin1();
}

// Reads a picture with the decoder its name calls for: asking every image
// plugin whether it knows the file would load them all. Only a file that is
// not what its name says is then read by its content.
QImage readPicture(const QString& file)
{
    QImageReader reader(file, formatOf(file));
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) image = QImageReader(file).read();
    return image;
}

}  // namespace


namespace {

QHash<qint64, FlatRows>& flatRows()
{
    static QHash<qint64, FlatRows> rows;
    return rows;
}

// Maps bytes compiled into the program from the program's file, in a
// mapping of their own. Touching them where the program is mapped would
// bring in whole stretches of the file around them (the neighbouring
// pictures among them); in their own mapping, only their own pages come in,
// when they are first drawn, and many pages at a time: no copy, and none of
// the page-by-page faults of memory read into.
struct CompiledIn {
    const unsigned char* bytes = nullptr;
    void* mapping = nullptr;
    std::size_t length = 0;
};

CompiledIn mapCompiledIn(const unsigned char* bytes, qint64 size)
{
#if defined(__ELF__)
    struct Search {
        quintptr address;
        QByteArray file;
        qint64 offset = -1;
    } search{reinterpret_cast<quintptr>(bytes), {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) -> int {
            auto* wanted = static_cast<Search*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const auto& segment = info->dlpi_phdr[i];
                const quintptr start = info->dlpi_addr + segment.p_vaddr;
                if (segment.p_type != PT_LOAD || wanted->address < start ||
                    wanted->address >= start + segment.p_filesz)
                    continue;
                wanted->file = info->dlpi_name && *info->dlpi_name ? QByteArray(info->dlpi_name)
                                                                    : QByteArray("/proc/self/exe");
                wanted->offset = qint64(wanted->address - start + segment.p_offset);
                return 1;
            }
            return 0;
        },
        &search);
    if (search.offset >= 0) {
        const int file = ::open(search.file.constData(), O_RDONLY | O_CLOEXEC);
        if (file >= 0) {
            const qint64 page = ::sysconf(_SC_PAGESIZE);
            const qint64 first = search.offset / page * page;
            const std::size_t length = std::size_t(search.offset - first + size);
            // Never past the end of the file: reading there would end the program.
            struct stat status {};
            void* mapping = ::fstat(file, &status) == 0 && status.st_size >= search.offset + size
                                ? ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, file, first)
                                : MAP_FAILED;
            ::close(file);
            if (mapping != MAP_FAILED)
                return {static_cast<const unsigned char*>(mapping) + (search.offset - first), mapping, length};
        }
    }
#endif
    return {bytes, nullptr, 0};
}

void unmapCompiledIn(void* compiledIn)
{
    auto* mapped = static_cast<CompiledIn*>(compiledIn);
    if (mapped->mapping) ::munmap(mapped->mapping, mapped->length);
    delete mapped;
}

// One of the program's own pictures, from its decoded copy when there is
// one: no decoder, only a mapping. An opaque picture whose last rows are
// all one colour tells which rows and what colour.
QImage programImage(const QString& resource, FlatRows* flat)
{
    for (std::size_t i = 0; i < decodedPictureCount; ++i) {
        const DecodedPicture& picture = decodedPictures[i];
        if (resource != QLatin1String(picture.resource)) continue;
        std::uint32_t header[6];
        const qint64 size = picture.end - picture.begin;
        if (size < qint64(sizeof header)) break;
        auto* mapped = new CompiledIn(mapCompiledIn(picture.begin, size));
        std::memcpy(header, mapped->bytes, sizeof header);
        const auto format = QImage::Format(header[3]);
        const int width = static_cast<int>(header[1]);
        const int height = static_cast<int>(header[2]);
        const int depth = format == QImage::Format_RGB888 ? 24 : 32;
        const qsizetype bytesPerLine = (qsizetype(width) * depth / 8 + 3) / 4 * 4;
        if (header[0] != 0x58504244u ||
            (format != QImage::Format_RGB888 && format != QImage::Format_ARGB32_Premultiplied) ||
            width <= 0 || height <= 0 || qint64(sizeof header) + bytesPerLine * height != size) {
            unmapCompiledIn(mapped);
            break;
        }
        if (format == QImage::Format_RGB888 && header[4] < header[2])
            *flat = {static_cast<int>(header[4]), QRgb(header[5])};
        // The picture's pixels stay where they are mapped, read only.
        return QImage(mapped->bytes + sizeof header, width, height, bytesPerLine, format, unmapCompiledIn,
                      mapped);
    }
    return readPicture(resource);
}

// Every picture file is decoded at most once per run, and a file that is
// not there is not read.
QPixmap cachedPicture(const QString& file)
{
    static QHash<QString, QPixmap> cache;
    const QFileInfo info(file);
    const QString key = file.startsWith(QLatin1String(":/")) ? file : info.absoluteFilePath();
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    QPixmap picture;
    if (file.startsWith(QLatin1String(":/"))) {
        FlatRows flat;
        picture = QPixmap::fromImage(programImage(file, &flat), Qt::NoFormatConversion);
        if (flat.from >= 0 && !picture.isNull()) flatRows().insert(picture.cacheKey(), flat);
    } else if (info.exists())
        picture = QPixmap::fromImage(readPicture(file));
    cache.insert(key, picture);
    return picture;
}

// The picture drawn at twice the size beside a file ("001@2x.gif").
QString sharpFile(const QString& file)
{
    const qsizetype dot = file.lastIndexOf(u'.');
    return dot < 0 ? QString() : file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
}

}  // namespace

QPixmap pictureFor(const QString& file, qreal ratio)
{
    if (ratio > 1.0) {
        // Marked once, when first read; a missing sharp copy is looked for once.
        static QHash<QString, QPixmap> sharpCache;
        const QString key = file.startsWith(QLatin1String(":/")) ? file : QFileInfo(file).absoluteFilePath();
        auto found = sharpCache.constFind(key);
        if (found == sharpCache.constEnd()) {
            const QString sharp = sharpFile(file);
            QPixmap picture;
            if (!sharp.isEmpty() && QFileInfo::exists(sharp)) picture = cachedPicture(sharp);
            if (!picture.isNull()) picture.setDevicePixelRatio(2.0);
            found = sharpCache.insert(key, picture);
        }
        if (!found->isNull()) return *found;
    }
    return cachedPicture(file);
}

QPixmap programPicture(const QString& resource) { return pictureFor(resource, qApp->devicePixelRatio() * designScale()); }

FlatRows flatRowsOf(const QPixmap& picture) { return flatRows().value(picture.cacheKey()); }

}  // namespace ui
