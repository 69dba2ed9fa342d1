// SPDX-License-Identifier: MIT
#pragma once

#include "exact_ohms.h"

#include <optional>
#include <string>
#include <string_view>

// A resistance typed by the user, as people write it.

enum class TypedVerdict {
    Accepted,      // the bands can carry it
    NotANumber,    // empty, junk, two decimal points, a unit alone, a sign '-', ...
    FractionOfOhm, // 4.7 Ω, 0.5: the bands carry whole ohms only
    TooManyDigits, // 4.75 k, 123: the bands carry two significant digits
    TooLarge,      // above 99 GΩ
};

struct TypedValue {
    TypedVerdict verdict = TypedVerdict::NotANumber;
    ExactOhms ohms; // the number read, in ohms; for every verdict but NotANumber
    // The power of ten of the unit typed with the number: 0 (an ohm word alone), 3, 6 or 9;
    // nothing when only a number was typed.
    std::optional<int> typedUnit;
};

// Reads a resistance from UTF-8 text. Accepted: digits with "." or "," as the decimal point
// ("4700", "4,7", ".5"), an optional exponent ("1e12", "4.7E-3"), then optionally a multiplier
// letter and an ohm word; or a multiplier letter in place of the point ("4k7", "1М5"), then
// optionally an ohm word. Multipliers: k, к (kilo); m, м (mega: this program has no milli);
// g, г (giga), of either case. Ohm words: Ω, om, ом, ohm, of any case ("470 Ом", "2.2 kOm",
// "0.47 mOm"). Blanks (also tabs, line feeds, no-break and thin spaces) are ignored wherever they
// stand, as everywhere the program reads a number: "4 700" is 4700. A leading "+" is allowed.
// A number without a unit is in the unit shown, given as its power of ten (0, 3 or 6).
// Exponents beyond ±10^12 count as ±10^12, which changes no verdict. Never raises an error.
TypedValue readTypedValue(std::string_view text, int shownUnitPower);

// A value as people type it, and as readTypedValue reads it back: the digits in the largest of
// the units Ω, k, M, G that leaves a digit before the point, "." as the point, no trailing zeros:
// "470", "4.7k", "1.5M", "10G", "100G", "0.5", "0". From 10^15 up and below 10^-6 in exponent
// form ("1e15", "4.7e-7").
std::string typedText(const ExactOhms& ohms);

// Why the bands cannot carry a typed value, in a sentence, with the nearest values they carry as
// the user would type them: "Полосы несут две значащие цифры. Ближайшие: 4.7k или 4.8k". Empty
// for an accepted value.
std::string refusalText(const TypedValue& typed);
