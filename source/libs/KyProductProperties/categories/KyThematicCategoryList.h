#pragma once

#include "kyproductproperties_export.h"

#include "KyThematicCategory.h"

#include <QList>

class KyThematicCategorySet;

// Thematic categories in an order of their own, for display.
class KYPRODUCTPROPERTIES_EXPORT KyThematicCategoryList : public QList<KyThematicCategory>
{
public:
    KyThematicCategoryList();
    explicit KyThematicCategoryList(const QList<KyThematicCategory> &categories);
    // The set's members in its (undefined) iteration order.
    explicit KyThematicCategoryList(const KyThematicCategorySet &categories);

    // Some member is a spot-colour category, which the lists show with an icon.
    bool containsCategoryWithIcon() const;
    void removePrimaryCategories();
    // Greys first, then achromatic colours, then by hue, saturation and
    // value; members with equal keys end in no defined order.
    void sortByColor();
};
