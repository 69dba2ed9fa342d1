// SPDX-License-Identifier: MIT
#pragma once

// How the main window appears to assistive technology (AT-SPI on Linux, UI Automation on
// Windows):
// - the window is a frame named by its title;
// - the four bands are one grouping of four radio buttons, "Полоса 1: Голубой" to
//   "Полоса 4: Золотой", the band being edited the checked one;
// - the colour panel is a grouping of the twelve colour buttons; its heading stands beside it;
// - the labels are static text that can be read as text.
// The widgets are shaped so: this adds only what Qt cannot know of them.
//
// Installs the interfaces that make it so. Must run before anything asks for the window's
// interfaces: Qt keeps the first one made for a widget. Installing twice does nothing.
void installFrmGeneralAccessibility();
