#pragma once

#include "KyEnumWrapper.h"
#include "kymodelbase_export.h"

class QDomElement;

// How a text area adapts its frame to its text.
enum KyTextGrowthStrategyEnum : qint32 {
    TextGrowthHorizontal = 0x1,
    TextGrowthVertical = 0x2,
    TextGrowthFixed = 0x4,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyTextGrowthStrategyEnum>;

// Vertical growth is the default and is never written, so a value of 0 counts
// as the default too.
class KYMODELBASE_EXPORT KyTextGrowthStrategy : public KyEnumWrapper<KyTextGrowthStrategyEnum>
{
public:
    KyTextGrowthStrategy();
    KyTextGrowthStrategy(KyTextGrowthStrategyEnum value);
    KyTextGrowthStrategy(const KyTextGrowthStrategy &) = default;
    KyTextGrowthStrategy(KyTextGrowthStrategy &&) noexcept = default;
    KyTextGrowthStrategy &operator=(const KyTextGrowthStrategy &) = default;
    KyTextGrowthStrategy &operator=(KyTextGrowthStrategy &&) noexcept = default;
    // The attribute "growthStrategy" of a text area or its template definition.
    explicit KyTextGrowthStrategy(const QDomElement &element);

    bool isDefault() const;
    // Sets "growthStrategy" only for a value other than the default.
    void toXml(QDomElement &element) const;

protected:
    void fillTable(Table *table) const override;
};
