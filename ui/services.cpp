/*
 * Gathers the game's outside effects behind one function each: message and input boxes, random
 * draws, ending the program and the working folder. Each of the first four checks the matching
 * hook of the Automation held in a function-local static. When that hook is set, the call goes to
 * it; otherwise a Qt dialog, the Mersenne Twister engine or quick_exit is used. setAutomation
 * replaces every hook at once, so a test sets it before the first call it means to catch. The
 * rolls are built on draw, so an automated draw also steers them.
 */
#include "ui/services.h"

#include "core/numeric.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <random>

namespace services {
namespace {

Automation& automation()
{
    // Built on first use and kept for the program's life; an empty hook means the real service is
    // used.
    static Automation current;
    return current;
}

std::mt19937& generator()
{
    // Seeded once from the clock and the system's entropy source, so two
    // draws in the same instant still differ.
    static std::mt19937 engine = [] {
        std::random_device entropy;
        const auto now = static_cast<std::uint32_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
        std::seed_seq seed{entropy(), entropy(), now};
        return std::mt19937(seed);
    }();
    return engine;
}

// Set by the first enterGameFolderOnce and never cleared.
bool enteredGameFolder = false;

}  // namespace

void setAutomation(Automation replacement) { automation() = std::move(replacement); }

void messageBox(const QString& text)
{
    if (automation().messageBox) {
        automation().messageBox(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Drankbaronen"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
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
        // Renders the box into a pixmap without showing it; the box is destroyed when the lambda
        // returns.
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
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Avbryt"));
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.textValue();
}

double draw()
{
    if (automation().draw) return automation().draw();
    // Single precision, as the game's rolls were made for.
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    float r = uniform(generator());
    // Keeps the result in [0, 1), so r * m + 1 in the rolls stays below m + 1.
    if (r >= 1.0f) r = 0.0f;
    return r;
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

std::uint8_t rollU8(int m)
{
    const double r = draw();
    // For m = 6 the product lies in [1, 7); when tryStoreU8 yields no value, the roll is 1.
    return core::tryStoreU8(r * m + 1).value_or(1);
}

std::int16_t rollI16(int m)
{
    const double r = draw();
    return core::tryStoreI16(r * m + 1).value_or(1);
}

void enterGameFolderOnce()
{
    if (enteredGameFolder) return;
    // Set before the change, so a failed change is not tried again.
    enteredGameFolder = true;
    changeFolder(QStringLiteral(".."));
}

bool gameFolderEntered() { return enteredGameFolder; }

}  // namespace services
