#pragma once
// What the game needs of its windowing toolkit that is not a form: the
// message box, the question and input boxes, changing the current folder and
// ending the program, the clock, and the scripted random draws that the program plugs
// into the running game's random source. Nothing else in the game shows a
// box or ends the process.
//
// Tests and tools replace each service through setAutomation(); an empty
// member keeps the real behaviour.

#include <QDateTime>
#include <QString>
#include <functional>

namespace services {

struct Automation {
    std::function<void(const QString& text)> messageBox;     // instead of the modal message box
    std::function<QString(const QString& prompt)> inputBox;  // instead of the modal input box; "" is Cancel
    std::function<double()> draw;                             // instead of one random draw, in [0, 1)
    std::function<void()> endProgram;                         // instead of ending the process
    std::function<bool(const QString& text)> question;        // instead of a modal Ja/Nej box; true is Ja
    // Instead of the file dialog that asks where to save: the path, or "" for Cancel.
    std::function<QString(const QString& title, const QString& suggested)> saveFileName;
    // Instead of the file dialog that asks for a file to open: the path, or "" for Cancel.
    std::function<QString(const QString& title)> openFileName;
    // Instead of the system's clock, for the week the game of the week is of.
    std::function<QDateTime()> now;
};
void setAutomation(Automation automation);  // an empty member keeps the real behaviour
// The scripted draw, empty while the game's own random source draws.
const std::function<double()>& scriptedDraw();

// Modal box with the text and one OK button, titled "Drankbaronen".
void messageBox(const QString& text);
// Lays out and draws a message box once, unseen, a moment from now, so the
// first real one appears as fast as the later ones (its fonts, icons and
// layout are ready). Nothing while message boxes are scripted.
void prepareMessageBox();
// Modal prompt with a text field, OK and Cancel; "" on Cancel.
QString inputBox(const QString& prompt);
// Modal box with the text and the buttons "Ja" and "Nej", titled
// "Drankbaronen"; true for "Ja".
bool question(const QString& text);
// The save-file dialog, titled `title`, opened on the suggested path (a
// folder and a file name); the filter is what the file holds ("PNG-bild
// (*.png)"). The path chosen, or "" when the player cancels.
QString saveFileName(const QString& title, const QString& suggested, const QString& filter);
// The open-file dialog, titled `title`, opened in the folder; the path
// chosen, or "" when the player cancels.
QString openFileName(const QString& title, const QString& folder, const QString& filter);
// Ends the program at once.
void endProgram();
// The moment it is now, as the system's clock (or the automation) has it.
QDateTime now();
// Changes the current folder to a path relative to it (backslashes are
// folder separators). False when the folder cannot be entered.
bool changeFolder(const QString& relativePath);


// The program's one move from bin/ into the game folder, made at most once
// per run by the first screen that needs the pictures or the saves: to the
// parent of bin/, or to the folder set before (an installed game keeps its
// read-only data apart from the program).
void enterGameFolderOnce();
void setGameFolder(const QString& absolutePath);
bool gameFolderEntered();
// The game folder's path, entered yet or not.
QString gameFolderPath();

// A path of the game (backslash-separated) as a path of this system.
QString localPath(const QString& gamePath);

}  // namespace services
