#include "ui/highscore_window.h"

#include "rules/highscores.h"
#include "rules/identities.h"
#include "rules/translation.h"
#include "ui/kit/services.h"

namespace ui {

HighscoreWindow::HighscoreWindow() : Form("Topplista", tr("Topplista"), 11400, 8280, TitleBar::CloseBox)
{
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    const Font heading = msSans(13.5, true);
    const Font rows = msSans(9.75, true);
    Label1 = addLabel(this, "Label1", tr("Topplista"), place(0, 120, 11400, 735), arial(27.75, true), centre);
    Label2 = addLabel(this, "Label2", tr("1 år"), place(360, 960, 5220, 375), heading);
    List1 = addListBox(this, "List1", place(360, 1380, 5220, 2700), rows);
    Label3 = addLabel(this, "Label3", tr("2 år"), place(5820, 960, 5220, 375), heading);
    List2 = addListBox(this, "List2", place(5820, 1380, 5220, 2700), rows);
    Label4 = addLabel(this, "Label4", tr("3 år"), place(360, 4260, 5220, 375), heading);
    List3 = addListBox(this, "List3", place(360, 4680, 5220, 2700), rows);
    Label5 = addLabel(this, "Label5", tr("5 år"), place(5820, 4260, 5220, 375), heading);
    List4 = addListBox(this, "List4", place(5820, 4680, 5220, 2700), rows);
    Command1 = addButton(this, "Command1", tr("Stäng"), place(4612, 7530, 2175, 615), arial(12, true));
    Command1->setToolTip(tr("Stänger Topplista (Esc)."));
    List1->setAccessibleName(tr("Topplista för 1 år"));
    List2->setAccessibleName(tr("Topplista för 2 år"));
    List3->setAccessibleName(tr("Topplista för 3 år"));
    List4->setAccessibleName(tr("Topplista för 5 år"));
    setRole(Role::Dialog);
    for (QListWidget* list : {List1, List2, List3, List4}) {
        list->setToolTip(tr("Plats, namn, förmögenhet (pengar och banker), langare och datum."));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Hide(); });
}

void HighscoreWindow::showList(int gameYears, int place)
{
    const rules::highscores::Stored stored = rules::highscores::load();
    if (stored.setAside)
        services::messageBox(tr("Topplistan gick inte att läsa. Den har lagts undan som ") + stored.setAsideAs +
                             tr(" och en ny lista börjar."));
    if (!stored.problem.isEmpty()) services::messageBox(stored.problem);
    const std::array<QListWidget*, 4> lists{List1, List2, List3, List4};
    markedList_ = place > 0 ? static_cast<int>(rules::highscores::listOf(gameYears)) : -1;
    markedRow_ = place > 0 ? place - 1 : -1;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        QListWidget& list = *lists[i];
        list.clear();
        int row = 0;
        for (const rules::HighScore& entry : stored.lists[i]) {
            const QString name = rules::shown("Name", entry.name.isEmpty() ? rules::kNoName : entry.name);
            auto* item = new QListWidgetItem(
                QString::number(row + 1) + QStringLiteral(". ") + name + QStringLiteral("  ") +
                    QString::number(entry.worth) + tr(" kr  ") +
                    QString::number(entry.dealers) + tr(" langare  ") +
                    entry.date.toString(Qt::ISODate),
                &list);
            if (static_cast<int>(i) == markedList_ && row == markedRow_) {
                QFont bold = list.font();
                bold.setUnderline(true);
                item->setFont(bold);
                item->setBackground(QColor(255, 236, 150));
                item->setForeground(QColor(Qt::black));
                list.setCurrentItem(item);
            }
            ++row;
        }
        if (static_cast<int>(i) != markedList_) list.setCurrentRow(-1);
    }
    if (markedList_ >= 0 && markedRow_ >= 0) lists[markedList_]->setFocus();
}

}  // namespace ui
