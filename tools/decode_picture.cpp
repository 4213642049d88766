// Build-time helper: decodes one of the program's own pictures (PNG or JPEG
// in assets/) into the raw form the program shows without a decoder: a
// 24-byte header ("DBPX", then width, height, QImage format, the first of
// the picture's last rows that are all one colour (the height when the last
// row is not), and that colour as ARGB, as 32-bit numbers in the machine's
// order) followed by the rows of pixels, each row padded to a multiple of 4
// bytes. An opaque picture is stored in 24 bits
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

    // The last rows that are all one colour: the program fills them with it
    // instead of reading them.
    const QRgb corner = image.pixel(0, image.height() - 1);
    int flatFrom = image.height();
    for (bool flat = true; flat && flatFrom > 0;) {
        for (int x = 0; x < image.width() && flat; ++x) flat = image.pixel(x, flatFrom - 1) == corner;
        if (flat) --flatFrom;
    }
    const std::uint32_t header[6] = {0x58504244u /* "DBPX" */, std::uint32_t(image.width()),
                                     std::uint32_t(image.height()), std::uint32_t(image.format()),
                                     std::uint32_t(flatFrom), std::uint32_t(corner)};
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
