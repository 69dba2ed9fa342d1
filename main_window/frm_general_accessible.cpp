// SPDX-License-Identifier: MIT
#include "frm_general_accessible.h"

#include "band_frame.h"
#include "colour_panel.h"
#include "frm_general.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

#include <algorithm>

namespace
{

// A band: a radio button of the bands' group whose extent is the colour cell it shows and takes
// clicks on (Qt's own would report a radio indicator the band does not draw), and which can be
// pressed, as any band is clicked. Pressed or toggled, it is selected; a selected band stays so.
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

// A caption: static text named by its text (Qt's own), which can also be read as text, character
// by character with each character's place on the screen (Qt's own cannot). One line, aligned as
// the label says; read-only, so no selection and the cursor at the start.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && label()->accessibleName().isEmpty()
                   ? label()->text()
                   : QAccessibleWidget::text(kind);
    }
    QString text(int startOffset, int endOffset) const override
    {
        const int start = std::clamp(startOffset, 0, characterCount());
        const int end =
            endOffset < 0 ? characterCount() : std::clamp(endOffset, start, characterCount());
        return label()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(label()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString whole = label()->text();
        if (offset < 0 || offset >= whole.size())
            return {};
        // Where the label draws its one line; a line taller than the label is cut off at its edges.
        const QFontMetrics metrics(label()->font());
        const QRect line = QStyle::alignedRect(
            label()->layoutDirection(), label()->alignment(),
            QSize(metrics.horizontalAdvance(whole), metrics.height()), label()->contentsRect());
        const QRect character =
            QRect(line.left() + metrics.horizontalAdvance(whole.left(offset)), line.top(),
                  metrics.horizontalAdvance(whole.mid(offset, 1)), line.height()) &
            label()->rect();
        return QRect(label()->mapToGlobal(character.topLeft()), character.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* frmGeneralAccessibleFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (qobject_cast<FrmGeneral*>(widget)) // to Qt a plain widget is a client area
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (qobject_cast<ColourPanel*>(widget) || qobject_cast<BandGroup*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (auto* band = qobject_cast<BandFrame*>(widget))
        return new BandAccessible(band);
    if (auto* label = qobject_cast<QLabel*>(widget);
        label && qobject_cast<FrmGeneral*>(label->window()))
        return new LabelAccessible(label);
    return nullptr;
}

} // namespace

void installFrmGeneralAccessibility()
{
    static const bool installed = (QAccessible::installFactory(frmGeneralAccessibleFactory), true);
    Q_UNUSED(installed);
}
