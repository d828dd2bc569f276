#pragma once

#include "libdorva_export.h"

#include <QColor>

// One colour of an extracted palette, bound to the design element (a plain
// colour background) that carries it.
class LIBDORVA_EXPORT KyDorvaDesignColor
{
public:
    KyDorvaDesignColor(int designElementId, const QColor &color);

    int getDesignElementId() const { return m_designElementId; }
    // Always opaque: the library keeps red, green and blue only.
    QColor getColor() const { return QColor(m_red, m_green, m_blue); }

    bool operator==(const KyDorvaDesignColor &other) const;
    bool operator!=(const KyDorvaDesignColor &other) const { return !operator==(other); }

private:
    int m_designElementId;
    int m_red;
    int m_green;
    int m_blue;
};
