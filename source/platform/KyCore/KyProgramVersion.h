#pragma once

#include "kycore_export.h"

#include <QString>
#include <QVector>

// The version of the program that wrote a document. Trailing zero parts do
// not count, so "6.2" and "6.2.0" name the same release.
class KYCORE_EXPORT KyProgramVersion
{
public:
    // Invalid.
    KyProgramVersion() = default;

    // Dot-separated whole numbers such as "6.2.0", blanks around them
    // allowed; any other text gives an invalid version.
    static KyProgramVersion decode(const QString &text);

    bool isValid() const { return !m_segments.isEmpty(); }

    bool operator==(const KyProgramVersion &other) const { return m_segments == other.m_segments; }
    bool operator!=(const KyProgramVersion &other) const { return !operator==(other); }

private:
    // Without trailing zeros, but at least one.
    QVector<int> m_segments;
};
