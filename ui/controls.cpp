#include "ui/controls.h"

#include "ui/decoded_pictures.h"
#include "ui/keyboard.h"
#include "ui/services.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QFile>
#include <QFocusEvent>
#include <QStyle>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fontconfig/fontconfig.h>
#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif
#if defined(__ELF__)
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ui {

int twips(int units) { return static_cast<int>(std::lround(units / 15.0)); }

QRect place(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

QFont toQFont(const Font& font)
{
    // The design families by the installed fonts that stand for them, named
    // directly so no substitute has to be looked up. The old bitmap sans
    // runs narrower than Arial at the same size: the narrow face keeps the
    // long button captions ("Köpa brännare", "Gå till Huvudmeny") inside
    // their buttons. Impact is a heavy face; its narrow stand-in is drawn
    // bold. DejaVu stands in where Liberation is missing.
    static const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    static const QStringList narrow = {QStringLiteral("Liberation Sans Narrow"),
                                       QStringLiteral("DejaVu Sans Condensed")};
    const bool impact = qstrcmp(font.family, "Impact") == 0;
    QFont qfont(qstrcmp(font.family, "Arial") == 0 ? sans : narrow);
    // Pixel sizes keep the captions the same at every screen resolution.
    qfont.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    qfont.setBold(font.bold || impact);
    return qfont;
}

FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp()
{
    if (thread_.joinable()) thread_.join();
}

void FontWarmUp::finish()
{
#if QT_CONFIG(xcb)
    // The windows just shown go out to the display now, so the server maps
    // them while the fonts are made ready.
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t* connection = x11->connection()) xcb_flush(connection);
#endif
    if (thread_.joinable()) thread_.join();
    // The fonts of every caption on show, loaded before the first paint.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const auto* button = qobject_cast<QAbstractButton*>(control);
            const auto* label = qobject_cast<QLabel*>(control);
            if (control->isVisible() && ((button && !button->text().isEmpty()) || (label && !label->text().isEmpty())))
                (void)QFontMetrics(control->font()).height();
        }
    }
}

namespace {

void prepareNextScreens()
{
    // Every font the screens are designed with: the first caption in each
    // no longer waits for fontconfig to work out its rendering...
    static const Font designed[] = {
        msSans(8.25), msSans(8.25, true), msSans(9.75), msSans(9.75, true), msSans(12, true),
        msSans(13.5),  msSans(13.5, true), msSans(18),   msSans(18, true),   msSans(24, true),
        impact(14.25), arial(12, true),    arial(27.75, true)};
    // ...and their letters drawn once, as screens draw them (the glyph
    // caches are shared by every window), with the toolkit's own font that
    // a text box starts with.
    static const QString letters = QStringLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖabcdefghijklmnopqrstuvwxyzåäö0123456789 .,:;!?%-");
    QImage scratch(8, 8, QImage::Format_RGB32);
    QPainter painter(&scratch);
    for (const Font& font : designed) {
        painter.setFont(toQFont(font));
        painter.drawText(0, 0, letters);
    }
    painter.setFont(QGuiApplication::font());
    painter.drawText(0, 0, letters);
    painter.end();
    // The JPEG decoder, loaded once for the portraits.
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    QImageReader jpeg(&nothing, "jpeg");
    jpeg.setAutoDetectImageFormat(false);
    (void)jpeg.canRead();
}

class PointerWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Enter && !prepared_) {
            prepared_ = true;
            prepareNextScreens();
        }
        return false;
    }

private:
    bool prepared_ = false;
};

}  // namespace

void prepareWhenPointedAt(std::initializer_list<QWidget*> controls)
{
    static PointerWatch* watch = new PointerWatch(qApp);
    for (QWidget* control : controls) control->installEventFilter(watch);
}

Form::Form(const char* name, const QString& caption, int width, int height, TitleBar titleBar)
    : QWidget(nullptr), titleBar_(titleBar)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (titleBar == TitleBar::CloseBox) flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setFixedSize(twips(width), twips(height));
    static const QIcon icon(programPicture(QStringLiteral(":/assets/window_icon.png")));
    setWindowIcon(icon);
}

