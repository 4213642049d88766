/*
 * Holds the two run-file windows and the free functions that write a run out. OpenRunDialog takes
 * bytes from a chosen file or from the box, then reads and verifies them in verifyBytes(). Only a
 * run verified as ending as it says lands in verified_, which the keep and watch buttons use.
 * FriendsWindow lists what player_files::runs::friendRuns() returns, in the same order as runs_,
 * so a list row indexes runs_ directly; its buttons act on the selected row, and the list is read
 * again after a removal. Watching and opening are passed on as signals for the owner to handle.
 */
#include "ui/run_windows.h"

#include "player_files/run_file.h"
#include "rules/numeric.h"
#include "rules/game_code.h"
#include "rules/identities.h"
#include "rules/translation.h"
#include "ui/kit/services.h"
#include "ui/kit/status_line.h"
#include "ui/run_texts.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QSaveFile>
#include <QStandardPaths>

namespace ui {

namespace {

QString documentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When there is no documents location, or it does not exist, the file dialogs start in the
    // home folder instead.
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return folder;
}

QString runFilter() { return OpenRunDialog::tr("Spelbevis (*%1)").arg(player_files::run_files::kSuffix); }

// A run's line in a list: the code, the length, the name, the worth and how it was played.
QString runRow(const rules::Run& run)
{
    // An empty name is shown as rules::kNoName, as in the ghost's title.
    QString row = rules::codeText(run.code) + QStringLiteral("  ") + FriendsWindow::tr("%n år", nullptr, run.code.years) +
                  QStringLiteral("  ") + rules::shown("Name", run.name.isEmpty() ? rules::kNoName : run.name) +
                  QStringLiteral("  ") + rules::groupedNumber(run.end.worth) + FriendsWindow::tr(" kr");
    if (run.rewound) row += FriendsWindow::tr("  (spolat tillbaka)");
    if (run.practice) row += FriendsWindow::tr("  (övning)");
    return row;
}

}  // namespace

bool saveRunFile(const rules::Run& run, StatusLine* status)
{
    const QString name = QStringLiteral("Drankbaronen-") + rules::codeText(run.code) + player_files::run_files::kSuffix;
    // The suggested name is the code with the run-file suffix, in the documents folder. An empty
    // path means the player cancelled, and nothing is told.
    QString path = services::saveFileName(OpenRunDialog::tr("Spara spelbevis"), QDir(documentsFolder()).filePath(name), runFilter());
    if (path.isEmpty()) return false;
    // A name typed without the suffix gets it, so the open dialog's filter finds the file again.
    if (!path.endsWith(player_files::run_files::kSuffix)) path += player_files::run_files::kSuffix;
    const QByteArray bytes = player_files::run_files::write(run);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // or short write leaves any earlier file at the path as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
        // status may be null, and then a successful save is silent.
        if (status) status->say(OpenRunDialog::tr("Spelbeviset är sparat: %1").arg(QDir::toNativeSeparators(path)));
        return true;
    }
    services::messageBox(OpenRunDialog::tr("Spelbeviset kunde inte sparas som %1.").arg(QDir::toNativeSeparators(path)));
    return false;
}

void copyRunFile(const rules::Run& run, StatusLine* status)
{
    // The run file's bytes go on the clipboard as Latin-1 text, the same conversion chooseFile()
    // uses to show a file in the box.
    QGuiApplication::clipboard()->setText(QString::fromLatin1(player_files::run_files::write(run)));
    if (status) status->say(OpenRunDialog::tr("Spelbeviset är kopierat: klistra in det i ett meddelande."));
}

// ---- Öppna spelbevis -------------------------------------------------------------

