#pragma once

#include "KyCategoryType.h"
#include "KyThematicCategorySet.h"
#include "kymodelbase_export.h"

#include <KySpotColor.h>

#include <QHash>
#include <QList>
#include <QString>

class QDebug;

// The categories of a design element per respect. The pseudo categories the
// program assigns (favourites, recycle bin...) live among the
// subcategories. Every query treats an absent type as an empty set.
class KYMODELBASE_EXPORT KyCategorization : public QHash<KyCategoryType, KyThematicCategorySet>
{
public:
    // Always holds the subcategory type, possibly empty.
    explicit KyCategorization(const KyThematicCategorySet &subCategories = KyThematicCategorySet());
    KyCategorization(const KyCategorization &other) = default;
    KyCategorization(KyCategorization &&other) noexcept = default;
    KyCategorization &operator=(const KyCategorization &other) = default;
    KyCategorization &operator=(KyCategorization &&other) noexcept = default;
    virtual ~KyCategorization();

    void addSubCategories(const KyThematicCategorySet &categories);
    void addSubCategory(const KyThematicCategory &category);
    KyCategorization &unite(const KyCategorization &other);

    bool hasCommonElement(const KyCategorization &other, KyCategoryType type) const;
    // Types the other holds empty or not at all impose nothing.
    bool containsAtLeastOneForEachType(const KyCategorization &other) const;
    bool isRecycleBin() const;
    bool isFitsToStyleV2() const;

    KyCategorization plusFavourites() const;
    KyCategorization plusNewInstalled() const;
    KyCategorization plusSuggestedByAI() const;
    KyCategorization plusUserBookStyles() const;
    KyCategorization plusUserLayouts() const;

    QList<KySpotColor> availableSpotColors() const;

    // Only the subcategory type when the text names no spot colour.
    static KyCategorization createSpotColorCategorization(const QString &spotColorText);
    static KyCategorization createCalendarExampleCategory(bool withCategory0);

    QString toDebugString() const;

private:
    KyThematicCategorySet categories(KyCategoryType type) const;
    KyCategorization plusSubCategory(const KyThematicCategory &category) const;
};

KYMODELBASE_EXPORT QDebug operator<<(QDebug debug, const KyCategorization &categorization);