void Form::Show()
{
    if (!centred_) {
        centred_ = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - rect().center());
        }
    }
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
    activateWindow();
}

void Form::setBackground(const QPixmap& picture)
{
    background_ = picture;
    update();
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) Activate();
    if (event->type() == QEvent::Show && !prepared_) {
        // Every control exists by the first showing.
        prepared_ = true;
        setReadingOrder(this);
        for (QLabel* label : findChildren<QLabel*>())
            if (!qobject_cast<PictureBox*>(label)) fitText(label);
        attachKeys(*this);
    }
    return QWidget::event(event);
}

bool Form::focusNextPrevChild(bool next)
{
    QWidget* current = focusWidget();
    if (current && current != this && (!current->isEnabled() || current->isHidden())) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (titleBar_ == TitleBar::CloseBox) closeRequested();
}

void Form::paintEvent(QPaintEvent* event)
{
    if (!background_.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(rect(), background_);
    }
    QWidget::paintEvent(event);
}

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

// The last rows of one of the program's own pictures that are all one
// colour, by the picture's cache key: a picture box fills them with that
// colour instead of reading them, so they never have to be in memory.
struct FlatRows {
    int from = -1;
    QRgb colour = 0;
};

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

QPixmap programPicture(const QString& resource) { return pictureFor(resource, qApp->devicePixelRatio()); }

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
    setTextFormat(Qt::PlainText);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    // A picture of the box's own size is drawn as it is: the label would
    // first make a scaled copy of it in the screen's format.
    const QPixmap shown = pixmap();
    const QRect area = contentsRect();
    if (!shown.isNull() && isEnabled() && shown.size() == area.size() &&
        shown.devicePixelRatio() == 1.0 && devicePixelRatio() == 1.0) {
        QPainter painter(this);
        const FlatRows flat = flatRows().value(shown.cacheKey());
        if (flat.from < 0) {
            painter.drawPixmap(area.topLeft(), shown);
        } else {
            painter.drawPixmap(area.topLeft(), shown, QRect(0, 0, shown.width(), flat.from));
            painter.fillRect(QRect(area.left(), area.top() + flat.from, shown.width(), shown.height() - flat.from),
                             QColor::fromRgb(flat.colour));
        }
        return;
    }
    QLabel::paintEvent(event);
}

void PictureBox::LoadPicture(const QString& gamePath)
{
    picturePath_ = gamePath;
    const QPixmap picture = pictureFor(services::localPath(gamePath), devicePixelRatioF());
    if (picture.isNull())
        clear();
    else
        setPixmap(picture);
}

void PictureBox::showResource(const QString& resource)
{
    picturePath_ = resource;
    setPixmap(pictureFor(resource, devicePixelRatioF()));
}

void PictureBox::clearPicture()
{
    picturePath_.clear();
    clear();
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    paintCaption(painter);
}

void CaptionButton::focusInEvent(QFocusEvent* event)
{
    // In the toolkit's own style a button shows focus only by the frame
    // drawn after a move with the keyboard, or as a dialog's default: any
    // other focus changes nothing on screen, and painting it again (with
    // the picture under it) would only hold back the window's first paint.
    const bool looksTheSame = style()->name() == QLatin1String("fusion") && !autoDefault() &&
                              !isDefault() && !window()->testAttribute(Qt::WA_KeyboardFocusChange);
    if (looksTheSame)
        event->accept();
    else
        QPushButton::focusInEvent(event);
}

void CaptionButton::paintCaption(QPainter& painter)
{
    const QRect area = rect().adjusted(3, 2, -3, -2);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    if (fitted_.text != text() || fitted_.room != area.size() || fitted_.font != font()) {
        QFont captionFont = font();
        // A caption that fits on one line as designed has nothing to wrap.
        const QFontMetrics designed(captionFont);
        const bool oneLine = !text().contains(u'\n') && designed.horizontalAdvance(text()) <= area.width() &&
                             designed.height() <= area.height();
        for (int pixels = captionFont.pixelSize(); !oneLine && pixels > 7; --pixels) {
            captionFont.setPixelSize(pixels);
            const QRect needed = QFontMetrics(captionFont).boundingRect(area, flags, text());
            if (needed.width() <= area.width() && needed.height() <= area.height()) break;
        }
        fitted_ = {text(), area.size(), font(), captionFont};
    }
    painter.setFont(fitted_.fitted);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::ButtonText));
    painter.drawText(area, flags, text());
}

