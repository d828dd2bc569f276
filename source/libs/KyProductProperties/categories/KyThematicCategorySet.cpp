#include "KyThematicCategorySet.h"

#include "KyXMLBuilder.h"

#include <algorithm>

namespace {

bool hasMemberNamed(const KyThematicCategorySet &set, const QString &visibleName)
{
    return std::any_of(set.cbegin(), set.cend(),
                       [&visibleName](const KyThematicCategory &member) { return member.visibleName() == visibleName; });
}

} // namespace

KyThematicCategorySet::KyThematicCategorySet() = default;

KyThematicCategorySet::KyThematicCategorySet(const QStringList &internalNames)
{
    for (const QString &name : internalNames)
        insertOnlyOnce(KyThematicCategory(name, QString()));
}

KyThematicCategorySet::KyThematicCategorySet(const QList<KyThematicCategory> &categories)
{
    for (const KyThematicCategory &category : categories)
        insertOnlyOnce(category);
}

KyThematicCategorySet::KyThematicCategorySet(const KyThematicCategory &category)
{
    insert(category);
}

KyThematicCategorySet::KyThematicCategorySet(std::initializer_list<KyThematicCategory> categories)
    : QSet<KyThematicCategory>(categories)
{
}

KyThematicCategorySet KyThematicCategorySet::buildFromCSV(const QString &text)
{
    KyThematicCategorySet result;
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        if (!part.isEmpty())
            result.insert(KyThematicCategory(part, QString()));
    }
    return result;
}

KyThematicCategorySet KyThematicCategorySet::fromSpotColors(const QList<KySpotColor> &spotColors)
{
    KyThematicCategorySet result;
    for (const KySpotColor &spotColor : spotColors)
        result.insert(KyThematicCategory::fromSpotColor(spotColor));
    return result;
}

KyThematicCategorySet KyThematicCategorySet::allCategorySet()
{
    return KyThematicCategorySet(KyThematicCategory::categoryAll());
}

KyThematicCategorySet KyThematicCategorySet::allKnownSpotColorCategoriesSet()
{
    static const KyThematicCategorySet set{KyThematicCategory::gold(), KyThematicCategory::roseGold(),
                                           KyThematicCategory::silver(), KyThematicCategory::emboss(),
                                           KyThematicCategory::silverInk()};
    return set;
}

KyThematicCategorySet KyThematicCategorySet::createCategories01()
{
    static const KyThematicCategorySet set{KyThematicCategory::category0(), KyThematicCategory::category1()};
    return set;
}

KyThematicCategorySet KyThematicCategorySet::createRecycleBinCategory()
{
    return KyThematicCategorySet(KyThematicCategory::recycleBin());
}

KyThematicCategorySet KyThematicCategorySet::specialCategories()
{
    static const KyThematicCategorySet set{KyThematicCategory::categoryAll(), KyThematicCategory::recycleBin(),
                                           KyThematicCategory::multiColor(),  KyThematicCategory::favourites(),
                                           KyThematicCategory::passpartouts(), KyThematicCategory::frames()};
    return set;
}

bool KyThematicCategorySet::contains(const KyThematicCategory &category) const
{
    return hasMemberNamed(*this, category.visibleName());
}

bool KyThematicCategorySet::contains(const KyThematicCategorySet &other) const
{
    return std::all_of(other.cbegin(), other.cend(), [this](const KyThematicCategory &c) { return contains(c); });
}

bool KyThematicCategorySet::containsAtLeastOne(const KyThematicCategorySet &other) const
{
    return std::any_of(other.cbegin(), other.cend(), [this](const KyThematicCategory &c) { return contains(c); });
}

bool KyThematicCategorySet::containsCategoryAll() const
{
    return std::any_of(cbegin(), cend(), [](const KyThematicCategory &c) { return c.isCategoryAll(); });
}

bool KyThematicCategorySet::containsOnlyFavouritesAnd(const KyThematicCategorySet &other) const
{
    return std::all_of(cbegin(), cend(), [&other](const KyThematicCategory &c) {
        return c.isFavourite() || c.isSuggestedByAI() || other.contains(c);
    });
}

bool KyThematicCategorySet::containsOnlySpotColorCategories() const
{
    return std::all_of(cbegin(), cend(), [](const KyThematicCategory &c) { return c.isSpotColorCategory(); });
}

bool KyThematicCategorySet::isCategory(const KyThematicCategory &category) const
{
    return size() == 1 && contains(category);
}

bool KyThematicCategorySet::isOnlyFitsToStyleV2Category() const
{
    return isCategory(KyThematicCategory::fitsToStyleV2Category());
}

bool KyThematicCategorySet::isOnlySuggestedByAI() const
{
    return isCategory(KyThematicCategory::suggestedByAI());
}

bool KyThematicCategorySet::isOnlyMultiColor() const
{
    return isCategory(KyThematicCategory::multiColor());
}

bool KyThematicCategorySet::insertOnlyOnce(const KyThematicCategory &category)
{
    if (contains(category))
        return true;
    insert(category);
    return false;
}

void KyThematicCategorySet::insertNonEmpty(const KyThematicCategory &category)
{
    if (!category.isEmpty())
        insert(category);
}

void KyThematicCategorySet::insertCategoryVarious()
{
    if (isEmpty())
        insert(KyThematicCategory(tr("Sonstige"), QString()));
}

KyThematicCategorySet &KyThematicCategorySet::subtract(const KyThematicCategorySet &other)
{
    const QStringList names = other.toDataStringList();
    QList<KyThematicCategory> doomed;
    for (const KyThematicCategory &member : qAsConst(*this)) {
        if (names.contains(member.internalName()))
            doomed.append(member);
    }
    for (const KyThematicCategory &member : qAsConst(doomed))
        remove(member);
    return *this;
}

KyThematicCategorySet KyThematicCategorySet::plusFavourites() const
{
    KyThematicCategorySet result(*this);
    result.insert(KyThematicCategory::favourites());
    return result;
}

KyThematicCategory KyThematicCategorySet::preferredCategory(bool preferMultiColor) const
{
    if (isEmpty())
        return KyThematicCategory();
    if (contains(KyThematicCategory::userCliparts()))
        return KyThematicCategory::userCliparts();
    if (contains(KyThematicCategory::userBookStyles()))
        return KyThematicCategory::userBookStyles();
    if (preferMultiColor && contains(KyThematicCategory::multiColor()))
        return KyThematicCategory::multiColor();

    KyThematicCategorySet themes(*this);
    themes.subtract(specialCategories());
    return themes.isEmpty() ? *cbegin() : *themes.cbegin();
}

KySpotColor KyThematicCategorySet::spotColor() const
{
    if (size() != 1)
        return KySpotColor(KySpotColorNone);
    return cbegin()->toSpotColor();
}

QStringList KyThematicCategorySet::toDataStringList() const
{
    QStringList names;
    names.reserve(size());
    for (const KyThematicCategory &member : *this)
        names.append(member.internalName());
    return names;
}

void KyThematicCategorySet::toXml(QDomElement &element) const
{
    for (const KyThematicCategory &member : *this)
        KyXMLBuilder::buildDomElement(element, QStringLiteral("subcategory"), member.internalName());
}

QDebug operator<<(QDebug debug, const KyThematicCategorySet &categories)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    if (categories.isEmpty())
        debug << "EMPTY!\n";
    for (const KyThematicCategory &member : categories)
        debug << member << "\n";
    return debug;
}
