// SPDX-License-Identifier: MIT
#include "typed_value.h"

#include "band_values.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace
{

// The text is first reduced to one ASCII symbol per character: digits, '.', '+', '-', 'e',
// the letters of the multipliers and ohm words folded to 'k', 'm', 'g', 'o', 'h', 'W' for the
// ohm sign; blanks dropped (kBlank), anything else kJunk.
constexpr char kBlank = '\0';
constexpr char kJunk = '?';

struct Letter {
    std::string_view utf8;
    char symbol;
};
constexpr Letter kLetters[] = {
    {" ", kBlank},      {"\t", kBlank},     {"\n", kBlank}, {"\r", kBlank}, {"\u00a0", kBlank},
    {"\u2009", kBlank}, {"\u202f", kBlank}, // no-break, thin spaces
    {",", '.'},         {".", '.'},         {"+", '+'},     {"-", '-'},     {"e", 'e'},
    {"E", 'e'},         {"k", 'k'},         {"K", 'k'},     {"к", 'k'},     {"К", 'k'},
    {"m", 'm'},         {"M", 'm'},         {"м", 'm'},     {"М", 'm'},     {"g", 'g'},
    {"G", 'g'},         {"г", 'g'},         {"Г", 'g'},     {"o", 'o'},     {"O", 'o'},
    {"о", 'o'},         {"О", 'o'},         {"h", 'h'},     {"H", 'h'},     {"\u03a9", 'W'},
    {"\u2126", 'W'}, // Greek capital omega, ohm sign
};

std::string symbols(std::string_view text)
{
    std::string out;
    while (!text.empty()) {
        if (text[0] >= '0' && text[0] <= '9') {
            out += text[0];
            text.remove_prefix(1);
            continue;
        }
        const auto letter =
            std::find_if(std::begin(kLetters), std::end(kLetters),
                         [&](const Letter& l) { return text.substr(0, l.utf8.size()) == l.utf8; });
        if (letter == std::end(kLetters)) {
            out += kJunk;
            text.remove_prefix(1);
        } else {
            if (letter->symbol != kBlank)
                out += letter->symbol;
            text.remove_prefix(letter->utf8.size());
        }
    }
    return out;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The power of ten of a multiplier symbol, or nothing.
std::optional<int> multiplierPower(char symbol)
{
    switch (symbol) {
    case 'k':
        return 3;
    case 'm':
        return 6;
    case 'g':
        return 9;
    default:
        return std::nullopt;
    }
}

bool isOhmWord(std::string_view symbols)
{
    return symbols == "om" || symbols == "ohm" || symbols == "W";
}

constexpr std::int64_t kExponentBound = 1'000'000'000'000; // 10^12

// Digits of an exponent as a number, saturating at kExponentBound.
std::int64_t boundedExponent(std::string_view digits)
{
    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        if (value >= kExponentBound)
            return kExponentBound;
    }
    return value;
}

} // namespace

TypedValue readTypedValue(std::string_view text, int shownUnitPower)
{
    const std::string s = symbols(text);
    std::size_t i = 0;
    const auto at = [&](std::size_t k) { return k < s.size() ? s[k] : '\0'; };
    const auto digitRun = [&] {
        const std::size_t start = i;
        while (isDigit(at(i)))
            ++i;
        return std::string_view(s).substr(start, i - start);
    };
    const TypedValue notANumber;

    if (at(i) == '+')
        ++i;
    const std::string_view whole = digitRun();
    std::string_view fraction;
    std::optional<int> unit;
    bool letterAsPoint = false;
    if (at(i) == '.') {
        ++i;
        fraction = digitRun();
    } else if (!whole.empty() && multiplierPower(at(i)) && isDigit(at(i + 1))) {
        unit = multiplierPower(at(i));
        letterAsPoint = true;
        ++i;
        fraction = digitRun();
    }
    if (whole.empty() && fraction.empty())
        return notANumber;

    std::int64_t exponent = 0;
    if (!letterAsPoint && at(i) == 'e') {
        ++i;
        const bool negative = at(i) == '-';
        if (at(i) == '-' || at(i) == '+')
            ++i;
        const std::string_view digits = digitRun();
        if (digits.empty())
            return notANumber;
        exponent = negative ? -boundedExponent(digits) : boundedExponent(digits);
    }

    std::string_view rest = std::string_view(s).substr(i);
    if (!letterAsPoint && !rest.empty() && multiplierPower(rest[0])) {
        unit = multiplierPower(rest[0]);
        rest.remove_prefix(1);
    }
    if (!rest.empty()) {
        if (!isOhmWord(rest))
            return notANumber;
        if (!unit)
            unit = 0;
    }

    TypedValue typed;
    typed.typedUnit = unit;
    typed.ohms = ExactOhms::fromDigits(std::string(whole) + std::string(fraction),
                                       exponent - static_cast<std::int64_t>(fraction.size()) +
                                           unit.value_or(shownUnitPower));
    if (kLargestBandValue < typed.ohms)
        typed.verdict = TypedVerdict::TooLarge;
    else if (typed.ohms.exponent() < 0)
        typed.verdict = TypedVerdict::FractionOfOhm;
    else if (typed.ohms.digits().size() > 2)
        typed.verdict = TypedVerdict::TooManyDigits;
    else
        typed.verdict = TypedVerdict::Accepted;
    return typed;
}

