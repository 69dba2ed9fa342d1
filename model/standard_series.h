// SPDX-License-Identifier: MIT
#pragma once

#include "band_state.h"
#include "exact_ohms.h"

// The standard values resistors are made in (IEC 60063): ±5 % parts in the E24 series, ±10 %
// parts in the E12 series. A series lists two-digit mantissas, 10 to 91 (E24) or 82 (E12), and
// repeats them in every decade.

enum class Series { E12, E24 };

// "E12" or "E24".
const char* seriesName(Series series);

// The series of a tolerance band's colour code: silver (±10 %) is E12; gold (±5 %), and as the
// window's value text reads it any other code too, E24.
Series seriesForTolerance(int toleranceCode);

enum class SeriesFit {
    InSeries,    // the value is a series value
    NotInSeries, // it is not: below and above are the nearest ones
    NoSeries,    // 0 Ω, which no series holds
};

struct SeriesCheck {
    Series series = Series::E24;
    SeriesFit fit = SeriesFit::NoSeries;
    // The nearest series values, in ohms, strictly below and above the value (NotInSeries only;
    // else 0 Ω). 6.5 k in E24 gives 6.2 k and 6.8 k; 95 Ω gives 91 Ω and 100 Ω, the next decade.
    ExactOhms below;
    ExactOhms above;
};

// Whether a value belongs to a series: its significant digits, read as a mantissa from 10 to
// below 100 (5 Ω as 50, 10.5 Ω as 10.5), are a series value.
SeriesCheck checkSeries(Series series, const ExactOhms& ohms);

// The same for the value of the bands, LineColor(1..3), in the series of the tolerance band,
// LineColor(4). A digit band code outside 0..9 is a subscript-out-of-range error; the multiplier
// may be any code (×10^code).
SeriesCheck checkSeries(const BandState& state);
