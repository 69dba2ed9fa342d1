// SPDX-License-Identifier: MIT
// The typed-value reader on any text, the first byte choosing the unit shown (its value mod 3:
// Om, kOm, mOm; so "0", "1", "2" in the seeds). The reader never raises; an accepted value is
// carried by bands that give it back, and the window's decoding of those bands reads back as it;
// a refused number's verdict fits its value, and its nearest carried values are the neighbours
// among all 1000 band triples, which its refusal names; every number's text reads back as it
// (within the exponents the reader takes exactly), and its nearest series values bracket it and
// are series values.

#include "band_state.h"
#include "band_values.h"
#include "exact_ohms.h"
#include "fuzz_check.h"
#include "resistance_texts.h"
#include "standard_series.h"
#include "typed_value.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace
{

constexpr int kUnitPowers[] = {0, 3, 6};

std::string input; // the bytes under test, for the reports

std::string shown(const ExactOhms& value)
{
    return (value.isZero() ? "0" : value.digits()) + "e" + std::to_string(value.exponent());
}

TypedValue read(std::string_view text, int shownUnit)
{
    try {
        return readTypedValue(text, shownUnit);
    } catch (const std::exception& e) {
        fuzz::fail(fuzz::quoted(input), "reading " + fuzz::quoted(text) + " threw " + e.what());
    } catch (...) {
        fuzz::fail(fuzz::quoted(input), "reading " + fuzz::quoted(text) + " threw");
    }
}

bool sameReading(const TypedValue& a, const TypedValue& b)
{
    return a.verdict == b.verdict && a.ohms == b.ohms && a.typedUnit == b.typedUnit;
}

// Every value four bands carry, in ascending order, worked out from the band triples alone.
const std::vector<ExactOhms>& carriedValues()
{
    static const std::vector<ExactOhms> values = [] {
        std::vector<ExactOhms> all;
        std::uint64_t power = 1;
        for (int multiplier = 0; multiplier <= 9; ++multiplier, power *= 10)
            for (std::uint64_t twoDigits = 0; twoDigits <= 99; ++twoDigits)
                all.emplace_back(twoDigits * power, 0);
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    }();
    return values;
}

// Bands with codes 0..9 that bandsFor gives again for their own value.
void checkCarried(const BandCodes& bands, const char* which)
{
    for (const int code : {bands.first, bands.second, bands.multiplier})
        if (code < 0 || code > 9)
            fuzz::fail(fuzz::quoted(input),
                       std::string(which) + " has a code " + std::to_string(code));
    const auto again = bandsFor(ohmsOf(bands));
    if (!again || !(*again == bands))
        fuzz::fail(fuzz::quoted(input), std::string(which) + " bands are not the value's own");
}

void checkSeriesNeighbours(const ExactOhms& value, Series series)
{
    const SeriesCheck check = checkSeries(series, value);
    const std::string where = std::string(seriesName(series)) + " for " + shown(value) + ": ";
    if ((check.fit == SeriesFit::NoSeries) != value.isZero())
        fuzz::fail(fuzz::quoted(input), where + "no series, or a series for 0");
    if (check.fit != SeriesFit::NotInSeries)
        return;
    if (!(check.below < value && value < check.above))
        fuzz::fail(fuzz::quoted(input), where + shown(check.below) + " and " + shown(check.above) +
                                            " do not bracket it");
    for (const ExactOhms& neighbour : {check.below, check.above})
        if (checkSeries(series, neighbour).fit != SeriesFit::InSeries)
            fuzz::fail(fuzz::quoted(input), where + shown(neighbour) + " is no series value");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    input.assign(reinterpret_cast<const char*>(data), size);
    const int shownUnit = kUnitPowers[data[0] % 3];
    const std::string text = input.substr(1);
    const TypedValue typed = read(text, shownUnit);
    const std::string what = "read as " + shown(typed.ohms) + ", verdict " +
                             std::to_string(static_cast<int>(typed.verdict)) + ": ";

    if (!sameReading(read(" " + text + "\t", shownUnit), typed))
        fuzz::fail(fuzz::quoted(input), what + "blanks around it change the reading");
    if (std::all_of(text.begin(), text.end(), [](char c) { return c > 0; })) {
        std::string compact = text;
        compact.erase(std::remove_if(compact.begin(), compact.end(),
                                     [](char c) { return c == ' ' || c == '\t' || c == '\n'; }),
                      compact.end());
        if (!sameReading(read(compact, shownUnit), typed))
            fuzz::fail(fuzz::quoted(input), what + "removing its blanks changes the reading");
    }
    if (typed.typedUnit && *typed.typedUnit != 0 && *typed.typedUnit != 3 &&
        *typed.typedUnit != 6 && *typed.typedUnit != 9)
        fuzz::fail(fuzz::quoted(input), what + "typed unit " + std::to_string(*typed.typedUnit));

    if (typed.verdict == TypedVerdict::NotANumber) {
        if (!typed.ohms.isZero() || typed.typedUnit)
            fuzz::fail(fuzz::quoted(input), what + "not a number, but with a value or unit");
        return 0;
    }

    // The text form reads back as the same number, unless that is beyond the exponents the
    // reader takes exactly (±10^12: one typed beyond them was already cut to them).
    const std::string written = typedText(typed.ohms);
    constexpr std::int64_t kExactExponents = 1'000'000'000'000;
    if (typed.ohms.order() > -kExactExponents && typed.ohms.order() < kExactExponents &&
        read(written, 0).ohms != typed.ohms)
        fuzz::fail(fuzz::quoted(input),
                   what + "written as " + fuzz::quoted(written) + ", which reads back otherwise");
    checkSeriesNeighbours(typed.ohms, Series::E12);
    checkSeriesNeighbours(typed.ohms, Series::E24);

    const auto bands = bandsFor(typed.ohms);
    if (typed.verdict == TypedVerdict::Accepted) {
        if (!bands)
            fuzz::fail(fuzz::quoted(input), what + "accepted, but no bands carry it");
        checkCarried(*bands, "the value's");
        BandState state;
        state.setInitial();
        state.LineColor = {0, bands->first, bands->second, bands->multiplier, 11};
        state.LimitDivisor = 1;
        const std::string decoded = resistanceTexts(state).value;
        const TypedValue back = read(decoded, 0);
        if (back.verdict != TypedVerdict::Accepted || back.ohms != typed.ohms)
            fuzz::fail(fuzz::quoted(input), what + "its bands decode as " + fuzz::quoted(decoded));
        const SeriesCheck fromBands = checkSeries(state);
        const SeriesCheck fromValue = checkSeries(Series::E24, typed.ohms);
        if (fromBands.fit != fromValue.fit || fromBands.below != fromValue.below ||
            fromBands.above != fromValue.above)
            fuzz::fail(fuzz::quoted(input), what + "its bands' series check differs");
        if (seriesNote(state).outOfSeries != (fromBands.fit == SeriesFit::NotInSeries))
            fuzz::fail(fuzz::quoted(input), what + "the window's series note disagrees");
        if (!refusalText(typed).empty())
            fuzz::fail(fuzz::quoted(input), what + "accepted, but with a refusal");
        return 0;
    }

    // A refused number: the verdict fits the value, and the nearest carried values are its
    // neighbours among all carried values.
    if (bands)
        fuzz::fail(fuzz::quoted(input), what + "refused, but bands carry it");
    const bool tooLarge = kLargestBandValue < typed.ohms;
    const bool fraction = typed.ohms.exponent() < 0;
    const TypedVerdict expected = tooLarge   ? TypedVerdict::TooLarge
                                  : fraction ? TypedVerdict::FractionOfOhm
                                             : TypedVerdict::TooManyDigits;
    if (typed.verdict != expected ||
        (expected == TypedVerdict::TooManyDigits && typed.ohms.digits().size() <= 2))
        fuzz::fail(fuzz::quoted(input), what + "the wrong verdict");

    const NearestBands nearest = nearestBands(typed.ohms);
    const std::vector<ExactOhms>& carried = carriedValues();
    const auto above = std::upper_bound(carried.begin(), carried.end(), typed.ohms);
    if (!nearest.below || above == carried.begin() || ohmsOf(*nearest.below) != *(above - 1))
        fuzz::fail(fuzz::quoted(input), what + "not the nearest carried value below");
    checkCarried(*nearest.below, "the nearest below");
    if (above == carried.end()) {
        if (nearest.above)
            fuzz::fail(fuzz::quoted(input), what + "a value above 99G");
    } else {
        if (!nearest.above || ohmsOf(*nearest.above) != *above)
            fuzz::fail(fuzz::quoted(input), what + "not the nearest carried value above");
        checkCarried(*nearest.above, "the nearest above");
    }
    // The refusal names the nearest values as they are typed.
    const std::string refusal = refusalText(typed);
    for (const auto& near : {nearest.below, nearest.above})
        if (near && refusal.find(typedText(ohmsOf(*near))) == std::string::npos)
            fuzz::fail(fuzz::quoted(input), what + "the refusal " + fuzz::quoted(refusal) +
                                                " does not name " + typedText(ohmsOf(*near)));
    return 0;
}
