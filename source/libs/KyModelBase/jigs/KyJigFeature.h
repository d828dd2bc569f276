#pragma once

#include "KyEnumWrapper.h"
#include "kymodelbase_export.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>

// Features a design element can carry that matter when the user picks it;
// a bit set, shown as small icons on the element's thumbnail.
enum KyJigFeatureEnum : qint32 {
    KyJigFeatureNone = 0,
    KyJigFeatureSpotColor = 1,
    KyJigFeaturePremium = 2,
    KyJigFeatureMultiColor = 4,
    KyJigFeatureMapReady = 8,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyJigFeatureEnum>;

class KYMODELBASE_EXPORT KyJigFeature : public KyEnumWrapper<KyJigFeatureEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyJigFeature, KyJigFeatureEnum)

    // The texts of the set features, most telling first.
    QString describe() const;
    // The icon of a single feature; a null image for no or several bits.
    // Loaded once per value for the whole process, also when it is null.
    QImage symbol() const;

protected:
    void fillTable(Table *table) const override;
    QImage loadSymbol() const;

    static QHash<int, QImage> mySymbolCache;
    static QMutex mySymbolCacheMutex;
};
