#pragma once

#include "KyEnumWrapper.h"
#include "kycore_export.h"

#include <QList>
#include <QMetaType>
#include <QString>

// Print finishings a product may carry on chosen elements.
enum KySpotColorEnum : qint32 {
    KySpotColorNone = 0,
    KySpotColorEffectVarnish = 1,
    KySpotColorGold = 2,
    KySpotColorSilver = 4,
    KySpotColorRoseGold = 8,
    // Printed with the inks rather than as a foil or a varnish layer.
    KySpotColorSilverInk = 16,
};

extern template class KYCORE_EXPORT KyEnumWrapper<KySpotColorEnum>;

class KYCORE_EXPORT KySpotColor : public KyEnumWrapper<KySpotColorEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KySpotColor, KySpotColorEnum)

    // Attribute holding a project's spot-colour keyword.
    static const QString ATTRIBUTE_NAME;
    // Boolean attribute of an element that is printed with the project's spot colour.
    static const QString ATTRIBUTE_NAME_APPLY;

    bool isInk() const;
    static bool containsInk(const QList<KySpotColor> &spotColors);

protected:
    void fillTable(Table *table) const override;
};

Q_DECLARE_METATYPE(KySpotColor)
