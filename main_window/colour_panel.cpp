// SPDX-License-Identifier: MIT
#include "colour_panel.h"

#include "captions.h"
#include "colour_code.h"
#include "frm_general_layout.h"
#include "window_rules.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>

using namespace FrmGeneralLayout;

// One colour button per colour code.
static_assert(kSwcColorTops.size() == kColourCount);

namespace
{

// Design-time caption, replaced before the window is first shown.
const char kHeadingPlaceholder[] = "Метка 0";
constexpr qreal kHeadingPointSize = 12;
// The heading's white text stands on this dark slate blue (contrast about 7:1) instead of the
// pale button face, on which white cannot be read.
const QColor kHeadingBackground(0x3C, 0x5A, 0x78);

const char kPanelAccessibleName[] = "Цвет выбранной полосы: Полоса %1"; // band number
// The heading's caption says "Метка"; its description names the band as the bands are named.
const char kHeadingAccessibleDescription[] = "Редактируемая полоса: Полоса %1";

// The colour list is one Tab stop, at the checked colour. A click gives the colour it chose the
// focus once it is checked (see ColourButton::mouseReleaseEvent), not when the button goes down,
// so that a screen reader meets the colour chosen, not one about to be.
void makeCheckedColourTheStop(const QButtonGroup* colours)
{
    for (QAbstractButton* colour : colours->buttons())
        colour->setFocusPolicy(colour == colours->checkedButton() ? Qt::StrongFocus : Qt::NoFocus);
}

// A colour option button takes a click anywhere in its rectangle, not only on its circle and
// caption, so that a click past a short caption such as "Белый" chooses the colour too.
class ColourButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    // Drawn as the style draws a radio button, except that a circle taller than the row (Fusion's
    // is 14 px high, the rows 13) is drawn as high as the row and centred on it, so that it is
    // always whole.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);

        QStyleOptionButton indicator = option;
        indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
        if (indicator.rect.height() > height()) {
            const int side = height();
            indicator.rect = QRect(indicator.rect.center().x() - side / 2, 0, side, side);
        }
        painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

        QStyleOptionButton label = option;
        label.rect = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
        painter.drawControl(QStyle::CE_RadioButtonLabel, label);

        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

    // Space with a modifier is no press. The arrows are Qt's: they choose the colour above or
    // below that the band can take, as a click would, and stop at the ends.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!refuseModifiedPress(this, event))
            QRadioButton::keyPressEvent(event);
    }

    void keyReleaseEvent(QKeyEvent* event) override
    {
        if (!refuseModifiedPress(this, event))
            QRadioButton::keyReleaseEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool clicked = isDown() && hitButton(event->position().toPoint());
        QRadioButton::mouseReleaseEvent(event);
        if (clicked && isChecked())
            setFocus(Qt::MouseFocusReason);
    }

    // Qt makes the colour that had the focus last the group's Tab stop; once the focus leaves
    // it, the stop goes back to the checked colour.
    void focusOutEvent(QFocusEvent* event) override
    {
        QRadioButton::focusOutEvent(event);
        if (group())
            makeCheckedColourTheStop(group());
    }
};

} // namespace

ColourPanel::ColourPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setGeometry(pixelRect(kPicture1));
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(kPicture1BorderPixels);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // Children are placed inside the border.
    const QPoint insideBorder(kPicture1BorderPixels, kPicture1BorderPixels);

    heading_ = createLabel("lblLine", kHeadingPlaceholder, kHeadingPointSize,
                           pixelRect(kLblLine).translated(insideBorder + pos()), parent);
    heading_->setAutoFillBackground(true);
    heading_->setBackgroundRole(QPalette::Window); // not the panel's button face
    QPalette headingPalette = heading_->palette();
    headingPalette.setColor(QPalette::Window, kHeadingBackground);
    heading_->setPalette(headingPalette);

    auto* group = new QButtonGroup(this);
    for (int code = 0; code < kColourCount; ++code) {
        auto* button = new ColourButton(QString::fromUtf8(colourCode(code).name), this);
        button->setObjectName(QStringLiteral("swcColor_%1").arg(code));
        button->setGeometry(pixelRect({kSwcColorLeft, kSwcColorTops[static_cast<std::size_t>(code)],
                                       kSwcColorWidth, kSwcColorHeight})
                                .translated(insideBorder));
        // Painted on the panel's own face, so that repainting a colour (on press, and when it is
        // checked or unchecked) does not repaint the panel beneath it.
        button->setAutoFillBackground(true);
        button->setBackgroundRole(QPalette::Button);
        group->addButton(button, code);
    }
    colours_ = ButtonArray<QRadioButton>(group);
    colours_[0]->setChecked(true);
    // Every colour takes the focus until the window has put them all in its Tab order (Qt leaves
    // a control that takes no focus out of it); the first colour checked or offered makes the
    // checked one the only stop.

    // Whatever checks a colour chooses it: a click, an arrow key, or a screen reader's or switch
    // device's toggle action, which checks the button without clicking it. The panel's own
    // check() is kept out by blocking the group's signals.
    connect(group, &QButtonGroup::idToggled, this, [this](int code, bool checked) {
        if (!checked)
            return;
        const bool hadFocus = listHasFocus();
        emit colourChosen(code);
        keepStopOnChecked(hadFocus);
    });
}

void ColourPanel::check(int code)
{
    const bool hadFocus = listHasFocus();
    QRadioButton* chosen = colours_[code];
    {
        const QSignalBlocker notAChoice(colours_.group());
        chosen->setChecked(true);
    }
    keepStopOnChecked(hadFocus);
}

void ColourPanel::offer(const std::function<bool(int code)>& offered)
{
    const bool hadFocus = listHasFocus();
    for (const auto& [code, button] : colours_.elements())
        button->setEnabled(offered(code));
    keepStopOnChecked(hadFocus);
}

void ColourPanel::showBand(int band, const QString& caption)
{
    heading_->setText(caption);
    // Described and named anew only when the band changed, as the bands are renamed.
    const QString edited = QString::fromUtf8(kHeadingAccessibleDescription).arg(band);
    if (heading_->accessibleDescription() != edited) {
        heading_->setAccessibleDescription(edited);
        setAccessibleName(QString::fromUtf8(kPanelAccessibleName).arg(band));
    }
}

bool ColourPanel::listHasFocus() const
{
    const auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    return focused && focused->group() == colours_.group();
}

void ColourPanel::keepStopOnChecked(bool listHadFocus)
{
    makeCheckedColourTheStop(colours_.group());
    // While the keyboard works in the list, the focus stays on the checked colour, whatever
    // checked it (a screen reader's toggle action, a band selected from elsewhere).
    if (QAbstractButton* checked = colours_.group()->checkedButton(); checked && listHadFocus)
        checked->setFocus(Qt::OtherFocusReason);
}
