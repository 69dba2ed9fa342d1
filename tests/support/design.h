// SPDX-License-Identifier: MIT
#pragma once

// The program as designed, for the C++ tests: the values of design.env (typed there once, from
// the window's design), which tests/CMakeLists.txt builds in as design_values.h. Keys are named
// design::key::NAME, so that a misspelt one fails the build; a control looked up by its object
// name that the design does not place, or a value of the wrong shape, stops the test with a
// fatal error.

#include "design_values.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstring>

namespace design
{

// The value of `key`, as written in design.env without its quotes.
inline QString text(Key key)
{
    for (const values::Entry& entry : values::kEntries)
        if (std::strcmp(entry.key, key.name) == 0)
            return QString::fromUtf8(entry.value);
    qFatal("design.env has no %s", key.name);
}

inline QStringList words(Key key)
{
    return text(key).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The value of `key` as whole numbers, skipping the first `skip` words.
inline QList<int> numbers(Key key, qsizetype skip = 0)
{
    QList<int> result;
    const QStringList all = words(key);
    for (qsizetype i = skip; i < all.size(); ++i) {
        bool ok = false;
        result << all[i].toInt(&ok);
        if (!ok)
            qFatal("design.env: %s has \"%s\", not a number", key.name, qPrintable(all[i]));
    }
    return result;
}

inline int number(Key key)
{
    const QList<int> all = numbers(key);
    if (all.size() != 1)
        qFatal("design.env: %s is not one number", key.name);
    return all.first();
}

// A width and a height.
inline QSize size(Key key)
{
    const QList<int> all = numbers(key);
    if (all.size() != 2)
        qFatal("design.env: %s is not a width and a height", key.name);
    return {all[0], all[1]};
}

// Where a control of the main window stands, by its object name: its container and its
// rectangle within the container's client area.
struct Placement {
    QString container;
    QRect rect;
};
inline Placement placement(Key control)
{
    const QList<int> r = numbers(control, 1);
    if (r.size() != 4)
        qFatal("design.env: %s is not a container and a rectangle", control.name);
    return {words(control).first(), QRect(r[0], r[1], r[2], r[3])};
}
inline Placement placement(const QString& control)
{
    const QByteArray name = control.toLatin1();
    return placement(Key{name.constData()});
}

// The rectangle of a control within its container's widget: inside Picture1's border for the
// controls that Picture1 holds.
inline QRect geometry(const QString& control)
{
    const Placement p = placement(control);
    if (p.container != QLatin1String("Picture1"))
        return p.rect;
    const int border = number(key::PICTURE1_BORDER);
    return p.rect.translated(border, border);
}

// The name of colour `code`, as its button shows it.
inline QString colourName(int code)
{
    return words(key::COLOUR_NAMES).value(code);
}

// Whether band `band` (1 to 4) takes colour `code`.
inline bool takes(int band, int code)
{
    const QByteArray name = QByteArray("BAND_") + QByteArray::number(band) + "_CODES";
    return numbers(Key{name.constData()}).contains(code);
}

// The size of one cell of the colour strip: what a band frame shows of its band picture.
inline QSize stripCell()
{
    return {size(key::STRIP_SIZE).width(), number(key::STRIP_CELL_HEIGHT)};
}

// The row of the colour strip where the cell of `code` begins (beyond the strip for a code
// outside 0 to 11).
inline int stripCellTop(int code)
{
    return (number(key::STRIP_TOP_CODE) - code) * number(key::STRIP_CELL_HEIGHT);
}

} // namespace design
