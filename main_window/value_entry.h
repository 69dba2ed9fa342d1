// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QPointer>

class QLabel;

// Where a value is typed to get its colours. It stands in the place of the value label, in the
// label's font and colours, from the first digit typed until Enter hands its text on (`entered`)
// or Escape, a click elsewhere or the focus moving away leaves it with nothing changed. A refused
// text stays in it, with the reason in a balloon below, until it is edited or left.
class ValueEntry : public QLineEdit
{
    Q_OBJECT

public:
    // Shows in place of `valueLabel`; `refusal` is the balloon for refusals, a sibling below it.
    ValueEntry(QLabel* valueLabel, QLabel* refusal);

    // Opens the entry with the text typed so far, the caret after it.
    void start(const QString& typed);
    // Closes it, the value label shown again; the focus goes back to where it was when the
    // entry opened, unless it has moved elsewhere meanwhile.
    void leave();
    // Shows why the text was refused; the entry stays open.
    void refuse(const QString& why);

signals:
    void entered(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* valueLabel_;
    QLabel* refusal_;
    QPointer<QWidget> focusBefore_;
    bool leaving_ = false;
};
