/*
 * Builds the settings dialog in three groups: one radio option per entry of kSizes, three language
 * options, and a row per command pairing its text with a KeyChooser. Clicks on size and language
 * only emit sizeChosen or languageChosen, and the window keeps no setting itself. showSettings is
 * how the caller puts the current choices back on the options. Key changes go through chooseKey,
 * which checks them with keyProblem before setKey, and every path that changes keys ends in
 * showKeys and keysChanged. commandLabels and keyChoosers are filled in kCommands order, and
 * showKeys relies on that index match.
 */
#include "ui/settings_window.h"

#include "player_files/settings.h"
#include "ui/kit/key_chooser.h"
#include "ui/kit/services.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>
#include <array>

namespace ui {
namespace {

QRadioButton* addOption(QWidget* form, const char* name, const QString& caption, const Place& where)
{
    auto* option = new QRadioButton(caption, form);
    option->setObjectName(QString::fromLatin1(name));
    setDesignedPlace(option, where);
    setDesignedFont(option, msSans(9.75, true));
    scaleIndicator(option);
    return option;
}

// Language codes in option order: index 0, the empty string, stands for the system's language, and
// languageChosen sends these values.
const QStringList kLanguages = {QString(), QStringLiteral("sv"), QStringLiteral("en")};

}  // namespace

SettingsWindow::SettingsWindow() : Form("Installningar", tr("Inställningar"), 7200, 7560, TitleBar::CloseBox)
{
    setRole(Role::Dialog);
    sizeHeading = addLabel(this, "Label1", tr("Storlek"), place(240, 120, 6720, 330), msSans(12, true));
    // One left edge and one width per size option, so kSizes may hold at most five entries.
    const int sizeLefts[] = {240, 2160, 3360, 4560, 5760};
    const int sizeWidths[] = {1800, 1080, 1080, 1080, 1200};
    int index = 0;
    auto* sizes = new QButtonGroup(this);
    for (int percent : player_files::settings::kSizes) {
        const QString caption = percent == 0 ? tr("Automatisk") : QString::number(percent) + QStringLiteral(" %");
        // Size options are named Option1 to Option5 and the languages Option6 to Option8.
        const QByteArray name = "Option" + QByteArray::number(index + 1);
        QRadioButton* option = addOption(this, name.constData(), caption, place(sizeLefts[index], 480, sizeWidths[index], 375));
        option->setAccessibleDescription(tr("Storlek på spelet"));
        option->setToolTip(percent == 0 ? tr("Spelet får den storlek skrivbordet ger det.")
                                        : tr("Spelet ritas i den här storleken, så länge skärmen rymmer det."));
        sizes->addButton(option);
        sizeOptions << option;
        // percent is captured by value, so each option keeps its own size.
        connect(option, &QRadioButton::clicked, this, [this, percent] { emit sizeChosen(percent); });
        ++index;
    }

    languageHeading = addLabel(this, "Label2", tr("Språk"), place(240, 960, 6720, 330), msSans(12, true));
    // Each language in its own words, but the system's.
    const QString languageCaptions[] = {tr("Systemets"), QStringLiteral("Svenska"), QStringLiteral("English")};
    const int languageLefts[] = {240, 2520, 4440};
    auto* languages = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "Option" + QByteArray::number(6 + i);
        QRadioButton* option = addOption(this, name.constData(), languageCaptions[i], place(languageLefts[i], 1320, 1920, 375));
        option->setAccessibleDescription(tr("Språk"));
        option->setToolTip(i == 0 ? tr("Samma språk som systemet.") : tr("Spelet på det här språket."));
        languages->addButton(option);
        languageOptions << option;
        const QString language = kLanguages[i];
        connect(option, &QRadioButton::clicked, this, [this, language] { emit languageChosen(language); });
    }

