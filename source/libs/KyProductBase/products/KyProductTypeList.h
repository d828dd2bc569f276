#pragma once

#include "KyProductType.h"
#include "kyproductbase_export.h"

#include <QDebug>
#include <QList>
#include <QStringList>

class KYPRODUCTBASE_EXPORT KyProductTypeList : public QList<KyProductType>
{
public:
    KyProductTypeList() = default;
    KyProductTypeList(const QList<KyProductType> &other);
    // Empty and invalid codes are left out.
    explicit KyProductTypeList(const QStringList &codes);
    KyProductTypeList(const KyProductTypeList &) = default;
    KyProductTypeList(KyProductTypeList &&) noexcept = default;
    KyProductTypeList &operator=(const KyProductTypeList &) = default;
    KyProductTypeList &operator=(KyProductTypeList &&) noexcept = default;

    // Parts are taken as they stand: a blank after a comma stays in the code.
    static KyProductTypeList buildFromCSV(const QString &text);

    void addWithoutDoubles(const KyProductType &productType);
    void addWithoutDoubles(const KyProductTypeList &productTypes);

    bool containsCalendar() const;
    bool containsAgenda() const;
    bool containsNotOnlyCalendars() const;

    QStringList toStringList() const;
};

KYPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const KyProductTypeList &list);
