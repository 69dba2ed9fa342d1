// SPDX-License-Identifier: MIT
#pragma once

#include "run_time_error.h"

#include <QAbstractButton>
#include <QButtonGroup>

#include <algorithm>
#include <utility>
#include <vector>

// Buttons of one group addressed by the id that carries meaning (the colour code, the unit's
// power of ten), read from the group itself. Asking for an id that has no button is a
// subscript-out-of-range error, never a null button.
template <typename Button> class ButtonArray
{
public:
    explicit ButtonArray(QButtonGroup* group = nullptr) : group_(group) {}

    QButtonGroup* group() const { return group_; }

    Button* operator[](int id) const
    {
        QAbstractButton* button = group_ ? group_->button(id) : nullptr;
        if (!button)
            throw RunTimeError(RunTimeError::Kind::SubscriptOutOfRange);
        return static_cast<Button*>(button);
    }

    // (id, button) pairs in id order; none before the group exists.
    std::vector<std::pair<int, Button*>> elements() const
    {
        std::vector<std::pair<int, Button*>> all;
        if (!group_)
            return all;
        for (QAbstractButton* button : group_->buttons())
            all.emplace_back(group_->id(button), static_cast<Button*>(button));
        std::sort(all.begin(), all.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        return all;
    }

private:
    QButtonGroup* group_;
};