OpenRunDialog::OpenRunDialog() : Form("Spelbevis", tr("Öppna spelbevis"), 9000, 7080, TitleBar::CloseBox)
{
    setRole(Role::Dialog);
    const Font buttons = msSans(9.75, true);
    promptLabel = addLabel(this, "Label1", tr("Klistra in ett spelbevis här, eller välj en fil:"), place(180, 120, 8640, 300),
                           msSans(9.75, true));
    textBox = new QPlainTextEdit(this);
    textBox->setObjectName(QStringLiteral("Text1"));
    setDesignedPlace(textBox, place(180, 480, 8640, 2400));
    textBox->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 8));
    textBox->setTabChangesFocus(true);
    textBox->setAccessibleName(tr("Spelbevis att pröva"));
    promptLabel->setBuddy(textBox);
    fileButton = addButton(this, "Command1", tr("Välj fil..."), place(180, 3000, 2700, 495), buttons);
    fileButton->setToolTip(tr("Öppnar en spelbevisfil (%1) och prövar den.").arg(player_files::run_files::kSuffix));
    verifyButton = addButton(this, "Command2", tr("Pröva"), place(3060, 3000, 2700, 495), buttons);
    verifyButton->setToolTip(tr("Spelar spelbeviset igen och ser om det slutar som det säger."));
    verdictLabel = addLabel(this, "Label2", QString(), place(180, 3600, 8640, 2640), msSans(9.75, true));
    verdictLabel->setWordWrap(true);
    verdictLabel->setTextFormat(Qt::PlainText);
    // The verdict is selectable and takes focus, so the keyboard and a screen reader can reach it;
    // it sits in the tab order between Pröva and the keep button.
    verdictLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    verdictLabel->setFocusPolicy(Qt::StrongFocus);
    verdictLabel->setAccessibleName(tr("Vad prövningen visade"));
    keepButton = addButton(this, "Command3", tr("Spara bland vänner"), place(180, 6420, 2700, 495), buttons);
    keepButton->setToolTip(tr("Sparar spelbeviset bland vännernas, där spelet kan tävla mot det."));
    watchButton = addButton(this, "Command4", tr("Titta på året"), place(3060, 6420, 2700, 495), buttons);
    closeButton = addButton(this, "Command5", tr("Stäng"), place(6120, 6420, 2700, 495), buttons);
    closeButton->setToolTip(tr("Stänger fönstret (Esc)."));

    connect(fileButton, &QPushButton::clicked, this, &OpenRunDialog::chooseFile);
    connect(verifyButton, &QPushButton::clicked, this, &OpenRunDialog::verifyBox);
    connect(keepButton, &QPushButton::clicked, this, &OpenRunDialog::keep);
    // Emits only while a verified run is held, the same condition that enables the button.
    connect(watchButton, &QPushButton::clicked, this, [this] {
        if (verified_) emit watchChosen(*verified_);
    });
    connect(closeButton, &QPushButton::clicked, this, [this] { hide(); });
    setTabOrder(textBox, fileButton);
    setTabOrder(fileButton, verifyButton);
    setTabOrder(verifyButton, verdictLabel);
    setTabOrder(verdictLabel, keepButton);
    setTabOrder(keepButton, watchButton);
    setTabOrder(watchButton, closeButton);
    // Starts with an empty box and both run buttons disabled, the state clear() restores.
    clear();
}

void OpenRunDialog::clear()
{
    textBox->clear();
    verdictLabel->clear();
    verified_.reset();
    keepButton->setEnabled(false);
    watchButton->setEnabled(false);
    textBox->setFocus(Qt::OtherFocusReason);
}

void OpenRunDialog::chooseFile()
{
    const QString path = services::openFileName(tr("Öppna spelbevis"), documentsFolder(), runFilter());
    if (path.isEmpty()) return;
    const std::optional<QByteArray> bytes = player_files::runs::readRunFileAt(path);
    // An unreadable file drops any earlier verified run and disables its buttons; the box keeps
    // whatever text it held.
    if (!bytes) {
        verified_.reset();
        verdictLabel->setText(tr("Filen %1 gick inte att läsa som ett spelbevis.").arg(QDir::toNativeSeparators(path)));
        keepButton->setEnabled(false);
        watchButton->setEnabled(false);
        verdictLabel->setFocus(Qt::OtherFocusReason);
        return;
    }
    // What the file holds stands in the box, as if pasted.
    textBox->setPlainText(QString::fromLatin1(*bytes));
    // Verifies the file's bytes as read, not the text now in the box.
    verifyBytes(*bytes);
}

void OpenRunDialog::verifyBox() { verifyBytes(textBox->toPlainText().toUtf8()); }

void OpenRunDialog::verifyBytes(const QByteArray& bytes)
{
    // Reset first, so a failed reading never leaves the previous run's buttons usable.
    verified_.reset();
    const player_files::run_files::Reading reading = player_files::run_files::read(bytes);
    if (!reading.run) {
        verdictLabel->setText(player_files::run_files::problemText(reading.problem));
    } else {
        const player_files::runs::Verification verification = player_files::runs::verify(*reading.run);
        verdictLabel->setText(player_files::runs::verificationText(*reading.run, verification).join(u'\n'));
        // Any other verdict still shows its explanation but leaves nothing to keep or watch.
        if (verification.verdict == player_files::runs::Verdict::Verified) verified_ = *reading.run;
    }
    keepButton->setEnabled(verified_.has_value());
    watchButton->setEnabled(verified_.has_value());
    // The verdict is what the player waits for: a screen reader reads it next.
    verdictLabel->setFocus(Qt::OtherFocusReason);
}

void OpenRunDialog::keep()
{
    if (!verified_) return;
    const QString refused = player_files::runs::keepFriendRun(*verified_);
    // A refusal is shown and the keep button stays enabled, so the player can try again.
    if (!refused.isEmpty()) {
        services::messageBox(refused);
        return;
    }
    verdictLabel->setText(verdictLabel->text() + QStringLiteral("\n") + tr("Sparat bland vänners spelbevis."));
    // Only the keep button is disabled, so the kept run can still be watched.
    keepButton->setEnabled(false);
    emit friendKept();
}

