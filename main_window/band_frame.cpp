// SPDX-License-Identifier: MIT
#include "band_frame.h"

#include "colour_code.h"
#include "frm_general_layout.h"
#include "pictures.h"
#include "run_time_error.h"
#include "window_rules.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace FrmGeneralLayout;

namespace
{

const char kBandsName[] = "Полосы резистора";
const char kBandDescription[] =
    "Стрелки вверх и вниз или щелчок выбирают полосу для изменения цвета";

QRect frameRect(int band)
{
    return pixelRect({kPicLineLeft, kPicLineTops[static_cast<std::size_t>(band)], kPicLineWidth,
                      kPicLineHeight});
}

} // namespace

BandFrame::BandFrame(int band, std::shared_ptr<pictures::SharedPicture> strip, QWidget* group)
    : QRadioButton(group), strip_(std::move(strip))
{
    setObjectName(QStringLiteral("picLine_%1").arg(band));
    setAccessibleDescription(QString::fromUtf8(kBandDescription));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // A click gives the band the focus once it is selected (see mouseReleaseEvent), not when the
    // button goes down, so that a screen reader meets the band selected, not about to be.
    setFocusPolicy(Qt::TabFocus);
    setPictureTop(0);
}

void BandFrame::setPictureTop(float units)
{
    const double pixels = std::round(static_cast<double>(units) * height());
    // A top that no widget coordinate can hold is refused like any impossible move.
    if (!(std::fabs(pixels) <= 1e6))
        throw RunTimeError(RunTimeError::Kind::Overflow);
    const QRect place(QPoint(0, static_cast<int>(pixels)),
                      pixelSize(kPicLineColorWidth, kPicLineColorHeight));
    // Every band is shown anew after each change: only a band whose colour changed repaints.
    if (place == stripPlace_)
        return;
    stripPlace_ = place;
    update();
}

bool BandFrame::showsFocusCue() const
{
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

bool BandFrame::hitButton(const QPoint& pos) const
{
    return visibleStrip().contains(pos);
}

void BandFrame::paintEvent(QPaintEvent*)
{
    // Only the part of the strip inside the frame is painted, scaled here to the device pixels
    // it covers and then drawn one to one. Leaving the scaling of a source rectangle to the
    // paint engine lets rows of the neighbouring cell show or outline columns drop out at
    // fractional scale factors, differently from one Qt release to the next.
    const QRect visible = visibleStrip();
    if (visible.isEmpty())
        return;
    const QPixmap& strip = strip_->suited(devicePixelRatioF());
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const QRectF mapped = toDevice.mapRect(QRectF(visible));
    const QRect device(QPoint(qRound(mapped.left()), qRound(mapped.top())),
                       QPoint(qRound(mapped.right()) - 1, qRound(mapped.bottom()) - 1));
    if (device.isEmpty())
        return;
    if (scaled_.isNull() || stripPlace_ != scaledPlace_ || device != scaledDevice_ ||
        strip.cacheKey() != scaledStrip_) {
        scaled_ = scaledCell(strip, device, toDevice);
        scaledPlace_ = stripPlace_;
        scaledDevice_ = device;
        scaledStrip_ = strip.cacheKey();
    }
    // Device coordinates: undo the scaling the window system adds after the world transform.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    painter.drawImage(device.topLeft(), scaled_);
}

QImage BandFrame::scaledCell(const QPixmap& strip, const QRect& device,
                             const QTransform& toDevice) const
{
    const QRect visible = visibleStrip();
    const QRect inStrip = visible.translated(-stripPlace_.topLeft());
    const qreal ratio = strip.devicePixelRatio();
    const QImage source =
        strip
            .copy(QRect(QPoint(qRound(inStrip.x() * ratio), qRound(inStrip.y() * ratio)),
                        QSize(qRound(inStrip.width() * ratio), qRound(inStrip.height() * ratio))))
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Each device pixel shows the source pixel under its centre (nearest neighbour), clamped
    // to the visible part so that no neighbouring cell can show in a partly covered edge pixel.
    const QTransform toLogical = toDevice.inverted();
    const auto sourceIndex = [ratio](qreal logical, int origin, int count) {
        const auto index = static_cast<int>(std::floor((logical - origin) * ratio));
        return std::clamp(index, 0, count - 1);
    };
    QImage scaled(device.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<int> sourceX(static_cast<std::size_t>(scaled.width()));
    for (int x = 0; x < scaled.width(); ++x)
        sourceX[static_cast<std::size_t>(x)] = sourceIndex(
            toLogical.map(QPointF(device.left() + x + 0.5, 0)).x(), visible.x(), source.width());
    for (int y = 0; y < scaled.height(); ++y) {
        const int sourceY = sourceIndex(toLogical.map(QPointF(0, device.top() + y + 0.5)).y(),
                                        visible.y(), source.height());
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sourceY));
        auto* out = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x)
            out[x] = in[sourceX[static_cast<std::size_t>(x)]];
    }
    return scaled;
}

void BandFrame::keyPressEvent(QKeyEvent* event)
{
    // Any key shows that the user works with the keyboard, which makes the focus cue appear.
    if (!window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        window()->update();
    }
    if (refuseModifiedPress(this, event))
        return;
    const int key = event->key();
    const int step = key == Qt::Key_Up || key == Qt::Key_Left      ? -1
                     : key == Qt::Key_Down || key == Qt::Key_Right ? 1
                                                                   : 0;
    if (step != 0) {
        // Selected before it takes the focus, so that a screen reader meets it selected.
        if (QAbstractButton* next = group() ? group()->button(group()->id(this) + step) : nullptr) {
            next->click();
            next->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        click(); // as Space does (on its release)
    else
        QRadioButton::keyPressEvent(event);
}

void BandFrame::keyReleaseEvent(QKeyEvent* event)
{
    if (!refuseModifiedPress(this, event))
        QRadioButton::keyReleaseEvent(event);
}

void BandFrame::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked = isDown() && hitButton(event->position().toPoint());
    QRadioButton::mouseReleaseEvent(event);
    if (clicked)
        setFocus(Qt::MouseFocusReason);
}

BandGroup::BandGroup(std::shared_ptr<pictures::SharedPicture> strip, QWidget* window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("bands"));
    setAccessibleName(QString::fromUtf8(kBandsName));
    QRect all;
    for (int band = 1; band <= kBandCount; ++band)
        all |= frameRect(band);
    setGeometry(all);

    auto* group = new QButtonGroup(this);
    for (int band = 1; band <= kBandCount; ++band) {
        auto* frame = new BandFrame(band, strip, this);
        frame->setGeometry(frameRect(band).translated(-all.topLeft()));
        group->addButton(frame, band);
    }
    frames_ = ButtonArray<BandFrame>(group);
    connect(group, &QButtonGroup::idToggled, this, [this](int band, bool checked) {
        if (checked)
            emit bandChosen(band);
    });
}

void BandGroup::check(int band)
{
    BandFrame* frame = frames_[band];
    const QSignalBlocker notAChoice(frames_.group());
    frame->setChecked(true);
}
