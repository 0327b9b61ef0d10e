/*
 * Notes when the watched window is first painted, by wrapping the delivery of each event in
 * notify.
 */
#include "PaintWatch.h"

#include <QWidget>

#include <ctime>

std::int64_t monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void PaintWatch::watch(std::function<bool(const QWidget *window)> isWatched)
{
    isWatched_ = std::move(isWatched);
    paintSeen_ = false;
    paintedAt_ = 0;
}

bool PaintWatch::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::Paint && isWatched_ && !paintedAt_ && receiver->isWidgetType())
        paintSeen_ = paintSeen_ || isWatched_(static_cast<QWidget *>(receiver)->window());
    ++depth_;
    const bool handled = QApplication::notify(receiver, event);
    --depth_;
    // The time is taken before the action runs, so the action's own cost is left out and a paint
    // it causes cannot run it again.
    if (depth_ == 0 && paintSeen_ && !paintedAt_) {
        paintedAt_ = monotonicNanoseconds();
        if (onPainted_)
            onPainted_();
    }
    return handled;
}
