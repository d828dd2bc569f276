#pragma once

#include "KyDesignElementID.h"
#include "kymodelbase_export.h"

#include <QColor>
#include <QMetaType>

// A plain-colour background that suits the current photos, with its colour.
class KYMODELBASE_EXPORT KyBackgroundColorSuggestion
{
public:
    KyBackgroundColorSuggestion() = default;
    KyBackgroundColorSuggestion(const KyDesignElementID &id, const QColor &color);

    KyDesignElementID id() const { return m_id; }
    QColor color() const { return m_color; }

    bool operator==(const KyBackgroundColorSuggestion &other) const;
    bool operator!=(const KyBackgroundColorSuggestion &other) const { return !operator==(other); }

private:
    KyDesignElementID m_id;
    QColor m_color;
};

Q_DECLARE_METATYPE(KyBackgroundColorSuggestion)