// ---- Vänners spelbevis -------------------------------------------------------------

FriendsWindow::FriendsWindow() : Form("Vanner", tr("Vänners spelbevis"), 9000, 6240, TitleBar::CloseBox)
{
    setRole(Role::Dialog);
    const Font buttons = msSans(9.75, true);
    titleLabel = addLabel(this, "Label1", tr("Vänners spelbevis"), place(0, 120, 9000, 540), arial(18, true),
                          Qt::AlignHCenter | Qt::AlignTop);
    runList = addListBox(this, "List1", place(180, 780, 8640, 4080), msSans(8.25, true));
    runList->setAccessibleName(tr("Vänners spelbevis"));
    runList->setToolTip(tr("Spelkod, längd, namn och förmögenhet. Varje spelbevis är prövat: det slutar som det säger."));
    runList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The note sits over the top of the list's own place and is shown only when there are no runs.
    emptyNote = addLabel(this, "Label2", tr("Inga vänners spelbevis ännu. Öppna ett med \"Öppna spelbevis\"."),
                         place(180, 780, 8640, 615), msSans(8.25, true), Qt::AlignCenter);
    emptyNote->setWordWrap(true);
    emptyNote->hide();
    watchButton = addButton(this, "Command1", tr("Titta på året"), place(180, 5040, 1620, 495), buttons);
    saveButton = addButton(this, "Command2", tr("Spara spelbevis"), place(1920, 5040, 1620, 495), buttons);
    removeButton = addButton(this, "Command3", tr("Ta bort"), place(3660, 5040, 1620, 495), buttons);
    openButton = addButton(this, "Command4", tr("Öppna spelbevis"), place(5400, 5040, 1620, 495), buttons);
    closeButton = addButton(this, "Command5", tr("Stäng"), place(7140, 5040, 1680, 495), buttons);
    statusLine = new StatusLine(this);
    setDesignedPlace(statusLine, place(180, 5640, 8640, 300));
    setDesignedFont(statusLine, msSans(8.25, true));
    connect(runList, &QListWidget::itemSelectionChanged, this, &FriendsWindow::choiceChanged);
    connect(watchButton, &QPushButton::clicked, this, [this] {
        if (const player_files::runs::FriendRun* run = chosen()) emit watchChosen(run->run);
    });
    connect(saveButton, &QPushButton::clicked, this, [this] {
        if (const player_files::runs::FriendRun* run = chosen()) saveRunFile(run->run, statusLine);
    });
    connect(removeButton, &QPushButton::clicked, this, [this] {
        const player_files::runs::FriendRun* run = chosen();
        // Nothing is removed without a selected run and the player's yes to the question.
        if (!run || !services::question(tr("Ta bort spelbeviset från %1?").arg(rules::shown("Name", run->run.name))))
            return;
        if (!player_files::runs::removeFriendRun(run->fileName)) services::messageBox(tr("Spelbeviset kunde inte tas bort."));
        // The list is read again from the files whether the removal worked or not, so it shows
        // what is on disk.
        showRuns();
    });
    // The click is passed on as the openChosen signal; this window does not open the dialog
    // itself.
    connect(openButton, &QPushButton::clicked, this, &FriendsWindow::openChosen);
    connect(closeButton, &QPushButton::clicked, this, [this] { hide(); });
}

void FriendsWindow::showRuns()
{
    runs_ = player_files::runs::friendRuns();
    // Selection signals are blocked while the list is rebuilt and the first row chosen, so
    // choiceChanged() is then called once by hand to set the buttons.
    const QSignalBlocker quiet(runList);
    runList->clear();
    for (const player_files::runs::FriendRun& run : runs_) runList->addItem(runRow(run.run));
    emptyNote->setVisible(runs_.empty());
    if (!runs_.empty()) runList->setCurrentRow(0);
    choiceChanged();
    // Focus goes to the list, or to the open button when there is nothing to choose.
    if (runs_.empty())
        openButton->setFocus(Qt::OtherFocusReason);
    else
        runList->setFocus(Qt::OtherFocusReason);
}

const player_files::runs::FriendRun* FriendsWindow::chosen() const
{
    const int row = runList->currentRow();
    // A current row with nothing selected, or a row past the end of runs_, gives no run.
    if (row < 0 || static_cast<std::size_t>(row) >= runs_.size() || runList->selectedItems().isEmpty()) return nullptr;
    // The pointer is into runs_ and holds only until the next showRuns() replaces it.
    return &runs_[static_cast<std::size_t>(row)];
}

void FriendsWindow::choiceChanged()
{
    const bool one = chosen() != nullptr;
    // Watch, save and remove need a chosen run; open and close are always usable.
    for (QPushButton* button : {watchButton, saveButton, removeButton}) button->setEnabled(one);
}

}  // namespace ui
