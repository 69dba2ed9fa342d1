// SPDX-License-Identifier: MIT
#include "announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <utility>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#define RESISTOR_HAS_ANNOUNCEMENTS 1
#endif

Announcer::Announcer(QWidget* source) : QObject(source), source_(source)
{
#ifndef RESISTOR_HAS_ANNOUNCEMENTS
    // Qt tells assistive technology of a new focus only after this signal, so a control that
    // takes the focus now carries the text when the reader first reads it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old && old == borrower_)
            giveBackLater();
        if (!pending_.isEmpty() && now && source_ && now->window() == source_->window())
            lend(now, std::exchange(pending_, {}));
    });
#endif
}

void Announcer::announce(const QString& text)
{
    // Said once the handler that made the change has finished, with the focus where it ends up.
    const bool scheduled = !pending_.isEmpty();
    pending_ = text;
    if (!scheduled)
        QTimer::singleShot(0, this, [this] { sayPending(); });
}

void Announcer::sayPending()
{
    if (pending_.isEmpty() || !source_)
        return;
    const QString text = std::exchange(pending_, {});
#ifdef RESISTOR_HAS_ANNOUNCEMENTS
    QAccessibleAnnouncementEvent event(source_, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    notify(text);
#endif
}

void Announcer::notify(const QString& text)
{
    // A control still carrying an earlier result would go on telling it.
    giveBackLater();
    if (!notice_) {
        // At the value it tells of, with no extent: nothing to paint, nothing in the way of the
        // mouse, and showing and hiding it repaints nothing.
        notice_ = new QWidget(source_->parentWidget());
        notice_->setObjectName(QStringLiteral("resultNotice"));
        notice_->setGeometry(QRect(source_->pos(), QSize(0, 0)));
    }
    notice_->hide();
    notice_->setAccessibleName(text);
    notice_->show();
    QTimer::singleShot(0, notice_, &QWidget::hide);
}

void Announcer::lend(QWidget* control, const QString& text)
{
    if (control != borrower_) {
        giveBackLater();
        borrower_ = control;
        borrowersDescription_ = control->accessibleDescription();
    }
    control->setAccessibleDescription(text);
}

void Announcer::giveBackLater()
{
    // Given back after the reader has learnt where the focus went: a change to a control without
    // the focus is not spoken.
    if (!borrower_)
        return;
    QTimer::singleShot(0, borrower_.data(),
                       [control = borrower_, description = borrowersDescription_] {
                           if (control)
                               control->setAccessibleDescription(description);
                       });
    borrower_ = nullptr;
}
