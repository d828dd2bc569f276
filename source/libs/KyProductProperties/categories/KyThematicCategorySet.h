#pragma once

#include "kyproductproperties_export.h"

#include "KyThematicCategory.h"

#include <KySpotColor.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDomElement>
#include <QList>
#include <QSet>
#include <QStringList>

#include <initializer_list>

// The thematic categories a design element, product rule or content filter
// belongs to or accepts.
//
// The QSet operations (insert, remove, unite, ==...) find members by the
// category's hash and operator==, which ignore case. The tests of this class
// are stricter on purpose: contains and the set-against-set tests compare
// visible names exactly, and subtract compares internal names.
class KYPRODUCTPROPERTIES_EXPORT KyThematicCategorySet : public QSet<KyThematicCategory>
{
    Q_DECLARE_TR_FUNCTIONS(KyThematicCategorySet)

public:
    KyThematicCategorySet();
    // Each name becomes a category with that internal name, translated.
    explicit KyThematicCategorySet(const QStringList &internalNames);
    explicit KyThematicCategorySet(const QList<KyThematicCategory> &categories);
    explicit KyThematicCategorySet(const KyThematicCategory &category);
    KyThematicCategorySet(std::initializer_list<KyThematicCategory> categories);

    // Comma-separated internal names; empty parts are skipped, the others
    // are not trimmed.
    static KyThematicCategorySet buildFromCSV(const QString &text);
    // Values without a category give the empty category.
    static KyThematicCategorySet fromSpotColors(const QList<KySpotColor> &spotColors);

    static KyThematicCategorySet allCategorySet();
    static KyThematicCategorySet allKnownSpotColorCategoriesSet();
    static KyThematicCategorySet createCategories01();
    static KyThematicCategorySet createRecycleBinCategory();
    // The categories the program assigns itself rather than a theme.
    static KyThematicCategorySet specialCategories();

    bool contains(const KyThematicCategory &category) const;
    // True for an empty other set.
    bool contains(const KyThematicCategorySet &other) const;
    // False for an empty other set.
    bool containsAtLeastOne(const KyThematicCategorySet &other) const;
    bool containsCategoryAll() const;
    bool containsOnlyFavouritesAnd(const KyThematicCategorySet &other) const;
    bool containsOnlySpotColorCategories() const;
    bool isCategory(const KyThematicCategory &category) const;
    bool isOnlyFitsToStyleV2Category() const;
    bool isOnlySuggestedByAI() const;
    bool isOnlyMultiColor() const;

    // True when the category was there already (and nothing changed).
    bool insertOnlyOnce(const KyThematicCategory &category);
    void insertNonEmpty(const KyThematicCategory &category);
    // Gives an empty set the catch-all category.
    void insertCategoryVarious();
    // Removes the members whose internal name is one of the other set's.
    KyThematicCategorySet &subtract(const KyThematicCategorySet &other);

    KyThematicCategorySet plusFavourites() const;
    // The one category that stands for the set: the user's cliparts or book
    // styles first, then, when asked for, the multi-colour category, then a
    // theme that is not one of the special categories.
    KyThematicCategory preferredCategory(bool preferMultiColor) const;
    // The spot colour of the only member; none for any other set.
    KySpotColor spotColor() const;
    QStringList toDataStringList() const;
    // Appends one "subcategory" child per member holding its internal name.
    void toXml(QDomElement &element) const;
};

KYPRODUCTPROPERTIES_EXPORT QDebug operator<<(QDebug debug, const KyThematicCategorySet &categories);
