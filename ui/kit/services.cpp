#include "ui/kit/services.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QInputDialog>
#include <QFileDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdlib>

namespace services {
namespace {

Automation& automation()
{
    static Automation current;
    return current;
}

// Keeps a box at least as wide as its title needs in a title bar: the
// title in a bold face, with room for the icon and the window buttons.
void roomForTitle(QMessageBox& box)
{
    // The box's row of buttons is a panel of its own to a screen reader:
    // named, and the box described by its text.
    if (auto* buttons = box.findChild<QDialogButtonBox*>())
        buttons->setAccessibleName(QCoreApplication::translate("services", "Svar"));
    box.setAccessibleDescription(box.text());
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 160;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

bool enteredGameFolder = false;
QString gameFolder;  // empty: the parent of bin/

}  // namespace

void setAutomation(Automation replacement) { automation() = std::move(replacement); }

const std::function<double()>& scriptedDraw() { return automation().draw; }

QDateTime now() { return automation().now ? automation().now() : QDateTime::currentDateTimeUtc(); }

void messageBox(const QString& text)
{
    if (automation().messageBox) {
        automation().messageBox(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Drankbaronen"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    roomForTitle(box);
    box.exec();
}

bool question(const QString& text)
{
    if (automation().question) return automation().question(text);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Drankbaronen"), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QCoreApplication::translate("services", "Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("services", "Nej"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    roomForTitle(box);
    box.exec();
    return box.clickedButton() == yes;
}

QString saveFileName(const QString& title, const QString& suggested, const QString& filter)
{
    if (automation().saveFileName) return automation().saveFileName(title, suggested);
    // The window it was asked from has the keyboard again afterwards: a
    // window manager may leave no window active once the dialog and its
    // replace question have closed.
    QWidget* const owner = QApplication::activeWindow();
    const QPointer<QWidget> focused = owner ? owner->focusWidget() : nullptr;
    const QString chosen = QFileDialog::getSaveFileName(owner, title, suggested, filter);
    if (owner && owner->isVisible()) {
        owner->raise();
        owner->activateWindow();
        if (focused) focused->setFocus(Qt::OtherFocusReason);
    }
    return chosen;
}

QString openFileName(const QString& title, const QString& folder, const QString& filter)
{
    if (automation().openFileName) return automation().openFileName(title);
    QWidget* const owner = QApplication::activeWindow();
    const QPointer<QWidget> focused = owner ? owner->focusWidget() : nullptr;
    const QString chosen = QFileDialog::getOpenFileName(owner, title, folder, filter);
    if (owner && owner->isVisible()) {
        owner->raise();
        owner->activateWindow();
        if (focused) focused->setFocus(Qt::OtherFocusReason);
    }
    return chosen;
}

void prepareMessageBox()
{
    if (automation().messageBox) return;
    // Late enough that the screen that asks for it is drawn and the player
    // is reading it.
    QTimer::singleShot(100, qApp, [] {
        if (automation().messageBox) return;
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Drankbaronen"),
                        QStringLiteral("Du har nu 0 kr i Buffelns Maffia bank."), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.grab();
    });
}

QString inputBox(const QString& prompt)
{
    if (automation().inputBox) return automation().inputBox(prompt);
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Drankbaronen"));
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    dialog.setOkButtonText(QCoreApplication::translate("services", "OK"));
    dialog.setCancelButtonText(QCoreApplication::translate("services", "Avbryt"));
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.textValue();
}


void endProgram()
{
    if (automation().endProgram) {
        automation().endProgram();
        return;
    }
    // At once: no handler runs afterwards and nothing is saved.
    std::quick_exit(0);
}

QString localPath(const QString& gamePath)
{
    QString path = gamePath;
    path.replace(u'\\', u'/');
    return path;
}

bool changeFolder(const QString& relativePath)
{
    QString path = localPath(relativePath);
    while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
    return QDir::setCurrent(path);
}

void enterGameFolderOnce()
{
    if (enteredGameFolder) return;
    enteredGameFolder = true;
    if (gameFolder.isEmpty())
        changeFolder(QStringLiteral(".."));
    else
        QDir::setCurrent(gameFolder);
}

void setGameFolder(const QString& absolutePath) { gameFolder = absolutePath; }

bool gameFolderEntered() { return enteredGameFolder; }

QString gameFolderPath()
{
    if (enteredGameFolder) return QDir::currentPath();
    if (!gameFolder.isEmpty()) return gameFolder;
    return QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral("..")));
}

}  // namespace services
