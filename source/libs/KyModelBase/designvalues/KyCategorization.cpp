#include "KyCategorization.h"

#include <QDebug>
#include <QStringList>

namespace {

const QHash<KyCategoryType, QString> &debugNames()
{
    static const QHash<KyCategoryType, QString> names = {
        {CATEGORY_TYPE_SUBCATEGORY, QStringLiteral("CATEGORY_TYPE_SUBCATEGORY")},
        {CATEGORY_TYPE_GROUP, QStringLiteral("CATEGORY_TYPE_GROUP")},
        {CATEGORY_TYPE_EXAMPLE, QStringLiteral("CATEGORY_TYPE_EXAMPLE")},
        {CATEGORY_TYPE_SPOTCOLOR, QStringLiteral("CATEGORY_TYPE_SPOTCOLOR")},
    };
    return names;
}

} // namespace

KyCategorization::KyCategorization(const KyThematicCategorySet &subCategories)
{
    insert(CATEGORY_TYPE_SUBCATEGORY, subCategories);
}

KyCategorization::~KyCategorization() = default;

void KyCategorization::addSubCategories(const KyThematicCategorySet &categories)
{
    (*this)[CATEGORY_TYPE_SUBCATEGORY].unite(categories);
}

void KyCategorization::addSubCategory(const KyThematicCategory &category)
{
    (*this)[CATEGORY_TYPE_SUBCATEGORY].insert(category);
}

KyCategorization &KyCategorization::unite(const KyCategorization &other)
{
    for (auto it = other.cbegin(); it != other.cend(); ++it)
        (*this)[it.key()].unite(it.value());
    return *this;
}

bool KyCategorization::hasCommonElement(const KyCategorization &other, KyCategoryType type) const
{
    return categories(type).containsAtLeastOne(other.categories(type));
}

bool KyCategorization::containsAtLeastOneForEachType(const KyCategorization &other) const
{
    for (auto it = other.cbegin(); it != other.cend(); ++it) {
        if (!it.value().isEmpty() && !categories(it.key()).containsAtLeastOne(it.value()))
            return false;
    }
    return true;
}

bool KyCategorization::isRecycleBin() const
{
    return categories(CATEGORY_TYPE_SUBCATEGORY).contains(KyThematicCategory::recycleBin());
}

bool KyCategorization::isFitsToStyleV2() const
{
    return categories(CATEGORY_TYPE_SUBCATEGORY).contains(KyThematicCategory::fitsToStyleV2Category());
}

KyCategorization KyCategorization::plusFavourites() const
{
    return plusSubCategory(KyThematicCategory::favourites());
}

KyCategorization KyCategorization::plusNewInstalled() const
{
    return plusSubCategory(KyThematicCategory::newInstalledCategory());
}

KyCategorization KyCategorization::plusSuggestedByAI() const
{
    return plusSubCategory(KyThematicCategory::suggestedByAI());
}

KyCategorization KyCategorization::plusUserBookStyles() const
{
    return plusSubCategory(KyThematicCategory::userBookStyles());
}

KyCategorization KyCategorization::plusUserLayouts() const
{
    return plusSubCategory(KyThematicCategory::userLayouts());
}

QList<KySpotColor> KyCategorization::availableSpotColors() const
{
    QList<KySpotColor> colors;
    const KyThematicCategorySet spotCategories = categories(CATEGORY_TYPE_SPOTCOLOR);
    for (const KyThematicCategory &category : spotCategories)
        colors.append(category.toSpotColor());
    return colors;
}

KyCategorization KyCategorization::createSpotColorCategorization(const QString &spotColorText)
{
    KyCategorization categorization;
    // A combination of spot colours is valid but has no category of its own.
    const KyThematicCategory category = KyThematicCategory::fromSpotColor(KySpotColor(spotColorText));
    if (!category.isEmpty())
        categorization.insert(CATEGORY_TYPE_SPOTCOLOR, KyThematicCategorySet(category));
    return categorization;
}

KyCategorization KyCategorization::createCalendarExampleCategory(bool withCategory0)
{
    KyCategorization categorization;
    KyThematicCategorySet examples{KyThematicCategory::category1(), KyThematicCategory::category2()};
    if (withCategory0)
        examples.insert(KyThematicCategory::category0());
    categorization.insert(CATEGORY_TYPE_EXAMPLE, examples);
    return categorization;
}

QString KyCategorization::toDebugString() const
{
    QStringList parts;
    for (auto it = cbegin(); it != cend(); ++it)
        parts.append(QStringLiteral("%1: %2").arg(debugNames().value(it.key()),
                                                  it.value().toDataStringList().join(QLatin1Char('|'))));
    return parts.join(QStringLiteral("; "));
}

KyThematicCategorySet KyCategorization::categories(KyCategoryType type) const
{
    return value(type);
}

KyCategorization KyCategorization::plusSubCategory(const KyThematicCategory &category) const
{
    KyCategorization copy(*this);
    copy.addSubCategory(category);
    return copy;
}

QDebug operator<<(QDebug debug, const KyCategorization &categorization)
{
    return debug << categorization.toDebugString();
}
