#pragma once

#include "KyEnumWrapper.h"
#include "kymodelbase_export.h"

#include <QChar>

class KyPageContext;
class QDomElement;

// Where a background picture sits on its page; a plain value, not a bit set.
enum KyAreaBackgroundAlignmentEnum : qint32 {
    KyAreaBackgroundAlignmentNotSet = 0,
    KyAreaBackgroundAlignmentLeft = 1,
    KyAreaBackgroundAlignmentCenter = 2,
    KyAreaBackgroundAlignmentRight = 3,
    KyAreaBackgroundAlignmentFull = 4,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyAreaBackgroundAlignmentEnum>;

// An unknown keyword reads as centre, and a value without keyword writes as centre.
class KYMODELBASE_EXPORT KyAreaBackgroundAlignment : public KyEnumWrapper<KyAreaBackgroundAlignmentEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyAreaBackgroundAlignment, KyAreaBackgroundAlignmentEnum)

    // A stored "0" is taken from the page, so older projects keep their look.
    static KyAreaBackgroundAlignment fromPbd(const QDomElement &element, const KyPageContext &pageContext,
                                             bool fullBackgroundOnEachPage);
    void toPbd(QDomElement &element) const;
    QChar toOrderTxtChar() const;

protected:
    void fillTable(Table *table) const override;
};
