#pragma once

#include "KyDesignElementID.h"
#include "KyDesignElementIDSet.h"
#include "KyDesignPropertyKey.h"
#include "KyJigType.h"
#include "KySharedRecord.h"
#include "kymodelbase_export.h"

#include <QDomElement>
#include <QList>
#include <QString>

class KyDesignPropertiesImpl;

// One use of a design element in an order: its kind and keyed values.
// Negative whole numbers are masked as they are inserted, under any key, so
// that no user-made id reaches an order.
class KYMODELBASE_EXPORT KyDesignProperties
{
public:
    KyDesignProperties();
    explicit KyDesignProperties(const QString &kindKeywords);
    explicit KyDesignProperties(const KyJigType &kind);
    KyDesignProperties(const KyJigType &kind, const KyDesignElementID &id);
    KyDesignProperties(const KyDesignProperties &other);
    KyDesignProperties(KyDesignProperties &&other) noexcept;
    KyDesignProperties &operator=(const KyDesignProperties &other);
    KyDesignProperties &operator=(KyDesignProperties &&other) noexcept;
    virtual ~KyDesignProperties();

    void swap(KyDesignProperties &other) noexcept { d.swap(other.d); }

    virtual KyJigType designElementType() const;
    void setDesignElementType(const KyJigType &kind);

    void insert(KyDesignPropertyKey key, const QString &text);
    // An invalid id changes nothing.
    void insertDesignElementID(const KyDesignElementID &id);
    QString value(KyDesignPropertyKey key) const;

    // 0 unless the id property is a single number.
    KyDesignElementID elementID() const;
    KyDesignElementIDSet elementIDs() const;
    bool hasValidDesignElementID() const;

    // No property at all, whatever the kind.
    bool isEmpty() const;
    bool operator==(const KyDesignProperties &other) const;
    bool operator!=(const KyDesignProperties &other) const { return !operator==(other); }

    // "keyword:value" parts joined with "|". A value that holds a separator
    // of the order text or a control character is left out with a warning:
    // the text is never escaped, so such a value would forge order fields.
    virtual QString buildOrderTxt() const;
    // Appends one "property" element per property to the parent; false when
    // a property could not be written. The group id only labels warnings.
    virtual bool buildOSRPXML(int groupId, QDomElement &parent) const;

protected:
    static QString maskDesignElementIdIfNecessary(const QString &text);
    QString propertyKey2OrderTxtKeyword(KyDesignPropertyKey key) const;
    QString propertyKey2OSRPKeyword(KyDesignPropertyKey key) const;
    QList<KyDesignPropertyKey> sortedKeys() const;
    static bool compareProperties(KyDesignPropertyKey first, KyDesignPropertyKey second);
    static bool isSafeInOrderTxt(const QString &text);

private:
    KySharedRecord<KyDesignPropertiesImpl> d;
};

Q_DECLARE_SHARED(KyDesignProperties)
