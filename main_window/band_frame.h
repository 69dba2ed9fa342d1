// SPDX-License-Identifier: MIT
#pragma once

#include "button_array.h"
#include "pictures.h"

#include <QImage>
#include <QRadioButton>
#include <QWidget>

#include <memory>

// A band frame (picLine): a one-cell-high window onto the colour strip, laid across the resistor
// body, showing the cell of the band's colour; to the user and to assistive technology it is the
// band, a radio button of the bands' group named after the band and its colour, whose extent is
// the cell it shows. Its vertical unit is its own height, one strip cell, so the strip's top is
// set in cells. The strip is one pixel narrower than the frame: the frame's rightmost column
// shows its own background. A click, Space or Enter selects the band; the arrows select the band
// above or below and stop at the first and the last.
class BandFrame : public QRadioButton
{
    Q_OBJECT

public:
    // `strip` is the colour strip, shared by the window's band frames.
    BandFrame(int band, std::shared_ptr<pictures::SharedPicture> strip, QWidget* group);

    // Moves the strip so that its top lies `units` frame heights below the frame's top.
    void setPictureTop(float units);
    // Where the strip stands, and the part of it that shows, in the frame's coordinates.
    QRect stripPlace() const { return stripPlace_; }
    QRect visibleStrip() const { return stripPlace_ & rect(); }

    // Whether the band has the focus and the user works with the keyboard, so that the window
    // marks the band.
    bool showsFocusCue() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    // Scales the visible part of the strip to the device rectangle it covers.
    QImage scaledCell(const QPixmap& strip, const QRect& device, const QTransform& toDevice) const;

    std::shared_ptr<pictures::SharedPicture> strip_;
    QRect stripPlace_;
    // The last scaled cell and what it was scaled for: a repaint of an unmoved band reuses it.
    QImage scaled_;
    QRect scaledPlace_, scaledDevice_;
    qint64 scaledStrip_ = 0;
};

// The four bands as one group, «Полосы резистора», to the user and to assistive technology: one
// Tab stop, at the band being edited, within which the arrows select, as in any group of radio
// buttons. It draws nothing: the resistor body behind the bands is the window's picture. Whatever
// selects a band (a click, Space or Enter, an arrow key, a screen reader's press or toggle action)
// is reported by bandChosen; the window's own showing of the band being edited is not.
class BandGroup : public QWidget
{
    Q_OBJECT

public:
    BandGroup(std::shared_ptr<pictures::SharedPicture> strip, QWidget* window);

    // The band frames by band number; a band with no frame is a subscript-out-of-range error.
    const ButtonArray<BandFrame>& frames() const { return frames_; }

    // Shows `band` as the one being edited, without reporting it as chosen.
    void check(int band);

signals:
    void bandChosen(int band);

private:
    ButtonArray<BandFrame> frames_;
};
