// SPDX-License-Identifier: MIT
// Qt before 6.8 has no announcements: the text is the name of a notification shown for a moment,
// which readers speak as it appears. (Its AT-SPI bridge sends a changed description with the
// object in place of the text, which Orca 43 cannot speak, so no control's description may carry
// it.)
#include "announcer_way.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace
{

// A widget with no extent at the value it tells of: nothing to paint, nothing in the way of the
// mouse, and showing and hiding it repaints nothing.
class Notice : public QWidget
{
public:
    using QWidget::QWidget;
};

QAccessibleInterface* noticeFactory(const QString&, QObject* object)
{
    if (auto* notice = dynamic_cast<Notice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

} // namespace

const bool Announcer::Way::kWaitsForTheReader = false;

void Announcer::Way::say(const QString& text)
{
    if (!source)
        return;
    if (!notice) {
        static const bool installed = (QAccessible::installFactory(noticeFactory), true);
        Q_UNUSED(installed);
        notice = new Notice(source->parentWidget());
        notice->setGeometry(QRect(source->pos(), QSize(0, 0)));
    }
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
    QTimer::singleShot(0, notice.data(), &QWidget::hide);
}
