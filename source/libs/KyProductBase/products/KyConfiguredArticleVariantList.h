#pragma once

#include "KyArticleVariants.h"
#include "KyArticleVariantsList.h"
#include "KyConfiguredArticleVariant.h"
#include "kyproductbase_export.h"

#include <QDebug>
#include <QDomElement>
#include <QList>
#include <QStringList>

// The variant choices one product offers, in the order of its product file;
// look-ups give the first match.
class KYPRODUCTBASE_EXPORT KyConfiguredArticleVariantList : public QList<KyConfiguredArticleVariant>
{
public:
    KyConfiguredArticleVariantList() = default;
    // Empty when the variant is invalid.
    explicit KyConfiguredArticleVariantList(const KyConfiguredArticleVariant &variant);
    // The "form" elements below the first "forms" child of a product element.
    explicit KyConfiguredArticleVariantList(const QDomElement &productElement);
    KyConfiguredArticleVariantList(const KyConfiguredArticleVariantList &) = default;
    KyConfiguredArticleVariantList(KyConfiguredArticleVariantList &&) noexcept = default;
    KyConfiguredArticleVariantList &operator=(const KyConfiguredArticleVariantList &) = default;
    KyConfiguredArticleVariantList &operator=(KyConfiguredArticleVariantList &&) noexcept = default;

    // "key:value" parts separated by ","; invalid parts are dropped.
    static KyConfiguredArticleVariantList createFromCSV(const QString &text);
    // Expands a compound variant ("a;b" to "1;2") into one variant per
    // position; empty when the numbers of parts differ.
    static KyConfiguredArticleVariantList createForProduction(const KyConfiguredArticleVariant &reduced);
    static KyConfiguredArticleVariantList createFromReduced(const KyConfiguredArticleVariant &reduced);
    // "key:value" of every expanded variant, joined with ";".
    QString joinForOrderTxt() const;

    bool contains(const KyConfiguredArticleVariant &variant) const;
    // Every variant of the other list is here.
    bool contains(const KyConfiguredArticleVariantList &other) const;
    // Every pair of the set has an element here.
    bool contains(const KyArticleVariants &variants) const;
    // True when either list is empty.
    bool containsAtLeastOne(const KyConfiguredArticleVariantList &other) const;
    // Keeps the elements that the other list has too. An empty list takes
    // the other list whole when takeOtherWhenEmpty is set.
    void intersect(const KyConfiguredArticleVariantList &other, bool takeOtherWhenEmpty);

    KyConfiguredArticleVariantList filter(const QString &key) const;
    // Distinct and sorted.
    QStringList keys() const;
    // The first element that the set selects: the set's value for the
    // element's key is the element's value.
    KyConfiguredArticleVariant variant(const KyArticleVariants &variants) const;
    KyConfiguredArticleVariant variantByKey(const QString &key) const;
    KyConfiguredArticleVariant variantByValue(const QString &value) const;
    KyConfiguredArticleVariant notAccountableVariant() const;
    QStringList editorNames(const KyArticleVariants &variants) const;
    // "key name: visible name" of each selected element, sorted.
    QStringList visibleNames(const KyArticleVariants &variants) const;

    // The preselected choices; without any, the first choice of every key.
    KyArticleVariants defaultVariants() const;
    // Every box style combined with every cover photo, box-major.
    KyArticleVariantsList possibleBoxStyles() const;

protected:
    void readVariants(const QDomElement &productElement);
};

KYPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const KyConfiguredArticleVariantList &list);
