// SPDX-License-Identifier: MIT
#pragma once

// Exact values in the model's tests: written as ohms(47, 2) for 47 × 10^2 Ω, shown as "47e2".

#include "exact_ohms.h"

#include <QString>

#include <cstdint>

inline ExactOhms ohms(std::uint64_t significand, std::int64_t exponent)
{
    return ExactOhms(significand, exponent);
}

inline QString shown(const ExactOhms& value)
{
    return QString("%1e%2")
        .arg(value.isZero() ? "0" : QString::fromStdString(value.digits()))
        .arg(value.exponent());
}
