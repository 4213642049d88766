#include "ui/controls.h"

#include "ui/keyboard.h"
#include "ui/services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>

namespace ui {

int twips(int units) { return static_cast<int>(std::lround(units / 15.0)); }

QRect place(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

QFont toQFont(const Font& font)
{
    QFont qfont(QString::fromLatin1(font.family));
    // Pixel sizes keep the captions the same at every screen resolution.
    qfont.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    qfont.setBold(font.bold);
    // Impact is a heavy face; its narrow stand-in is drawn bold.
    if (qstrcmp(font.family, "Impact") == 0) qfont.setBold(true);
    return qfont;
}

void installFontSubstitutes()
{
    // The old bitmap sans runs narrower than Arial at the same size: the
    // narrow face keeps the long button captions ("Köpa brännare", "Gå till
    // Huvudmeny") inside their buttons.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans Narrow"),
                                QStringLiteral("DejaVu Sans Condensed")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Impact"),
                               {QStringLiteral("Liberation Sans Narrow"),
                                QStringLiteral("DejaVu Sans Condensed")});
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
    static const QIcon icon(QStringLiteral(":/assets/window_icon.png"));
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
// Every picture file is decoded at most once per run.
QPixmap cachedPicture(const QString& file)
{
    static QHash<QString, QPixmap> cache;
    const QString key = QFileInfo(file).absoluteFilePath();
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    QPixmap picture;
    picture.load(file);
    cache.insert(key, picture);
    return picture;
}
}  // namespace

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
    setTextFormat(Qt::PlainText);
}

void PictureBox::LoadPicture(const QString& gamePath)
{
    picturePath_ = gamePath;
    const QPixmap picture = cachedPicture(services::localPath(gamePath));
    if (picture.isNull())
        clear();
    else
        setPixmap(picture);
}

void PictureBox::showResource(const QString& resource)
{
    picturePath_ = resource;
    setPixmap(cachedPicture(resource));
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

void CaptionButton::paintCaption(QPainter& painter)
{
    const QRect area = rect().adjusted(3, 2, -3, -2);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont captionFont = font();
    for (int pixels = captionFont.pixelSize(); pixels > 7; --pixels) {
        captionFont.setPixelSize(pixels);
        const QRect needed = QFontMetrics(captionFont).boundingRect(area, flags, text());
        if (needed.width() <= area.width() && needed.height() <= area.height()) break;
    }
    painter.setFont(captionFont);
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
