#include "KyThematicCategoryList.h"

#include "KyThematicCategorySet.h"

#include <algorithm>
#include <utility>
#include <vector>

KyThematicCategoryList::KyThematicCategoryList() = default;

KyThematicCategoryList::KyThematicCategoryList(const QList<KyThematicCategory> &categories)
    : QList<KyThematicCategory>(categories)
{
}

KyThematicCategoryList::KyThematicCategoryList(const KyThematicCategorySet &categories)
    : QList<KyThematicCategory>(categories.values())
{
}

bool KyThematicCategoryList::containsCategoryWithIcon() const
{
    return std::any_of(cbegin(), cend(), [](const KyThematicCategory &c) { return c.isSpotColorCategory(); });
}

void KyThematicCategoryList::removePrimaryCategories()
{
    erase(std::remove_if(begin(), end(), [](const KyThematicCategory &c) { return c.isPrimaryCategory(); }), end());
}

void KyThematicCategoryList::sortByColor()
{
    // A key means a colour look-up and an HSV conversion: build each once
    // instead of twice per comparison.
    std::vector<std::pair<QString, KyThematicCategory>> keyed;
    keyed.reserve(size_t(size()));
    for (const KyThematicCategory &category : qAsConst(*this))
        keyed.emplace_back(category.colorSortKey(), category);
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });

    clear();
    for (auto &entry : keyed)
        append(std::move(entry.second));
}
