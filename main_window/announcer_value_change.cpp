// SPDX-License-Identifier: MIT
// Qt before 6.8 on Windows: no announcements, and a notification widget reaches no UI Automation
// reader. Qt's Windows bridge turns a change of a string value into a UI Automation notification
// (most recent first), which NVDA and Narrator speak at once, cutting off what they were saying.
#include "announcer_way.h"

#include <QAccessible>

const bool Announcer::Way::kWaitsForTheReader = false;

void Announcer::Way::say(const QString& text)
{
    if (!source)
        return;
    QAccessibleValueChangeEvent event(source, text);
    QAccessible::updateAccessibility(&event);
}
