#pragma once

#include "KyEnumWrapper.h"
#include "kyproductbase_export.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class KyArticleClass;

// The surface of photo prints. The keywords are the codes the order server
// and the production use.
enum KyFotoPaperTypeEnum : qint32 {
    KyFotoPaperTypeUnknown = 0,
    KyFotoPaperTypeGlossy = 1,
    KyFotoPaperTypeMatt = 2,
};

extern template class KYPRODUCTBASE_EXPORT KyEnumWrapper<KyFotoPaperTypeEnum>;

class KYPRODUCTBASE_EXPORT KyFotoPaperType : public KyEnumWrapper<KyFotoPaperTypeEnum>
{
    Q_DECLARE_TR_FUNCTIONS(KyFotoPaperType)

public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyFotoPaperType, KyFotoPaperTypeEnum)

    QString humanReadableName() const;
    // "1" or "2"; empty for anything but one surface.
    QString encodeForProduction() const;

    // The surfaces an order-server code stands for: "0" offers both.
    static QList<KyFotoPaperType> createFromOSRP(const QString &code);
    // Glossy for the photo-print classes themselves, otherwise none.
    static KyFotoPaperType defaultFor(const KyArticleClass &articleClass);

protected:
    void fillTable(Table *table) const override;
};
