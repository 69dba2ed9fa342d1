// SPDX-License-Identifier: MIT
#pragma once

// The main window's widgets are shaped as assistive technology (AT-SPI, UI Automation) should
// meet them, and Qt's own interfaces serve most of them. This adds what Qt cannot know: the
// window is a frame named by its title; the colour panel and the bands' container are groups;
// a band is a radio button that shows one cell; a label's text can be read as text. Must run
// before anything asks for the window's interfaces (Qt keeps the first one made for a widget);
// installing twice does nothing.
void installFrmGeneralAccessibility();
