#pragma once

#include "KyArticleVariants.h"
#include "KySharedRecord.h"
#include "kyproductbase_export.h"

#include <QColor>
#include <QDebug>
#include <QDomElement>
#include <QString>

class KyConfiguredArticleVariantData;
class KySpotColor;

// One variant choice a product offers: the chosen key/value pair together
// with its display texts, preview, colour and flags. Only key and value make
// its identity; the rest describes it.
class KYPRODUCTBASE_EXPORT KyConfiguredArticleVariant
{
public:
    KyConfiguredArticleVariant();
    // Preselected, as every variant not read from a product file.
    KyConfiguredArticleVariant(const QString &key, const QString &value);
    // "key:value", untrimmed; any other number of colons gives an invalid variant.
    explicit KyConfiguredArticleVariant(const QString &text);
    // A "form" element of a product file.
    explicit KyConfiguredArticleVariant(const QDomElement &element);
    KyConfiguredArticleVariant(const KyConfiguredArticleVariant &other);
    KyConfiguredArticleVariant(KyConfiguredArticleVariant &&other) noexcept;
    KyConfiguredArticleVariant &operator=(const KyConfiguredArticleVariant &other);
    KyConfiguredArticleVariant &operator=(KyConfiguredArticleVariant &&other) noexcept;
    ~KyConfiguredArticleVariant();

    void swap(KyConfiguredArticleVariant &other) noexcept { d.swap(other.d); }

    QString key() const;
    QString keyName() const;
    QString value() const;
    QString editorName() const;
    QString preview() const;
    QColor color() const;
    // Preselected when the product is created.
    bool isDefault() const;
    bool isNotAccountable() const;

    // The value's display name; empty for an invalid variant.
    QString visibleName() const;
    bool isValid() const;
    bool isSpotColor(const KySpotColor &spotColor) const;
    // The key name, a colour swatch (HTML) and the value name, for tool tips.
    QString describe() const;
    // "key:value"; empty for an invalid variant.
    QString toString() const;
    KyArticleVariants toArticleVariants() const;

    // Takes over how the other source shows the variant: its preview and colour.
    void merge(const KyConfiguredArticleVariant &other);

    bool operator==(const KyConfiguredArticleVariant &other) const;
    bool operator!=(const KyConfiguredArticleVariant &other) const { return !operator==(other); }
    // By key name, the order in which dialogs list the choices.
    bool operator<(const KyConfiguredArticleVariant &other) const;

private:
    KySharedRecord<KyConfiguredArticleVariantData> d;
};

Q_DECLARE_SHARED(KyConfiguredArticleVariant)

// Hashes what equality compares, key and value, so that equal variants
// always land in the same bucket.
KYPRODUCTBASE_EXPORT uint qHash(const KyConfiguredArticleVariant &variant, uint seed = 0) noexcept;
KYPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const KyConfiguredArticleVariant &variant);
