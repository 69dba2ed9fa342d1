// SPDX-License-Identifier: MIT
#pragma once

#include "announcer.h"

#include <QPointer>
#include <QWidget>

// The toolkit's way of telling a screen reader a text, defined by the one source file CMake
// builds for the Qt version and the platform (announcer_announcement.cpp,
// announcer_value_change.cpp or announcer_notification.cpp).
struct Announcer::Way {
    explicit Way(QWidget* source) : source(source) {}
    void say(const QString& text);

    // Whether a reader says the text after what it is saying rather than cutting it off.
    static const bool kWaitsForTheReader;

    QPointer<QWidget> source;
    QPointer<QWidget> notice; // only where the text is shown as a notification
};
