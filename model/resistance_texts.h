// SPDX-License-Identifier: MIT
#pragma once

#include "band_state.h"

#include <string>

// The two texts the window shows for a band state: the value in the chosen unit (for the big
// value label) and the unit followed by the tolerance (for the label below it).
struct ResistanceTexts {
    std::string value;            // e.g. " 6200", "0.047"
    std::string unitAndTolerance; // e.g. "kOm ±5%"
    // Where the true resistance lies, in the chosen unit: e.g. "от 5890 до 6510 kOm".
    std::string toleranceRange;
};

// Computes both texts from LineColor(1..4) and LimitDivisor. Codes are not checked: every
// code is computed by the same rules. A value that is not a finite number (an invalid
// operation, a division by zero or an overflow) is a floating-point error.
ResistanceTexts resistanceTexts(const BandState& state);

// What the standard-value check says of the value of the bands, in the unit shown: "ряд E24", or
// "не из ряда E24: ближайшие 6200 и 6800 kOm; проверьте цвета полос" (then outOfSeries). The
// text is empty where there is nothing to judge: 0 Ω, digit codes outside 0..9, a divisor that
// is no display unit.
struct SeriesNote {
    bool outOfSeries = false;
    std::string text;
};
SeriesNote seriesNote(const BandState& state);
