// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QRect>

class QLabel;
class QWidget;

// The window's own captions: white Arial bold, centred at the top of their label.

// The labels ask for Arial bold; the program carries Liberation Sans, which has Arial's metrics
// and the Cyrillic letters, so that the captions look the same whatever fonts a system has.
QFont labelFont(qreal pointSize);

// A caption label named `name` (UTF-8 `caption`) at `place` in `parent`.
QLabel* createLabel(const char* name, const char* caption, qreal pointSize, const QRect& place,
                    QWidget* parent);
