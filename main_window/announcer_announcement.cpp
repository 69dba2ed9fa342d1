// SPDX-License-Identifier: MIT
// Qt 6.8 and newer: an announcement, which AT-SPI and UI Automation readers speak politely.
#include "announcer_way.h"

#include <QAccessible>

const bool Announcer::Way::kWaitsForTheReader = true;

void Announcer::Way::say(const QString& text)
{
    if (!source)
        return;
    QAccessibleAnnouncementEvent event(source, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}
