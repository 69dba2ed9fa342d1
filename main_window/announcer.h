// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// Tells the user of a screen reader a new result, once, after what the reader says of the control
// the change came from (the colour just chosen, say), without cutting it off.
//
// Where Qt has announcements (6.8 and newer) it sends one, politely, from `source`: AT-SPI
// readers (Orca 45.2 and newer) and UI Automation readers (NVDA, Narrator) speak it after what
// they are saying. Older Qt has none, and its AT-SPI bridge sends changes of names and
// descriptions in a form Orca cannot speak. There, a control that takes the focus while the
// change is made (an arrow key moves the focus to the colour it chooses) carries the text as its
// description from the moment it gets the focus, so that the reader says it with the control;
// the control's own description comes back once the focus has left it. Otherwise the text is
// shown for a moment as a notification, which readers speak as it appears.
class Announcer : public QObject
{
public:
    explicit Announcer(QWidget* source);

    void announce(const QString& text);

private:
    void sayPending();
    void lend(QWidget* control, const QString& text);
    void giveBackLater();
    void notify(const QString& text);

    QPointer<QWidget> source_;
    QWidget* notice_ = nullptr;
    QString pending_;
    QPointer<QWidget> borrower_;
    QString borrowersDescription_;
};
