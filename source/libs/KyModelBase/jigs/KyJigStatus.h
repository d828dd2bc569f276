#pragma once

#include "KyEnumWrapper.h"
#include "kymodelbase_export.h"

#include <QDomElement>

// User-controlled state of a design element; single bits, combined only
// where the status store asks for several states at once.
enum KyJigStatusEnum : qint32 {
    KyJigStatusNone = 1,
    KyJigStatusFavourite = 2,
    KyJigStatusRecycleBin = 4,
    KyJigStatusDeleted = 8,
    KyJigStatusToBeDeleted = 16,
    KyJigStatusHidden = 32,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyJigStatusEnum>;

// A default status is none, and so is every keyword the table does not know,
// an empty or missing "status" attribute included.
class KYMODELBASE_EXPORT KyJigStatus : public KyEnumWrapper<KyJigStatusEnum>
{
public:
    KyJigStatus() : KyEnumWrapper<KyJigStatusEnum>(KyJigStatusNone) {}
    KyJigStatus(KyJigStatusEnum value) : KyEnumWrapper<KyJigStatusEnum>(value) {}
    KyJigStatus(const KyEnumWrapper<KyJigStatusEnum> &other) : KyEnumWrapper<KyJigStatusEnum>(other) {}
    KyJigStatus(const KyJigStatus &) = default;
    KyJigStatus(KyJigStatus &&) noexcept = default;
    KyJigStatus &operator=(const KyJigStatus &) = default;
    KyJigStatus &operator=(KyJigStatus &&) noexcept = default;
    explicit KyJigStatus(const QString &text) { setValue(text); }
    explicit KyJigStatus(const QDomElement &element);

    void writeToXML(QDomElement &element) const;

    // Equal, or sharing at least one bit.
    bool hasStatus(const KyJigStatus &other) const;
    bool isFavorite() const;
    bool isRecycleBin() const;
    // None or favourite.
    bool isActive() const;

protected:
    void fillTable(Table *table) const override;
};
