// Build-time helper: decodes one of the program's own pictures (PNG or JPEG
// in assets/) into the raw form the program shows without a decoder: a
// 16-byte header ("DBPX", then width, height and QImage format as 32-bit
// numbers in the machine's order) followed by the rows of pixels, each row
// padded to a multiple of 4 bytes. An opaque picture is stored in 24 bits
// (RGB888), one with transparency as premultiplied ARGB32, the format a
// pixmap of it holds; both give exactly the pixels the toolkit's own
// decoder gives, decoded here by the same toolkit the program runs on.
// Usage: decode_picture <picture> <output>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdint>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: decode_picture <picture> <output>\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "decode_picture: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    bool opaque = !image.hasAlphaChannel();
    if (!opaque) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        opaque = true;
        for (int y = 0; y < argb.height() && opaque; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x)
                if (qAlpha(row[x]) != 255) {
                    opaque = false;
                    break;
                }
        }
    }
    image = image.convertToFormat(opaque ? QImage::Format_RGB888 : QImage::Format_ARGB32_Premultiplied);
    const int bytesPerLine = (image.width() * image.depth() / 8 + 3) / 4 * 4;

    const std::uint32_t header[4] = {0x58504244u /* "DBPX" */, std::uint32_t(image.width()),
                                     std::uint32_t(image.height()), std::uint32_t(image.format())};
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "decode_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    const QByteArray padding(bytesPerLine - image.width() * image.depth() / 8, '\0');
    for (int y = 0; y < image.height(); ++y) {
        out.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * image.depth() / 8);
        out.write(padding);
    }
    return out.flush() ? 0 : 1;
}
