#include "KyConfiguredArticleVariantList.h"

#include <algorithm>

namespace {

// A set selects an element when it holds the element's value under the
// element's key.
bool selects(const KyArticleVariants &variants, const KyConfiguredArticleVariant &element)
{
    return variants.value(element.key(), QString()) == element.value();
}

} // namespace

KyConfiguredArticleVariantList::KyConfiguredArticleVariantList(const KyConfiguredArticleVariant &variant)
{
    if (variant.isValid())
        append(variant);
}

KyConfiguredArticleVariantList::KyConfiguredArticleVariantList(const QDomElement &productElement)
{
    readVariants(productElement);
}

void KyConfiguredArticleVariantList::readVariants(const QDomElement &productElement)
{
    clear();
    const QDomElement forms = productElement.firstChildElement(QStringLiteral("forms"));
    for (QDomElement form = forms.firstChildElement(QStringLiteral("form")); !form.isNull();
         form = form.nextSiblingElement(QStringLiteral("form"))) {
        const KyConfiguredArticleVariant variant(form);
        if (variant.isValid())
            append(variant);
    }
}

KyConfiguredArticleVariantList KyConfiguredArticleVariantList::createFromCSV(const QString &text)
{
    KyConfiguredArticleVariantList list;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const KyConfiguredArticleVariant variant(part);
        if (variant.isValid())
            list.append(variant);
    }
    return list;
}

KyConfiguredArticleVariantList KyConfiguredArticleVariantList::createForProduction(const KyConfiguredArticleVariant &reduced)
{
    const QStringList keys = reduced.key().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QStringList values = reduced.value().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    KyConfiguredArticleVariantList list;
    if (keys.size() != values.size())
        return list;
    for (int i = 0; i < keys.size(); ++i)
        list.append(KyConfiguredArticleVariant(keys.at(i), values.at(i)));
    return list;
}

KyConfiguredArticleVariantList KyConfiguredArticleVariantList::createFromReduced(const KyConfiguredArticleVariant &reduced)
{
    return createForProduction(reduced);
}

QString KyConfiguredArticleVariantList::joinForOrderTxt() const
{
    QStringList pairs;
    for (const KyConfiguredArticleVariant &element : *this) {
        for (const KyConfiguredArticleVariant &expanded : createForProduction(element))
            pairs << QStringLiteral("%1:%2").arg(expanded.key(), expanded.value());
    }
    return pairs.join(QLatin1Char(';'));
}

bool KyConfiguredArticleVariantList::contains(const KyConfiguredArticleVariant &variant) const
{
    return QList<KyConfiguredArticleVariant>::contains(variant);
}

bool KyConfiguredArticleVariantList::contains(const KyConfiguredArticleVariantList &other) const
{
    return std::all_of(other.cbegin(), other.cend(),
                       [this](const KyConfiguredArticleVariant &variant) { return contains(variant); });
}

bool KyConfiguredArticleVariantList::contains(const KyArticleVariants &variants) const
{
    const QStringList wanted = variants.keys();
    return std::all_of(wanted.cbegin(), wanted.cend(), [this, &variants](const QString &key) {
        const QString value = variants.value(key, QString());
        return std::any_of(cbegin(), cend(), [&](const KyConfiguredArticleVariant &element) {
            return element.key() == key && element.value() == value;
        });
    });
}

bool KyConfiguredArticleVariantList::containsAtLeastOne(const KyConfiguredArticleVariantList &other) const
{
    if (isEmpty() || other.isEmpty())
        return true;
    return std::any_of(cbegin(), cend(),
                       [&other](const KyConfiguredArticleVariant &variant) { return other.contains(variant); });
}

void KyConfiguredArticleVariantList::intersect(const KyConfiguredArticleVariantList &other, bool takeOtherWhenEmpty)
{
    if (isEmpty() && takeOtherWhenEmpty) {
        *this = other;
        return;
    }
    erase(std::remove_if(begin(), end(),
                         [&other](const KyConfiguredArticleVariant &variant) { return !other.contains(variant); }),
          end());
}