namespace
{

constexpr std::int64_t kLargestPlainOrder = 15;  // below 10^15 in plain digits...
constexpr std::int64_t kSmallestPlainOrder = -5; // ...and from 10^-6 up

struct Prefix {
    std::int64_t power;
    const char* letter;
};
constexpr std::array<Prefix, 4> kPrefixes = {{{9, "G"}, {6, "M"}, {3, "k"}, {0, ""}}};

const char kNotANumber[] = "Не число. Наберите, например, 4700, 4.7k, 4k7 или 470 Ом";
const char kFractionOfOhm[] = "Полосы не несут долей ома.";
const char kTooManyDigits[] = "Полосы несут две значащие цифры.";
const char kTooLarge[] = "Больше, чем несут полосы.";
const char kNearestOne[] = " Ближайшее: ";
const char kNearestTwo[] = " Ближайшие: ";
const char kOr[] = " или ";
// A value without a multiplier letter is named in ohms, whatever unit the window shows.
const char kOhms[] = " Ом";

// A value the bands carry, as the user would type it to get it.
std::string nearestText(const BandCodes& bands)
{
    std::string text = typedText(ohmsOf(bands));
    if (text.back() >= '0' && text.back() <= '9')
        text += kOhms;
    return text;
}

} // namespace

std::string typedText(const ExactOhms& ohms)
{
    if (ohms.isZero())
        return "0";
    const std::string& digits = ohms.digits();
    const std::int64_t order = ohms.order();
    if (order > kLargestPlainOrder || order < kSmallestPlainOrder) {
        std::string text = digits.substr(0, 1);
        if (digits.size() > 1)
            text += "." + digits.substr(1);
        return text + "e" + std::to_string(order - 1);
    }
    // The largest unit that leaves a digit before the point; ohms for values below 1 Ω too.
    Prefix prefix = kPrefixes.back();
    for (const Prefix& p : kPrefixes) {
        if (order > p.power) {
            prefix = p;
            break;
        }
    }
    const std::string text = ohms.plainText(prefix.power);
    return text + prefix.letter;
}

std::string refusalText(const TypedValue& typed)
{
    const char* reason = nullptr;
    switch (typed.verdict) {
    case TypedVerdict::Accepted:
        return {};
    case TypedVerdict::NotANumber:
        return kNotANumber;
    case TypedVerdict::FractionOfOhm:
        reason = kFractionOfOhm;
        break;
    case TypedVerdict::TooManyDigits:
        reason = kTooManyDigits;
        break;
    case TypedVerdict::TooLarge:
        reason = kTooLarge;
        break;
    }
    const NearestBands nearest = nearestBands(typed.ohms);
    if (nearest.below && nearest.above)
        return reason +
               (kNearestTwo + nearestText(*nearest.below) + kOr + nearestText(*nearest.above));
    return reason + (kNearestOne + nearestText(nearest.below ? *nearest.below : *nearest.above));
}
