#pragma once

#include "KyLookUpTable.h"
#include "kyproductproperties_export.h"

#include <QSet>
#include <QString>

// The group of wall-decor products a product type belongs to, named as the
// product catalogue names it ("Poster", "Foto auf Alu-Dibond" ...). The
// default group has the empty name.
class KYPRODUCTPROPERTIES_EXPORT KyProductClassificationGroup
{
public:
    KyProductClassificationGroup() = default;
    explicit KyProductClassificationGroup(const QString &value);
    KyProductClassificationGroup(const KyProductClassificationGroup &) = default;
    KyProductClassificationGroup(KyProductClassificationGroup &&) noexcept = default;
    KyProductClassificationGroup &operator=(const KyProductClassificationGroup &) = default;
    KyProductClassificationGroup &operator=(KyProductClassificationGroup &&) noexcept = default;
    virtual ~KyProductClassificationGroup();

    QString value() const { return m_value; }

    bool operator==(const KyProductClassificationGroup &other) const { return m_value == other.m_value; }
    bool operator!=(const KyProductClassificationGroup &other) const { return m_value != other.m_value; }

    // The translated text the dialogs show; empty for an unknown group.
    QString visibleDescription() const;
    // Whether products of the named group, or of this group for an empty
    // name, can be ordered in a size of the customer's choosing.
    bool canCustomFormat(const QString &groupName = QString()) const;

protected:
    static QSet<QString> customFormatProductWhiteList();
    static void initDescriptions(KyLookUpTable<QString, QString> *table);

private:
    QString m_value;
};
