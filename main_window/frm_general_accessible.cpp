// SPDX-License-Identifier: MIT
#include "frm_general_accessible.h"

#include "band_frame.h"
#include "colour_panel.h"
#include "frm_general.h"
#include "label_accessible.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace
{

// A band: a radio button of the bands' group whose extent is the colour cell it shows and takes
// clicks on (Qt's own would report a radio indicator the band does not draw), and which can be
// pressed, as any band is clicked. Pressed or toggled, it is selected; a selected band stays selected.
class BandAccessible : public QAccessibleWidget
{
public:
    explicit BandAccessible(BandFrame* band) : QAccessibleWidget(band, QAccessible::RadioButton) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = band()->isChecked();
        state.focusable = true; // the arrows reach every band, though Tab only the selected one
        return state;
    }

    QRect rect() const override
    {
        const QRect cell = band()->visibleStrip();
        return QRect(band()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }

    void doAction(const QString& action) override
    {
        if ((action == pressAction() || action == toggleAction()) && band()->isEnabled())
            band()->click();
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
    }

private:
    BandFrame* band() const { return static_cast<BandFrame*>(widget()); }
};

// What Qt cannot know of the main window's widgets: that the window itself is a window (to Qt a
// plain widget is a client area), that the colour panel and the bands' container are groups of
// radio buttons, what a band is, and that a label's text can be read as text. Everything else is
// Qt's own.
QAccessibleInterface* frmGeneralAccessibleFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (qobject_cast<FrmGeneral*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (auto* band = qobject_cast<BandFrame*>(widget))
        return new BandAccessible(band);
    if (qobject_cast<ColourPanel*>(widget) || qobject_cast<BandGroup*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (auto* label = qobject_cast<QLabel*>(widget); label && qobject_cast<FrmGeneral*>(label->window()))
        return new LabelAccessible(label);
    return nullptr;
}

} // namespace

void installFrmGeneralAccessibility()
{
    static const bool installed = (QAccessible::installFactory(frmGeneralAccessibleFactory), true);
    Q_UNUSED(installed);
}
