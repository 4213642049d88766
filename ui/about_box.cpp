/*
 * Lays out the About box: a centred title and credit line, a word-wrapped plot and a back button.
 * The back button only hides the box, so the same form can be shown again.
 */
#include "ui/about_box.h"

namespace ui {

AboutBox::AboutBox() : Form("About", QStringLiteral("About DrankBaronen"), 6000, 4050, TitleBar::None)
{
    // The title and credit labels span the full width, from 0 to 6015, so horizontal centring is
    // against the whole form.
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    titleLabel = addLabel(this, "Label1", QStringLiteral("Drankbaronen v1.2a"), place(0, 240, 6015, 1215), arial(27.75, true), centre);
    creditLabel = addLabel(this, "Label2", tr("Ett spel av Drankbaronens utvecklare"), place(0, 1560, 6015, 375), msSans(12, true), centre);
    plotLabel = addLabel(this, "Label3", tr("Handling: Du spelar en arbetslös loser som försöker att komma upp sig i db träsket."), place(1440, 2160, 3015, 975), msSans(8.25, true), centre);
    plotLabel->setWordWrap(true);
    setRole(Role::Dialog);
    backButton = addButton(this, "Command1", tr("Tillbaka"), place(1920, 3240, 1815, 735), arial(12, true));
    connect(backButton, &QPushButton::clicked, this, [this] { hide(); });
}

}  // namespace ui