    keysHeading = addLabel(this, "Label3", tr("Tangenter"), place(240, 1860, 6720, 330), msSans(12, true));
    keysHint = addLabel(this, "Label4", tr("Tryck på en tangent här och sedan på den nya tangenten; Esc ångrar."),
                        place(240, 2190, 6720, 300), msSans(8.25));
    int row = 0;
    for (Command command : kCommands) {
        // Rows are 390 twips apart: the fourth command (row 3) sits at 2550 + 3 * 390 = 3720.
        const int top = 2550 + row * 390;
        const QByteArray labelName = "Label" + QByteArray::number(5 + row);
        const QByteArray keyName = "Command" + QByteArray::number(3 + row);
        QLabel* label = addLabel(this, labelName.constData(), commandText(command), place(240, top, 3480, 360),
                                 msSans(9.75, true), Qt::AlignLeft | Qt::AlignVCenter);
        auto* chooser = new KeyChooser(tr("Tryck en tangent"), this);
        chooser->setObjectName(QString::fromLatin1(keyName));
        setDesignedPlace(chooser, place(3840, top, 3120, 360));
        setDesignedFont(chooser, msSans(9.75, true));
        chooser->setAutoDefault(false);
        chooser->setToolTip(tr("Tryck här och sedan på den nya tangenten; Esc ångrar."));
        label->setBuddy(chooser);
        // A chosen key is checked in chooseKey before it is stored.
        connect(chooser, &KeyChooser::keyChosen, this, [this, command](const QKeySequence& key) { chooseKey(command, key); });
        commandLabels << label;
        keyChoosers << chooser;
        ++row;
    }
    defaultsButton = addButton(this, "Command1", tr("Standardtangenter"), place(240, 6960, 3240, 495), msSans(12, true));
    defaultsButton->setToolTip(tr("Ger alla kommandon sina vanliga tangenter igen."));
    closeButton = addButton(this, "Command2", tr("Stäng"), place(3720, 6960, 3240, 495), msSans(12, true));
    closeButton->setToolTip(tr("Stänger inställningarna (Esc)."));
    connect(defaultsButton, &QPushButton::clicked, this, [this] {
        // Keys are reset first, so showKeys reads the defaults and keysChanged is emitted only
        // after the view matches.
        resetKeys();
        showKeys();
        emit keysChanged();
    });
    connect(closeButton, &QPushButton::clicked, this, [this] { hide(); });
    showKeys();
}

void SettingsWindow::showSettings(int size, const QString& language)
{
    const auto percent = std::find(std::begin(player_files::settings::kSizes), std::end(player_files::settings::kSizes), size);
    // A size that is not in kSizes checks the first option.
    const qsizetype sizeIndex = percent == std::end(player_files::settings::kSizes) ? 0 : percent - std::begin(player_files::settings::kSizes);
    sizeOptions[sizeIndex]->setChecked(true);
    // indexOf gives -1 for an unknown language, which max turns into 0, the system's option.
    languageOptions[std::max<qsizetype>(0, kLanguages.indexOf(language))]->setChecked(true);
    showKeys();
}

void SettingsWindow::showKeys()
{
    for (qsizetype i = 0; i < keyChoosers.size(); ++i) {
        // kCommands[i] is the command whose chooser was built in row i.
        const Command command = kCommands[i];
        const QKeySequence key = keyOf(command);
        keyChoosers[i]->showKey(key);
        commandLabels[i]->setText(commandText(command));
        // Read as what it does and its key: "Nästa dag: Ctrl+N".
        keyChoosers[i]->setAccessibleName(commandText(command) + QStringLiteral(": ") +
                                          key.toString(QKeySequence::NativeText));
    }
}

void SettingsWindow::chooseKey(Command command, const QKeySequence& key)
{
    // Choosing the key the command already has changes nothing and emits nothing.
    if (key == keyOf(command)) return;
    const QString problem = keyProblem(command, key);
    if (!problem.isEmpty()) {
        // A refused key leaves every key as it was; the problem text is shown as given.
        services::messageBox(problem);
        return;
    }
    setKey(command, key);
    showKeys();
    emit keysChanged();
}

void SettingsWindow::changeEvent(QEvent* event)
{
    // Command texts come from commandText rather than tr on the labels, so they are rewritten here
    // when the language changes.
    if (event->type() == QEvent::LanguageChange) showKeys();
    Form::changeEvent(event);
}

}  // namespace ui
