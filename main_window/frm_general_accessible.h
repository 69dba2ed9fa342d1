// SPDX-License-Identifier: MIT
#pragma once

// How the main window appears to assistive technology (AT-SPI on Linux, UI Automation on
// Windows):
// - the window is a frame named by its title;
// - the four bands are one grouping of four radio buttons, "Полоса 1: Голубой" to
//   "Полоса 4: Золотой", the band being edited the checked one; the band frames that clip the
//   pictures do not appear, so a band is met once and its place among the four can be told;
// - the colour panel is a grouping of the twelve colour buttons only; its heading stands beside
//   it, so that a colour's place is its place among the colours;
// - the labels are static text that can be read as text.
//
// Installs the interfaces that make it so. Must run before anything asks for the window's
// interfaces: Qt keeps the first one made for a widget. Installing twice does nothing.
void installFrmGeneralAccessibility();
