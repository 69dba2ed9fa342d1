// SPDX-License-Identifier: MIT
#include "announcer.h"

#include "announcer_way.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

Announcer::Announcer(QWidget* source) : QObject(source), way_(std::make_unique<Way>(source))
{
    // Whether the user works with keys or a pointer decides what the reader has already said.
    qApp->installEventFilter(this);
}

Announcer::~Announcer() = default;

void Announcer::announce(const QString& chosen, const QString& result)
{
    chosen_ = chosen;
    result_ = result;
    chosenByKey_ = lastInputByKey_;
    if (!pending_) {
        pending_ = true;
        // Told once the handler has finished, with the focus where it ends up.
        QTimer::singleShot(0, this, [this] { sayPending(); });
    }
}

void Announcer::sayPending()
{
    pending_ = false;
    const bool readerSaidChoice = chosenByKey_ && Way::kWaitsForTheReader;
    QString text = result_;
    if (!chosen_.isEmpty() && !readerSaidChoice)
        text = result_.isEmpty() ? chosen_ : chosen_ + QStringLiteral(": ") + result_;
    if (text.isEmpty())
        return;
    way_->say(text);
    emit told(text);
}

bool Announcer::waitsForTheReader()
{
    return Way::kWaitsForTheReader;
}

bool Announcer::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        lastInputByKey_ = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        lastInputByKey_ = false;
        break;
    default:
        break;
    }
    return false;
}
