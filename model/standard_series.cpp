// SPDX-License-Identifier: MIT
#include "standard_series.h"

#include "colour_code.h"
#include "run_time_error.h"

#include <cstdint>

namespace
{

// The E24 series, each value marked when E12 has it too (E12 is every other E24 value).
struct SeriesValue {
    int mantissa;
    bool inE12;
};
constexpr SeriesValue kSeriesValues[] = {
    {10, true}, {11, false}, {12, true}, {13, false}, {15, true}, {16, false},
    {18, true}, {20, false}, {22, true}, {24, false}, {27, true}, {30, false},
    {33, true}, {36, false}, {39, true}, {43, false}, {47, true}, {51, false},
    {56, true}, {62, false}, {68, true}, {75, false}, {82, true}, {91, false},
};
constexpr int kNextDecade = 100; // the first value of the next decade, 10 × 10

bool belongs(const SeriesValue& value, Series series)
{
    return series == Series::E24 || value.inE12;
}

} // namespace

const char* seriesName(Series series)
{
    return series == Series::E12 ? "E12" : "E24";
}

Series seriesForTolerance(int toleranceCode)
{
    return toleranceCode == kSilver ? Series::E12 : Series::E24;
}

SeriesCheck checkSeries(Series series, const ExactOhms& ohms)
{
    SeriesCheck check;
    check.series = series;
    if (ohms.isZero())
        return check;

    // The first two significant digits as a whole mantissa 10..99, the power of ten that scales
    // it to the value, and whether further digits make the mantissa a fraction.
    const std::string& digits = ohms.digits();
    const int whole = (digits[0] - '0') * 10 + (digits.size() > 1 ? digits[1] - '0' : 0);
    const bool fraction = digits.size() > 2;
    const std::int64_t decade = ohms.order() - 2;

    // The series values at or below the whole mantissa, and the first above it.
    int below = 0;
    int above = kNextDecade;
    for (const SeriesValue& value : kSeriesValues) {
        if (!belongs(value, series))
            continue;
        if (value.mantissa <= whole) {
            below = value.mantissa;
        } else {
            above = value.mantissa;
            break;
        }
    }
    if (below == whole && !fraction) {
        check.fit = SeriesFit::InSeries;
        return check;
    }
    check.fit = SeriesFit::NotInSeries;
    check.below = ExactOhms(static_cast<std::uint64_t>(below), decade);
    check.above = ExactOhms(static_cast<std::uint64_t>(above), decade);
    return check;
}

SeriesCheck checkSeries(const BandState& state)
{
    const int first = state.LineColor[1];
    const int second = state.LineColor[2];
    if (!isDigitCode(first) || !isDigitCode(second))
        throw RunTimeError(RunTimeError::Kind::SubscriptOutOfRange);
    return checkSeries(
        seriesForTolerance(state.LineColor[4]),
        ExactOhms(static_cast<std::uint64_t>(10 * first + second), state.LineColor[3]));
}
