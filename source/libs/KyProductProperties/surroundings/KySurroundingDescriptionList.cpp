#include "KySurroundingDescriptionList.h"

#include <algorithm>

KySurroundingDescriptionList::KySurroundingDescriptionList(const KyProductType &productType,
                                                           const QDomElement &productElement)
{
    const QString surroundingsName = QStringLiteral("surroundings");
    const QString surroundingName = QStringLiteral("surrounding");
    for (QDomElement surroundings = productElement.firstChildElement(surroundingsName); !surroundings.isNull();
         surroundings = surroundings.nextSiblingElement(surroundingsName)) {
        for (QDomElement surrounding = surroundings.firstChildElement(surroundingName); !surrounding.isNull();
             surrounding = surrounding.nextSiblingElement(surroundingName))
            append(KySurroundingDescription(productType, surrounding));
    }
}

KySurroundingDescription KySurroundingDescriptionList::findDescription(const KySurroundingKey &key) const
{
    for (const KySurroundingDescription &description : *this) {
        if (description.isSuitable(key))
            return description;
    }
    if (key.variant().isValid())
        return findDescription(KySurroundingKey(key.pageContext(), key.pageIndex(), KyArticleVariants()));
    return KySurroundingDescription();
}

bool KySurroundingDescriptionList::hasSurroundingWithBindingShade() const
{
    return std::any_of(cbegin(), cend(),
                       [](const KySurroundingDescription &description) { return description.hasBindingShade(); });
}
