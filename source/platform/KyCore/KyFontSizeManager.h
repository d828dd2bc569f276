#pragma once

#include "KySingleton.h"
#include "kycore_export.h"

#include <QList>

// The standard font sizes the program offers in its size boxes.
class KYCORE_EXPORT KyFontSizeManager : public KySingleton<KyFontSizeManager>
{
    friend class KySingleton<KyFontSizeManager>;

public:
    // Point sizes, ascending.
    QList<int> defaultFontSizes() const { return m_defaultFontSizes; }
    // For set-ups with a size list of their own; done at start-up, before
    // other threads ask.
    void setDefaultFontSizes(const QList<int> &pointSizes) { m_defaultFontSizes = pointSizes; }

protected:
    KyFontSizeManager();

private:
    QList<int> m_defaultFontSizes;
};