KyConfiguredArticleVariantList KyConfiguredArticleVariantList::filter(const QString &key) const
{
    KyConfiguredArticleVariantList list;
    for (const KyConfiguredArticleVariant &element : *this) {
        if (element.key() == key)
            list.append(element);
    }
    return list;
}

QStringList KyConfiguredArticleVariantList::keys() const
{
    QStringList result;
    for (const KyConfiguredArticleVariant &element : *this) {
        if (!result.contains(element.key()))
            result << element.key();
    }
    std::sort(result.begin(), result.end());
    return result;
}

KyConfiguredArticleVariant KyConfiguredArticleVariantList::variant(const KyArticleVariants &variants) const
{
    for (const KyConfiguredArticleVariant &element : *this) {
        if (selects(variants, element))
            return element;
    }
    return KyConfiguredArticleVariant();
}

KyConfiguredArticleVariant KyConfiguredArticleVariantList::variantByKey(const QString &key) const
{
    for (const KyConfiguredArticleVariant &element : *this) {
        if (element.key() == key)
            return element;
    }
    return KyConfiguredArticleVariant();
}

KyConfiguredArticleVariant KyConfiguredArticleVariantList::variantByValue(const QString &value) const
{
    for (const KyConfiguredArticleVariant &element : *this) {
        if (element.value() == value)
            return element;
    }
    return KyConfiguredArticleVariant();
}

KyConfiguredArticleVariant KyConfiguredArticleVariantList::notAccountableVariant() const
{
    for (const KyConfiguredArticleVariant &element : *this) {
        if (element.isNotAccountable())
            return element;
    }
    return KyConfiguredArticleVariant();
}

QStringList KyConfiguredArticleVariantList::editorNames(const KyArticleVariants &variants) const
{
    QStringList names;
    for (const KyConfiguredArticleVariant &element : *this) {
        if (selects(variants, element))
            names << element.editorName();
    }
    std::sort(names.begin(), names.end());
    return names;
}

QStringList KyConfiguredArticleVariantList::visibleNames(const KyArticleVariants &variants) const
{
    QStringList names;
    for (const KyConfiguredArticleVariant &element : *this) {
        if (selects(variants, element))
            names << QStringLiteral("%1: %2").arg(element.keyName(), element.visibleName());
    }
    std::sort(names.begin(), names.end());
    return names;
}

KyArticleVariants KyConfiguredArticleVariantList::defaultVariants() const
{
    KyArticleVariants result;
    for (const KyConfiguredArticleVariant &element : *this) {
        if (element.isDefault())
            result.insert(element.toArticleVariants());
    }
    if (!isEmpty() && !result.isValid()) {
        for (const QString &key : keys())
            result.insert(variantByKey(key).toArticleVariants());
    }
    return result;
}

KyArticleVariantsList KyConfiguredArticleVariantList::possibleBoxStyles() const
{
    const KyConfiguredArticleVariantList boxes = filter(KyArticleVariants::pictureBoxKeyName());
    const KyConfiguredArticleVariantList covers = filter(KyArticleVariants::coverFotoKeyName());
    KyArticleVariantsList result;
    for (const KyConfiguredArticleVariant &box : boxes) {
        if (covers.isEmpty()) {
            result.append(box.toArticleVariants());
            continue;
        }
        for (const KyConfiguredArticleVariant &cover : covers) {
            KyArticleVariants style = box.toArticleVariants();
            style.insert(cover.toArticleVariants());
            result.append(style);
        }
    }
    return result;
}

QDebug operator<<(QDebug debug, const KyConfiguredArticleVariantList &list)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "KyConfiguredArticleVariantList: [";
    for (int i = 0; i < list.size(); ++i)
        debug << i << ": " << list.at(i);
    debug << " ]";
    return debug;
}
