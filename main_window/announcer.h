// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

// Tells the user of a screen reader what a change chose and its result, once, in one utterance
// ("Оранжевый: 6300 kOm ±5%"), after the handler that made the change has finished.
//
// How it is told depends on the toolkit, and only this class knows which way is built. Qt 6.8
// and newer send an announcement, politely, which readers (Orca 45.2 and newer, NVDA, Narrator)
// speak after what they are saying: when a key chose (it moved the focus onto the choice, or
// pressed what has the focus), the reader has just said the choice, and only the result is
// told. Older Qt has no announcements: on Windows the text is a value change that Qt hands to UI
// Automation readers as a notification, elsewhere it is shown for a moment as a notification
// widget; readers speak either at once, cutting off what they were saying, so it always names
// the choice.
class Announcer : public QObject
{
    Q_OBJECT

public:
    // `source` is the control the result is shown in; the announcer lives as long as it.
    explicit Announcer(QWidget* source);
    ~Announcer() override;

    // `chosen` names what the change chose (a colour, a band), `result` the result it gives;
    // either may be empty. A later call before the telling replaces an earlier one.
    void announce(const QString& chosen, const QString& result);

    // Whether the reader says what is told after what it is saying (else it is cut off).
    static bool waitsForTheReader();

signals:
    // What was told, as it was handed to the reader.
    void told(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Way; // the toolkit's way of telling, one source file per way
    void sayPending();

    std::unique_ptr<Way> way_;
    QString chosen_, result_;
    bool pending_ = false;
    bool chosenByKey_ = false;
    bool lastInputByKey_ = false;
};
