// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A resistance held exactly in decimal: its significant digits and a power of ten, so that
// 4.7 k is 47 × 10^2 and never a binary fraction. Always zero or positive.
class ExactOhms
{
public:
    // The largest power of ten an exponent may have, either way: far beyond any resistance, and
    // small enough that sums of exponents and digit counts cannot overflow.
    static constexpr std::int64_t kExponentLimit = 1'000'000'000'000'000;

    ExactOhms() = default; // 0 Ω

    // significand × 10^exponent. An exponent beyond ±kExponentLimit is an overflow error.
    ExactOhms(std::uint64_t significand, std::int64_t exponent);

    // The number the decimal digits spell, × 10^exponent; leading and trailing zeros are allowed.
    // A character that is not a digit 0..9 is a subscript-out-of-range error, an exponent beyond
    // ±kExponentLimit an overflow error.
    static ExactOhms fromDigits(std::string_view digits, std::int64_t exponent);

    // The significant digits, without leading or trailing zeros: "47" for 4.7 k; empty for 0.
    const std::string& digits() const { return digits_; }
    // The power of ten of the last significant digit: 2 for 4.7 k, -1 for 0.5; 0 for 0.
    std::int64_t exponent() const { return exponent_; }
    bool isZero() const { return digits_.empty(); }
    // The number of digits before the decimal point: the value lies in [10^(order-1), 10^order).
    // 4 for 4.7 k, 0 for 0.5, -1 for 0.05. Meaningless for 0.
    std::int64_t order() const { return static_cast<std::int64_t>(digits_.size()) + exponent_; }

    // The value in units of 10^unitPower, in plain digits with "." as the point and no trailing
    // zeros: 4.7 k is "4.7" in units of 10^3, "4700" in ohms, "0.0047" in units of 10^6; 0 is
    // "0". Meant for values within a few dozen powers of ten of the unit.
    std::string plainText(std::int64_t unitPower) const;

    friend bool operator==(const ExactOhms& a, const ExactOhms& b)
    {
        return a.digits_ == b.digits_ && a.exponent_ == b.exponent_;
    }
    friend bool operator!=(const ExactOhms& a, const ExactOhms& b) { return !(a == b); }
    friend bool operator<(const ExactOhms& a, const ExactOhms& b);

private:
    std::string digits_;
    std::int64_t exponent_ = 0;
};
