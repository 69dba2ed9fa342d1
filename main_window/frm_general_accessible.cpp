// SPDX-License-Identifier: MIT
#include "frm_general_accessible.h"

#include "band_frame.h"
#include "colour_panel.h"
#include "label_accessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>

#include <utility>

namespace
{

const char kBandsName[] = "Полосы резистора";

QAccessibleInterface* windowInterfaceOf(QWidget* widget);
QAccessibleInterface* bandsOf(QWidget* window);

// A band picture: a radio button of the bands' group that selects its band, checked while the
// band is being edited, whose extent is the one cell that shows, not the whole strip. Pressed
// again, a selected band stays selected, as a radio button does.
class BandPictureAccessible : public QAccessibleWidget
{
public:
    explicit BandPictureAccessible(BandPicture* picture)
        : QAccessibleWidget(picture, QAccessible::RadioButton)
    {
    }

    QAccessibleInterface* parent() const override
    {
        if (QAccessibleInterface* bands = bandsOf(picture()->window()))
            return bands;
        return QAccessibleWidget::parent();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = picture()->isChecked();
        return state;
    }

    QRect rect() const override
    {
        const QRect cell = picture()->visibleCell();
        return QRect(picture()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }

    void doAction(const QString& action) override
    {
        // Both select the band; a selected band stays selected.
        if ((action == pressAction() || action == toggleAction()) && picture()->isEnabled())
            picture()->click();
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
    }

private:
    BandPicture* picture() const { return static_cast<BandPicture*>(widget()); }
};

// The four bands as one grouping, in place of their four frames. It stands for no widget of its
// own: the window makes it and answers for it.
class BandsAccessible : public QAccessibleInterface
{
public:
    BandsAccessible(QWidget* window, QList<BandPicture*> pictures)
        : window_(window), pictures_(std::move(pictures))
    {
    }

    bool isValid() const override { return window_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override
    {
        return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
    }
    int childCount() const override { return int(pictures_.size()); }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < pictures_.size()
                   ? QAccessible::queryAccessibleInterface(pictures_[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < pictures_.size(); ++i)
            if (child && child->object() == pictures_[i])
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* band = child(i); band && band->rect().contains(x, y))
                return band;
        return nullptr;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? QString::fromUtf8(kBandsName) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        QRect all;
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* band = child(i))
                all |= band->rect();
        return all;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> window_;
    QList<BandPicture*> pictures_;
};

// A widget whose children to assistive technology are not quite its child widgets: children()
// says which they are.
class RearrangedAccessible : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> all = children();
        return index >= 0 && index < all.size() ? all[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

protected:
    virtual QList<QAccessibleInterface*> children() const = 0;
};

// The main window: a frame named by its title, whose children are those of the widget but for
// the band frames, which give way to the one grouping of the bands, and the panel's heading,
// which stands before the panel.
class FrmGeneralAccessible : public RearrangedAccessible
{
public:
    explicit FrmGeneralAccessible(QWidget* window)
        : RearrangedAccessible(window, QAccessible::Window)
    {
    }

    ~FrmGeneralAccessible() override
    {
        if (bandsId_)
            QAccessible::deleteAccessibleInterface(bandsId_);
    }

    QAccessibleInterface* bands() const
    {
        if (QAccessibleInterface* made = QAccessible::accessibleInterface(bandsId_))
            return made;
        QList<BandPicture*> pictures;
        for (const BandFrame* frame : widget()->findChildren<BandFrame*>())
            pictures << frame->picture();
        bandsId_ =
            QAccessible::registerAccessibleInterface(new BandsAccessible(widget(), pictures));
        return QAccessible::accessibleInterface(bandsId_);
    }

private:
    QList<QAccessibleInterface*> children() const override
    {
        QList<QAccessibleInterface*> all;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            QObject* object = child ? child->object() : nullptr;
            if (qobject_cast<BandFrame*>(object)) {
                if (QAccessibleInterface* group = bands(); !all.contains(group))
                    all << group;
                continue;
            }
            if (auto* panel = qobject_cast<ColourPanel*>(object))
                all << QAccessible::queryAccessibleInterface(panel->heading());
            if (child)
                all << child;
        }
        return all;
    }

    mutable QAccessible::Id bandsId_ = 0;
};

// The colour panel: a grouping of its colour buttons; the heading it holds is met beside it.
class ColourPanelAccessible : public RearrangedAccessible
{
public:
    explicit ColourPanelAccessible(QWidget* panel)
        : RearrangedAccessible(panel, QAccessible::Grouping)
    {
    }

private:
    QList<QAccessibleInterface*> children() const override
    {
        const QLabel* heading = static_cast<ColourPanel*>(widget())->heading();
        QList<QAccessibleInterface*> all;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            if (QAccessibleInterface* child = QAccessibleWidget::child(i);
                child && child->object() != heading)
                all << child;
        return all;
    }
};

// The panel's heading, a label that stands in the window beside the panel.
class HeadingAccessible : public LabelAccessible
{
public:
    using LabelAccessible::LabelAccessible;

    QAccessibleInterface* parent() const override { return windowInterfaceOf(widget()); }
};

bool inFrmGeneral(QObject* object)
{
    return static_cast<QWidget*>(object)->window()->inherits("FrmGeneral");
}

QAccessibleInterface* windowInterfaceOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget->window());
}

QAccessibleInterface* bandsOf(QWidget* window)
{
    auto* frmGeneral = dynamic_cast<FrmGeneralAccessible*>(windowInterfaceOf(window));
    return frmGeneral ? frmGeneral->bands() : nullptr;
}

QAccessibleInterface* frmGeneralAccessibleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("FrmGeneral"))
        return new FrmGeneralAccessible(widget);
    if (className == QLatin1String("BandPicture"))
        return new BandPictureAccessible(static_cast<BandPicture*>(object));
    if (!inFrmGeneral(object))
        return nullptr;
    if (className == QLatin1String("ColourPanel"))
        return new ColourPanelAccessible(widget);
    // The panel's one label is its heading.
    if (className == QLatin1String("QLabel") && qobject_cast<ColourPanel*>(object->parent()))
        return new HeadingAccessible(static_cast<QLabel*>(object));
    if (className == QLatin1String("QLabel"))
        return new LabelAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

} // namespace

void installFrmGeneralAccessibility()
{
    static const bool installed = (QAccessible::installFactory(frmGeneralAccessibleFactory), true);
    Q_UNUSED(installed);
}
