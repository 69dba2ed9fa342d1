// SPDX-License-Identifier: MIT
#include "value_entry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace
{

// Long enough for any way of writing a value, short enough to stay a value.
constexpr int kLongestText = 40;

// What assistive technology reads for the entry, and its tooltip.
const char kEntryName[] = "Значение для подбора цветов, например 4.7k, 4k7 или 470 Ом";
const char kEntryHint[] = "Enter подбирает цвета полос, Escape отменяет";

} // namespace

ValueEntry::ValueEntry(QLabel* valueLabel, QLabel* refusal)
    : QLineEdit(valueLabel->parentWidget()), valueLabel_(valueLabel), refusal_(refusal)
{
    setObjectName(QStringLiteral("txtResistor"));
    setGeometry(valueLabel->geometry());
    setFont(valueLabel->font());
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setFrame(false);
    setMaxLength(kLongestText);
    // No Tab stop: it has the focus while it is open, and Tab leaves it.
    setFocusPolicy(Qt::ClickFocus);
    // The label's white on the window's picture: no panel of its own.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, valueLabel->palette().color(QPalette::WindowText));
    setPalette(colours);
    // Its menu would be the toolkit's English one; the keys cut, copy and paste as usual.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAccessibleName(QString::fromUtf8(kEntryName));
    setAccessibleDescription(QString::fromUtf8(kEntryHint));
    setToolTip(QString::fromUtf8(kEntryHint));
    hide();
    connect(this, &QLineEdit::textEdited, refusal_, &QWidget::hide);
}

void ValueEntry::start(const QString& typed)
{
    focusBefore_ = window()->focusWidget();
    setFont(valueLabel_->font());
    valueLabel_->hide();
    show();
    raise();
    // Focused before it gets its text: a screen reader that hears of the text first takes the
    // focus as moved already (Orca 43 then does not read the entry).
    setFocus(Qt::OtherFocusReason);
    setText(typed);
    // A press anywhere but here leaves the entry, even where it moves no focus.
    qApp->installEventFilter(this);
}

void ValueEntry::leave()
{
    if (isHidden() || leaving_)
        return;
    leaving_ = true; // giving the focus back leaves it too
    qApp->removeEventFilter(this);
    refusal_->hide();
    // Given back before the entry hides, so that the focus moves once, straight back.
    if (hasFocus() && focusBefore_ && focusBefore_->isVisible())
        focusBefore_->setFocus(Qt::OtherFocusReason);
    hide();
    leaving_ = false;
    valueLabel_->show();
    clear();
}

void ValueEntry::refuse(const QString& why)
{
    refusal_->setText(why);
    refusal_->adjustSize();
    refusal_->show();
    refusal_->raise();
}

void ValueEntry::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (text().trimmed().isEmpty())
            leave();
        else
            emit entered(text());
        return;
    case Qt::Key_Escape:
        leave();
        return;
    default:
        QLineEdit::keyPressEvent(event);
        // Nothing of what the entry does not take, a digit above all, reaches the window.
        event->accept();
    }
}

void ValueEntry::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another window or a menu taking the focus for a while leaves the entry as it is.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        leave();
}

bool ValueEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched != this && watched->isWidgetType())
        leave();
    return false;
}