void PictureButton::paintEvent(QPaintEvent* event)
{
    if (isEnabled() || disabledPicture_.isNull()) {
        CaptionButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    painter.drawPixmap(rect().adjusted(2, 2, -2, -2), disabledPicture_);
}

QLabel* addLabel(QWidget* form, const char* name, const QString& caption, QRect where,
                 const Font& font, Qt::Alignment align)
{
    auto* label = new QLabel(caption, form);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(where);
    label->setFont(toQFont(font));
    label->setAlignment(align);
    return label;
}

QPushButton* addButton(QWidget* form, const char* name, const QString& caption, QRect where,
                       const Font& font)
{
    auto* button = new CaptionButton(caption, form);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(where);
    button->setFont(toQFont(font));
    button->setAutoDefault(false);
    return button;
}

QLineEdit* addTextBox(QWidget* form, const char* name, QRect where, const Font& font)
{
    auto* box = new QLineEdit(form);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(where);
    box->setFont(toQFont(font));
    return box;
}

QListWidget* addListBox(QWidget* form, const char* name, QRect where, const Font& font)
{
    auto* list = new QListWidget(form);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(where);
    list->setFont(toQFont(font));
    return list;
}

void alignBaseline(QLabel* heading, QLabel* value)
{
    const int drop = QFontMetrics(value->font()).ascent() - QFontMetrics(heading->font()).ascent();
    if (drop > 0) heading->setContentsMargins(0, drop, 0, 0);
}

namespace {

// Paints a label's text smaller when it does not fit; lets the label paint
// itself when it does.
class FitText : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = static_cast<QLabel*>(watched);
        if (event->type() != QEvent::Paint || label->text().isEmpty()) return false;
        const QRect area = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        QFont font = label->font();
        if (fits(font, area, flags, label->text())) return false;
        for (int pixels = font.pixelSize() - 1; pixels > 7; --pixels) {
            font.setPixelSize(pixels);
            if (fits(font, area, flags, label->text())) break;
        }
        QPainter painter(label);
        painter.setFont(font);
        label->style()->drawItemText(&painter, area, flags, label->palette(), label->isEnabled(),
                                     label->text(), label->foregroundRole());
        return true;
    }

private:
    static bool fits(const QFont& font, const QRect& area, int flags, const QString& text)
    {
        const QRect needed = QFontMetrics(font).boundingRect(area, flags, text);
        return needed.width() <= area.width() && needed.height() <= area.height();
    }
};

}  // namespace

void fitText(QLabel* label)
{
    static FitText* filter = new FitText(qApp);
    if (label->font().pixelSize() > 0) label->installEventFilter(filter);
}

void setReadingOrder(QWidget* form)
{
    QList<QWidget*> controls;
    for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->focusPolicy() & Qt::TabFocus) controls << child;
    // Rows: each control joins the row of the one above it when its middle
    // lies within that one's height.
    std::stable_sort(controls.begin(), controls.end(), [](QWidget* a, QWidget* b) {
        return a->geometry().center().y() < b->geometry().center().y();
    });
    QList<QList<QWidget*>> rows;
    for (QWidget* control : controls) {
        if (!rows.isEmpty()) {
            const QRect first = rows.last().first()->geometry();
            if (control->geometry().center().y() <= first.bottom()) {
                rows.last() << control;
                continue;
            }
        }
        rows.append(QList<QWidget*>{control});
    }
    QWidget* previous = nullptr;
    for (QList<QWidget*>& row : rows) {
        std::stable_sort(row.begin(), row.end(),
                         [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        for (QWidget* control : row) {
            if (previous) QWidget::setTabOrder(previous, control);
            previous = control;
        }
    }
}

PictureBox* addPicture(QWidget* form, const char* name, QRect where)
{
    auto* box = new PictureBox(form);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(where);
    return box;
}

}  // namespace ui
