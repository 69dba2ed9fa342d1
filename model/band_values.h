// SPDX-License-Identifier: MIT
#pragma once

#include "band_state.h"
#include "exact_ohms.h"

#include <cstdint>
#include <optional>

// The values four bands can carry: two digit bands and a multiplier band, each a colour code
// from black (0) to white (9), for (10 × first + second) × 10^multiplier ohms. That is every
// whole number of ohms from 0 to 99, then two significant digits up to 99 GΩ.
struct BandCodes {
    std::int16_t first = 0;      // LineColor(1)
    std::int16_t second = 0;     // LineColor(2)
    std::int16_t multiplier = 0; // LineColor(3)

    friend bool operator==(const BandCodes& a, const BandCodes& b)
    {
        return a.first == b.first && a.second == b.second && a.multiplier == b.multiplier;
    }
};

// The largest value the bands carry: white, white, white.
inline const ExactOhms kLargestBandValue{99, 9};

// The bands for a value, with the smallest multiplier that carries it, so that a value below
// 10 Ω starts with a black band (5 Ω is 0, 5, ×1) and 1 MΩ is 1, 0, ×10^5; 0 Ω is black, black,
// ×1. Nothing for a value the bands cannot carry (a fraction of an ohm, three significant
// digits, above 99 GΩ).
std::optional<BandCodes> bandsFor(const ExactOhms& ohms);

// The value the bands carry. A code outside 0..9 is a subscript-out-of-range error.
ExactOhms ohmsOf(const BandCodes& bands);

// The nearest values the bands carry at or below and at or above a value: 4.75 k gives 4.7 k and
// 4.8 k, 4.7 Ω gives 4 Ω and 5 Ω, 0.5 Ω gives 0 Ω and 1 Ω; both are the value itself when the
// bands carry it. Above 99 GΩ there is nothing above and 99 GΩ below.
struct NearestBands {
    std::optional<BandCodes> below;
    std::optional<BandCodes> above;
};
NearestBands nearestBands(const ExactOhms& ohms);

// Puts the bands into LineColor(1..3); the tolerance band and the band being edited stay.
void putBands(const BandCodes& bands, BandState& state);
