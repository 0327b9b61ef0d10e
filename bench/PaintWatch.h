#pragma once

#include <QApplication>

#include <cstdint>
#include <functional>

// The application of every measured program: it knows when a window has been painted. A
// widget window paints and flushes its backing store while it handles an Expose or an
// UpdateRequest, so the moment the outermost event in which one of the watched window's
// widgets got a Paint event has returned is the moment the window is drawn and handed to
// the display.
class PaintWatch : public QApplication
{
public:
    using QApplication::QApplication;

    // Watches the top-level widget that `isWatched` picks; paints count from now on, and
    // the last moment is forgotten.
    void watch(std::function<bool(const QWidget *window)> isWatched);
    // Whether, and when (monotonic clock, in nanoseconds), the watched window was painted.
    bool painted() const { return paintedAt_ != 0; }
    std::int64_t paintedAt() const { return paintedAt_; }
    // Runs whatever is to be run when the window has been painted, at that moment.
    void onPainted(std::function<void()> action) { onPainted_ = std::move(action); }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::function<bool(const QWidget *)> isWatched_;
    std::function<void()> onPainted_;
    int depth_ = 0;
    bool paintSeen_ = false;
    std::int64_t paintedAt_ = 0;
};

// The monotonic clock in nanoseconds, the same in every process.
std::int64_t monotonicNanoseconds();
