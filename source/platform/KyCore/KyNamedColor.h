#pragma once

#include "kycore_export.h"

#include <QColor>
#include <QString>

// A colour with the name it is offered under.
//
// Two plain members, each already cheap to copy.
class KYCORE_EXPORT KyNamedColor
{
public:
    KyNamedColor() = default;
    KyNamedColor(const QColor &color, const QString &name);

    QColor color() const { return m_color; }
    QString name() const { return m_name; }
    bool isValid() const { return m_color.isValid(); }

    bool operator==(const KyNamedColor &other) const { return m_color == other.m_color && m_name == other.m_name; }
    bool operator!=(const KyNamedColor &other) const { return !(*this == other); }

    // A small filled square of the colour for rich-text labels and tool tips.
    static QString renderColorPreviewHTML(const QColor &color);

private:
    QColor m_color;
    QString m_name;
};
