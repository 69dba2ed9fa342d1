// SPDX-License-Identifier: MIT
#include "band_values.h"

#include "colour_code.h"
#include "run_time_error.h"

#include <algorithm>

std::optional<BandCodes> bandsFor(const ExactOhms& ohms)
{
    if (ohms.isZero())
        return BandCodes{};
    const std::string& digits = ohms.digits();
    if (ohms.exponent() < 0 || digits.size() > 2 || kLargestBandValue < ohms)
        return std::nullopt;
    int twoDigits = std::stoi(digits);
    std::int64_t multiplier = ohms.exponent();
    // One significant digit: it goes into the second digit band when that lowers the multiplier
    // (5000 is 5, 0, ×100) and into the first band otherwise (5 is 0, 5, ×1).
    if (twoDigits < 10 && multiplier > 0) {
        twoDigits *= 10;
        --multiplier;
    }
    return BandCodes{static_cast<std::int16_t>(twoDigits / 10),
                     static_cast<std::int16_t>(twoDigits % 10),
                     static_cast<std::int16_t>(multiplier)};
}

ExactOhms ohmsOf(const BandCodes& bands)
{
    for (const std::int16_t code : {bands.first, bands.second, bands.multiplier})
        if (!isDigitCode(code))
            throw RunTimeError(RunTimeError::Kind::SubscriptOutOfRange);
    return ExactOhms(static_cast<std::uint64_t>(10 * bands.first + bands.second), bands.multiplier);
}

NearestBands nearestBands(const ExactOhms& ohms)
{
    if (kLargestBandValue < ohms)
        return {bandsFor(kLargestBandValue), std::nullopt};
    if (const auto exact = bandsFor(ohms))
        return {exact, exact};
    // Below 100 Ω the bands carry every whole ohm; from 100 Ω up, two significant digits: the
    // step between neighbours is 10^(order - 2), and below it lie the whole steps of the value.
    const std::int64_t step = std::max<std::int64_t>(0, ohms.order() - 2);
    const std::int64_t wholeDigits = ohms.order() - step; // at most 2; 0 or less below 1 Ω
    const std::uint64_t steps =
        wholeDigits > 0
            ? std::stoull(ohms.digits().substr(0, static_cast<std::size_t>(wholeDigits)))
            : 0;
    // The value is not carried, so it lies strictly between these two; 99 steps and a remainder
    // would be above 99 GΩ, so the value above is at most 100 steps, 10 × 10^(step + 1).
    return {bandsFor(ExactOhms(steps, step)), bandsFor(ExactOhms(steps + 1, step))};
}

void putBands(const BandCodes& bands, BandState& state)
{
    state.LineColor[1] = bands.first;
    state.LineColor[2] = bands.second;
    state.LineColor[3] = bands.multiplier;
}
