// SPDX-License-Identifier: MIT
#include "window_rules.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QPoint centredPosition(const QRect& screen, const QRect& available, QSize outerSize)
{
    const float left =
        (static_cast<float>(screen.width()) - static_cast<float>(outerSize.width())) / 2;
    const float top =
        (static_cast<float>(screen.height()) - static_cast<float>(outerSize.height())) / 2;
    return {std::max(screen.x() + qRound(left), available.left()),
            std::max(screen.y() + qRound(top), available.top())};
}

void centreOnScreen(QWidget* window, QSize outerSize)
{
    // The primary screen, as Windows opens programs there: not whichever screen holds (0, 0),
    // where a window that is not shown yet believes itself to be.
    const QScreen* screen = QGuiApplication::primaryScreen();
    window->move(centredPosition(screen->geometry(), screen->availableGeometry(), outerSize));
}

namespace
{

// The states in which a window manager sizes a window by itself.
constexpr Qt::WindowStates kResized = Qt::WindowMaximized | Qt::WindowFullScreen;

// Watches a fixed-size window and its native window. A maximised or full-screen window goes back
// to its normal state, and a native window in its normal state is put back to the window's own
// size, whenever either changes its size or state: a window manager may resize the native window
// after the window went back to normal (a late maximise under Wine), or restore the normal state
// but keep the maximised size. This is done from the event loop, once per burst of changes, not
// from inside the change the window system is still delivering.
class FixedSizeKeeper : public QObject
{
public:
    explicit FixedSizeKeeper(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show &&
            window_->windowHandle() != native_) {
            // The native window exists from the first show on (and anew if it was recreated).
            native_ = window_->windowHandle();
            if (native_)
                native_->installEventFilter(this);
        }
        if (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange)
            restoreLater();
        return false;
    }

private:
    void restoreLater()
    {
        if (restorePending_)
            return;
        restorePending_ = true;
        QTimer::singleShot(0, window_, [this] {
            restorePending_ = false;
            restore();
        });
    }

    void restore()
    {
        const QSize own = window_->minimumSize();
        if (own != window_->maximumSize())
            return;
        if (window_->windowState() & kResized) {
            // Its state change comes back here, for the size.
            window_->setWindowState(window_->windowState() & ~kResized);
        } else if (native_ && !(native_->windowStates() & kResized) && native_->size() != own) {
            native_->resize(own);
        }
    }

    QWidget* window_;
    QPointer<QWindow> native_;
    bool restorePending_ = false;
};

} // namespace

void keepFixedSize(QWidget* window)
{
    window->installEventFilter(new FixedSizeKeeper(window));
}

bool refuseModifiedPress(QAbstractButton* button, QKeyEvent* event)
{
    const int key = event->key();
    const bool space = key == Qt::Key_Space || key == Qt::Key_Select;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!(space || enter) || (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        return false;
    if (event->type() == QEvent::KeyRelease && space && button->isDown())
        button->setDown(false);
    event->ignore();
    return true;
}

namespace
{

// Swallows the rest of a double click (see swallowRestOfDoubleClick). It goes by the events'
// own timestamps, so that a click that waited in the queue while the new window was being made
// is judged by when it was made, and leaves once a later press has come or the time is long past.
class DoubleClickRest : public QObject
{
public:
    explicit DoubleClickRest(quint64 dismissedAt) : QObject(qApp), dismissedAt_(dismissedAt)
    {
        qApp->installEventFilter(this);
        // Events made within the interval are delivered long before this.
        QTimer::singleShot(4 * interval() + 1000, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->timestamp() - dismissedAt_ <= quint64(interval())) {
                swallowed_ |= mouse->button();
                return true;
            }
            if (!swallowed_)
                deleteLater();
            return false;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (!(swallowed_ & mouse->button()))
                return false;
            swallowed_ &= ~mouse->button();
            return true;
        }
        default:
            return false;
        }
    }

private:
    static int interval() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

    quint64 dismissedAt_;
    Qt::MouseButtons swallowed_;
};

} // namespace

void swallowRestOfDoubleClick(quint64 dismissedAt)
{
    new DoubleClickRest(dismissedAt);
}
