#include "core/ferment_queue.h"

#include "core/game_state.h"
#include "ui/form2.h"

namespace FermentQueue {
namespace {

QListWidget& daysList() { return *form2().List1; }
QListWidget& litersList() { return *form2().List2; }

long long valueAt(QListWidget& list, int index)
{
    const QListWidgetItem* item = list.item(index);
    return item ? item->text().toLongLong() : 0;
}

void setValueAt(QListWidget& list, int index, long long value)
{
    if (QListWidgetItem* item = list.item(index)) item->setText(QString::number(value));
}

// Takes one day off batch i and gives the days now left.
long long countDown(int index)
{
    const long long left = valueAt(daysList(), index) - 1;
    setValueAt(daysList(), index, left);
    return left;
}

void deliver(int index)
{
    game.mash = core::clampI32(static_cast<long long>(game.mash) + valueAt(litersList(), index));
}

// Adds the batch's liters to mash and takes it out of both lists.
void finish(int index)
{
    deliver(index);
    delete litersList().takeItem(index);
    delete daysList().takeItem(index);
}

}  // namespace

int Count() { return daysList().count(); }

void Add(int liters)
{
    daysList().addItem(QStringLiteral("14"));
    litersList().addItem(QString::number(liters));
}

std::vector<Batch> Batches()
{
    std::vector<Batch> batches;
    for (int i = 0; i < Count(); ++i) batches.push_back({valueAt(daysList(), i), valueAt(litersList(), i)});
    return batches;
}

void Restore(const std::vector<Batch>& batches)
{
    daysList().clear();
    litersList().clear();
    for (const Batch& batch : batches) {
        daysList().addItem(QString::number(batch.daysLeft));
        litersList().addItem(QString::number(batch.liters));
    }
}

void Tick()
{
    const int n = Count();
    if (n == 0) return;
    if (n == 1) {
        // A lone batch finishes once its count is used up, also when an
        // earlier tick left it at 0 or below.
        if (countDown(0) <= 0) finish(0);
        return;
    }
    if (n == 2) {
        if (countDown(1) <= 0) {
            // Both finish together, the newer one's liters first.
            deliver(1);
            deliver(0);
            daysList().clear();
            litersList().clear();
            return;
        }
        // The older batch may show "0" for a day; it finishes below 0.
        if (countDown(0) < 0) finish(0);
        return;
    }
    // Three or four batches: newest first, each counted once.
    for (int i = n - 1; i >= 0; --i)
        if (countDown(i) == 0) finish(i);
}

}  // namespace FermentQueue
