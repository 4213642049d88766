#pragma once
// Work done on a thread of its own while the windows go on painting: a
// wait (for a lock another program holds, say) never freezes a window.
// What the player does meanwhile waits until the work is done.

#include <QEventLoop>
#include <QMetaObject>
#include <optional>
#include <thread>
#include <utility>

namespace ui {

template <typename Work>
auto offTheWindowThread(Work work) -> decltype(work())
{
    std::optional<decltype(work())> result;
    QEventLoop loop;
    std::thread worker([&] {
        result.emplace(work());
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    return std::move(*result);
}

}  // namespace ui
