/*
 * Shows up to three stretches where the player's run lost most against par's, each in a plain-text
 * label with a "Titta" button. The window is built empty; coach() fills it. coach() stores par's
 * run and the stretches, so a later click can emit watchChosen with that run and a day. Slots with
 * no stretch are blanked and their buttons hidden.
 */
#include "ui/coach_window.h"

namespace ui {

CoachWindow::CoachWindow() : Form("Coach", tr("Vad kostade mest?"), 9000, 6300, TitleBar::CloseBox)
{
    setRole(Role::Dialog);
    titleLabel = addLabel(this, "Label1", tr("Där tappade du mest mot par"), place(180, 120, 8640, 420), msSans(13.5, true),
                          Qt::AlignHCenter | Qt::AlignTop);
    const char* labels[] = {"Label2", "Label3", "Label4"};
    const char* buttons[] = {"Command1", "Command2", "Command3"};
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows start at 720, 2400 and 4080. Each label is 1560 tall, which leaves a 120 gap
        // between rows.
        const int top = 720 + static_cast<int>(i) * 1680;
        stretchLabels[i] = addLabel(this, labels[i], QString(), place(180, top, 6900, 1560), msSans(9.75, true));
        stretchLabels[i]->setWordWrap(true);
        stretchLabels[i]->setTextFormat(Qt::PlainText);
        watchButtons[i] = addButton(this, buttons[i], tr("Titta"), place(7200, top, 1620, 495), msSans(9.75, true));
        watchButtons[i]->setToolTip(tr("Spelar par:s år från den första dagen av sträckan."));
        // The index is captured by value and checked against the stretch count, because coach()
        // may have found fewer than three. The day sent is the days played before the stretch: a
        // firstDay of 5 sends 4.
        connect(watchButtons[i], &QPushButton::clicked, this, [this, i] {
            if (i < stretches_.size()) emit watchChosen(par_, stretches_[i].firstDay - 1);
        });
    }
    closeButton = addButton(this, "Command4", tr("Stäng"), place(7200, 5700, 1620, 495), msSans(9.75, true));
    closeButton->setToolTip(tr("Stänger fönstret (Esc)."));
    connect(closeButton, &QPushButton::clicked, this, [this] { hide(); });
}

void CoachWindow::coach(const rules::Run& player, const rules::Run& par)
{
    par_ = par;
    stretches_ = par::costliest(player, par);
    for (std::size_t i = 0; i < 3; ++i) {
        const bool shown = i < stretches_.size();
        // With no stretches, the first label gets the sentence saying the player never fell
        // further behind than at the start, and the other two are emptied.
        stretchLabels[i]->setText(shown ? stretches_[i].said
                                        : (i == 0 ? tr("Du låg aldrig längre efter par än i början.") : QString()));
        watchButtons[i]->setVisible(shown);
        if (shown) watchButtons[i]->setAccessibleDescription(stretches_[i].said);
    }
    // Focus goes to a visible control: the first "Titta" button when there is a stretch, otherwise
    // "Stäng".
    if (!stretches_.empty())
        watchButtons[0]->setFocus(Qt::OtherFocusReason);
    else
        closeButton->setFocus(Qt::OtherFocusReason);
}

}  // namespace ui
