// SPDX-License-Identifier: MIT
#include "resistance_texts.h"

#include "colour_code.h"
#include "number_text.h"
#include "run_time_error.h"
#include "standard_series.h"

#include <cmath>

namespace
{

const char kBelowOneMark[] = " ."; // how the value text of a number below 1 begins
// Silver marks ±10 %, every other tolerance colour ±5 %.
constexpr int kTolerancePercentSilver = 10;
constexpr int kTolerancePercentOther = 5;
const char kRangeFrom[] = "от ";
const char kRangeTo[] = " до ";
const char kInSeries[] = "ряд ";
const char kNotInSeries[] = "не из ряда ";
const char kNearestInSeries[] = ": ближайшие ";
const char kAnd[] = " и ";
const char kCheckTheBands[] = "; проверьте цвета полос";

std::string trimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A value as the value label writes it: a number below 1 with a zero and no blanks. The bounds of
// the tolerance range are written in plain digits even below a millionth (1 Om in mOm allows
// 0.00000095), as the value itself is.
std::string valueText(double value, std::string (*write)(double) = numberToText)
{
    std::string text = write(value);
    if (text.rfind(kBelowOneMark, 0) == 0)
        text = "0" + trimBlanks(text);
    return text;
}

} // namespace

ResistanceTexts resistanceTexts(const BandState& state)
{
    // The two digit bands are joined as text and read back, so " 6" and " 2" give 62.
    const double digits =
        textToNumber(numberToText(state.LineColor[1]) + numberToText(state.LineColor[2]));
    const double multiplier = std::pow(10.0, state.LineColor[3]);
    const double value = multiplier * digits / static_cast<double>(state.LimitDivisor);
    if (!std::isfinite(value))
        throw RunTimeError(RunTimeError::Kind::FloatingPoint);

    ResistanceTexts texts;
    texts.value = valueText(value);

    const int percent =
        state.LineColor[4] == kSilver ? kTolerancePercentSilver : kTolerancePercentOther;
    texts.unitAndTolerance = "±" + std::to_string(percent) + "%";
    texts.toleranceRange =
        kRangeFrom + trimBlanks(valueText(value * (100 - percent) / 100, numberToPlainText)) +
        kRangeTo + trimBlanks(valueText(value * (100 + percent) / 100, numberToPlainText));
    if (const DisplayUnit* unit = displayUnitOf(state.LimitDivisor)) {
        texts.unitAndTolerance = unit->caption + (" " + texts.unitAndTolerance);
        texts.toleranceRange += std::string(" ") + unit->caption;
    }
    return texts;
}

SeriesNote seriesNote(const BandState& state)
{
    const DisplayUnit* shown = displayUnitOf(state.LimitDivisor);
    if (!shown || !isDigitCode(state.LineColor[1]) || !isDigitCode(state.LineColor[2]))
        return {};

    const SeriesCheck check = checkSeries(state);
    const std::string series = seriesName(check.series);
    switch (check.fit) {
    case SeriesFit::NoSeries:
        return {};
    case SeriesFit::InSeries:
        return {false, kInSeries + series};
    case SeriesFit::NotInSeries:
        break;
    }
    return {true, kNotInSeries + series + kNearestInSeries + check.below.plainText(shown->index) +
                      kAnd + check.above.plainText(shown->index) + " " + shown->caption +
                      kCheckTheBands};
}
