#pragma once

#include "kyproductbase_export.h"

#include <QDebug>
#include <QDomElement>
#include <QHash>
#include <QJsonArray>
#include <QString>
#include <QStringList>

// The variant choices of one order item as key/value pairs (cover colour,
// fly-leaf colour, box style ...). Texts are kept exactly as given. A key and
// its value may both be compound, "a;b" to "1;2", standing for one pair per
// position; production gets them split (toOrderTxt, toOSRP).
class KYPRODUCTBASE_EXPORT KyArticleVariants
{
public:
    KyArticleVariants() = default;
    // Holds the pair only when both texts are non-empty.
    KyArticleVariants(const QString &key, const QString &value);
    // One pair written as key:value, key|value or key+value.
    explicit KyArticleVariants(const QString &text);
    // The pair in the attributes "key" and "value".
    explicit KyArticleVariants(const QDomElement &element);
    // Design-element metadata: "form_parameter-key:value" texts.
    explicit KyArticleVariants(const QJsonArray &array);
    KyArticleVariants(const KyArticleVariants &) = default;
    KyArticleVariants(KyArticleVariants &&) noexcept = default;
    KyArticleVariants &operator=(const KyArticleVariants &) = default;
    KyArticleVariants &operator=(KyArticleVariants &&) noexcept = default;
    virtual ~KyArticleVariants();

    static QString coverColorKeyName();
    static QString coverFotoKeyName();
    static QString pictureBoxKeyName();
    static QString flyLeafKeyColorName();
    static QString zdqGiftBoxColorKeyName();
    static QString blackZDQGiftBoxValue();
    static KyArticleVariants blackZDQGiftBox();

    // The project-file form: pairs separated by ",".
    static KyArticleVariants createFromPBD(const QString &text);

    void insert(const QString &key, const QString &value);
    void insert(const KyArticleVariants &other);
    QString value(const QString &key, const QString &fallback = QString()) const;
    // Sorted by code units, so the order does not depend on the hash.
    QStringList keys() const;
    QStringList values() const;

    bool isValid() const { return !m_pairs.isEmpty(); }
    bool hasCoverColor() const;
    bool hasFlyLeafColor() const;

    // Every pair of the other set is here; a missing key counts as the empty value.
    bool contains(const KyArticleVariants &other) const;
    // Some pair of this set agrees with the other set; true when either is empty.
    bool containsAtLeastOne(const KyArticleVariants &other) const;

    bool operator==(const KyArticleVariants &other) const { return m_pairs == other.m_pairs; }
    bool operator!=(const KyArticleVariants &other) const { return m_pairs != other.m_pairs; }
    // Independent of the order in which the pairs were inserted.
    uint hash() const;

    QString toPBD() const;
    QString toOrderTxt() const;
    // The compound pairs split into one pair per position.
    KyArticleVariants toOSRP() const;

protected:
    // Sets each key part to the value part at its position; changes nothing
    // when the numbers of parts differ.
    void splitForProduction(const QString &key, const QString &value);

private:
    QHash<QString, QString> m_pairs;
};

KYPRODUCTBASE_EXPORT uint qHash(const KyArticleVariants &variants, uint seed = 0) noexcept;
KYPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const KyArticleVariants &variants);
