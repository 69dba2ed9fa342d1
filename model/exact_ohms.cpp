// SPDX-License-Identifier: MIT
#include "exact_ohms.h"

#include "run_time_error.h"

ExactOhms::ExactOhms(std::uint64_t significand, std::int64_t exponent)
    : ExactOhms(fromDigits(std::to_string(significand), exponent))
{
}

ExactOhms ExactOhms::fromDigits(std::string_view digits, std::int64_t exponent)
{
    for (const char c : digits)
        if (c < '0' || c > '9')
            throw RunTimeError(RunTimeError::Kind::SubscriptOutOfRange);
    if (exponent > kExponentLimit || exponent < -kExponentLimit)
        throw RunTimeError(RunTimeError::Kind::Overflow);

    ExactOhms ohms;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return ohms; // all zeros, or no digits at all
    const std::size_t last = digits.find_last_not_of('0');
    ohms.digits_ = std::string(digits.substr(first, last - first + 1));
    // Each trailing zero dropped moves the last significant digit one power up.
    ohms.exponent_ = exponent + static_cast<std::int64_t>(digits.size() - 1 - last);
    return ohms;
}

bool operator<(const ExactOhms& a, const ExactOhms& b)
{
    if (a.isZero() || b.isZero())
        return a.isZero() && !b.isZero();
    if (a.order() != b.order())
        return a.order() < b.order();
    // Same order: the digits line up from the first, and neither ends in a zero, so comparing
    // them as texts compares the values (a shorter prefix is the smaller value).
    return a.digits_ < b.digits_;
}

std::string ExactOhms::plainText(std::int64_t unitPower) const
{
    if (isZero())
        return "0";
    // The number of digits before the point once the value is written in the unit.
    const std::int64_t before = order() - unitPower;
    const auto size = static_cast<std::int64_t>(digits_.size());
    if (before <= 0)
        return "0." + std::string(static_cast<std::size_t>(-before), '0') + digits_;
    if (before >= size)
        return digits_ + std::string(static_cast<std::size_t>(before - size), '0');
    return digits_.substr(0, static_cast<std::size_t>(before)) + "." +
           digits_.substr(static_cast<std::size_t>(before));
}
