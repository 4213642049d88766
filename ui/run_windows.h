#pragma once
// The windows of run files: "Öppna spelbevis", where a run from a friend
// (a file, or text pasted) is played again and, when it ends as it says,
// kept among the friends' runs; and "Vänners spelbevis", the runs kept,
// each of which can be watched, saved again or removed.

#include "player_files/runs.h"
#include "ui/kit/controls.h"

#include <QPlainTextEdit>
#include <optional>
#include <vector>

namespace ui {

class StatusLine;

// Saves a run as a run file where the player picks, and says so on the
// status line; false when it was not written (told) or the player cancelled.
bool saveRunFile(const rules::Run& run, StatusLine* status);
// Puts the run file's text on the clipboard, and says so.
void copyRunFile(const rules::Run& run, StatusLine* status);

class OpenRunDialog : public Form {
    Q_OBJECT
public:
    OpenRunDialog();
    // An empty box, nothing verified yet.
    void clear();
    // Verifies the text in the box, or the bytes given (a file read).
    void verifyBox();
    void verifyBytes(const QByteArray& bytes);
    // The run verified last, when it ended as it says.
    const std::optional<rules::Run>& verified() const { return verified_; }

signals:
    void watchChosen(const rules::Run& run);
    // A run was kept among the friends' runs.
    void friendKept();

protected:
    void closeRequested() override { hide(); }

private:
    void chooseFile();
    void keep();

    QLabel* promptLabel;
    QPlainTextEdit* textBox;
    QPushButton* fileButton;
    QPushButton* verifyButton;
    QLabel* verdictLabel;
    QPushButton* keepButton;
    QPushButton* watchButton;
    QPushButton* closeButton;
    std::optional<rules::Run> verified_;
};

class FriendsWindow : public Form {
    Q_OBJECT
public:
    FriendsWindow();
    // Reads the friends' runs and lists them.
    void showRuns();
    const std::vector<player_files::runs::FriendRun>& runs() const { return runs_; }

signals:
    void watchChosen(const rules::Run& run);
    void openChosen();

protected:
    void closeRequested() override { hide(); }

private:
    const player_files::runs::FriendRun* chosen() const;
    void choiceChanged();

    QLabel* titleLabel;
    QListWidget* runList;
    QLabel* emptyNote;
    QPushButton* watchButton;
    QPushButton* saveButton;
    QPushButton* removeButton;
    QPushButton* openButton;
    QPushButton* closeButton;
    StatusLine* statusLine;
    std::vector<player_files::runs::FriendRun> runs_;
};

}  // namespace ui
