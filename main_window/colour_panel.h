// SPDX-License-Identifier: MIT
#pragma once

#include "button_array.h"

#include <QFrame>
#include <QRadioButton>

#include <functional>

class QLabel;

// The colour panel (Picture1): a sunken panel on the button face that holds the twelve colour
// option buttons (swcColor_0 to swcColor_11), one group of which one is checked, and the heading
// that names the band being edited (lblLine). The heading is drawn over the panel's top but
// stands in the window beside it, so that the panel holds just the group of colours.
//
// The list is one Tab stop, at the checked colour: Tab and Shift+Tab enter it at the band's own
// colour and leave it at the next press; Up and Down choose the colour above or below that the
// band can take and take the focus there. Whatever chooses a colour (a click anywhere in its
// row, an arrow key, a screen reader's toggle action) is reported by colourChosen; the window's
// own showing of the band's colour is not. While the keyboard works in the list, the focus
// follows the checked colour, whatever changed it.
class ColourPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ColourPanel(QWidget* parent);

    // The colour buttons by code; a code with no button is a subscript-out-of-range error.
    const ButtonArray<QRadioButton>& colours() const { return colours_; }
    QLabel* heading() const { return heading_; }

    // Checks the colour of `code` without reporting it as chosen.
    void check(int code);
    // Enables the colours for which `offered` holds, in code order, and disables the others.
    void offer(const std::function<bool(int code)>& offered);
    // The heading names the band ("Метка 3"); so do its description and the panel's name for
    // assistive technology, in the words the bands are named with ("Полоса 3").
    void showBand(int band, const QString& caption);

signals:
    void colourChosen(int code);

private:
    bool listHasFocus() const;
    void keepStopOnChecked(bool listHadFocus);

    QLabel* heading_;
    ButtonArray<QRadioButton> colours_;
};
