// SPDX-License-Identifier: MIT
#include "captions.h"

#include "fonts.h"

#include <QLabel>

QFont labelFont(qreal pointSize)
{
    QFont font(fonts::families());
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

QLabel* createLabel(const char* name, const char* caption, qreal pointSize, const QRect& place,
                    QWidget* parent)
{
    // Named before it has a text, which may already reach assistive technology.
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setText(QString::fromUtf8(caption));
    label->setGeometry(place);
    label->setFont(labelFont(pointSize));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}
