#pragma once

#include "KySharedRecord.h"
#include "kyproductproperties_export.h"

#include <KySpotColor.h>

#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QString>

class KyThematicCategoryImpl;

// A theme that groups design content (templates, backgrounds, cliparts...).
// Content names it by its internal name; users see the visible name, which
// is the translation of the internal name unless one is given.
//
// Equality, order and hash go by the visible name: equality ignores case,
// order compares the lower-cased names. An implicitly shared handle; a
// handle that was moved from is the empty category and stays usable.
class KYPRODUCTPROPERTIES_EXPORT KyThematicCategory
{
    Q_DECLARE_TR_FUNCTIONS(KyThematicCategory)

public:
    // The empty category: both names empty.
    KyThematicCategory();
    // An empty visible name becomes the translation of the internal name for
    // the application locale.
    KyThematicCategory(const QString &internalName, const QString &visibleName);
    KyThematicCategory(const KyThematicCategory &other);
    KyThematicCategory(KyThematicCategory &&other) noexcept;
    KyThematicCategory &operator=(const KyThematicCategory &other);
    KyThematicCategory &operator=(KyThematicCategory &&other) noexcept;
    virtual ~KyThematicCategory();

    void swap(KyThematicCategory &other) noexcept { d.swap(other.d); }

    QString internalName() const;
    QString visibleName() const;
    // Changes this handle only.
    void setVisibleName(const QString &visibleName);
    bool isEmpty() const;

    bool operator==(const KyThematicCategory &other) const;
    bool operator!=(const KyThematicCategory &other) const { return !operator==(other); }
    bool operator<(const KyThematicCategory &other) const;

    // Categories the program itself assigns or tests for. Most are built on
    // the first call and shared afterwards, so their visible names follow
    // the language of that moment.
    static KyThematicCategory category0();
    static KyThematicCategory category1();
    static KyThematicCategory category2();
    static KyThematicCategory categoryAll();
    static KyThematicCategory colorsCategory();
    static KyThematicCategory emboss();
    static KyThematicCategory favourites();
    static KyThematicCategory fitsToSpotColor();
    static KyThematicCategory fitsToStyleV2Category();
    static KyThematicCategory flatColor();
    static KyThematicCategory frames();
    static KyThematicCategory gold();
    static KyThematicCategory linnenCapable();
    static KyThematicCategory multiColor();
    static KyThematicCategory newInstalledCategory();
    static KyThematicCategory passpartouts();
    static KyThematicCategory pseudoCategoryInverted();
    static KyThematicCategory recycleBin();
    static KyThematicCategory roseGold();
    static KyThematicCategory silver();
    static KyThematicCategory silverInk();
    static KyThematicCategory suggestedByAI();
    static KyThematicCategory userBookStyles();
    static KyThematicCategory userCliparts();
    static KyThematicCategory userLayouts();
    static KyThematicCategory userMask();
    static KyThematicCategory userMaskFrames();

    // The text of the entry that stands for all categories.
    static QString allText();
    // Internal names under which one-colour and multi-colour backgrounds are filed.
    static QString flatColorBackgroundCategoryName();
    static QString multiColorBackgroundCategoryName();

    // These two compare internal names exactly.
    bool isCategoryAll() const;
    bool isPrimaryCategory() const;
    // These compare with operator==.
    bool isFavourite() const;
    bool isRecycleBin() const;
    bool isSuggestedByAI() const;
    bool isSpotColorCategory() const;
    bool isUserCategory() const;

    // The colour that "colors.xml" gives the name, or an invalid colour. A
    // name without a colour of its own falls back to the name without its
    // last nine characters ("Gold_metallic" finds "Gold").
    static QColor color(const QString &name);
    QColor color() const;
    // Sorts categories by hue within grey, achromatic and chromatic groups.
    QString colorSortKey() const;

    // The empty category for a value without a category.
    static KyThematicCategory fromSpotColor(const KySpotColor &spotColor);
    // The default spot colour when this is no spot-colour category.
    KySpotColor toSpotColor() const;

    // Alphabetical order that lists the user's own categories first.
    static bool compareAlphabetically(const KyThematicCategory &a, const KyThematicCategory &b);

private:
    static QHash<QString, QColor> readColorsXML();
    static const QHash<int, KyThematicCategory> &spotColorHash();

    KySharedRecord<KyThematicCategoryImpl> d;
};

Q_DECLARE_SHARED(KyThematicCategory)

// Consistent with operator==: equal categories hash alike.
KYPRODUCTPROPERTIES_EXPORT uint qHash(const KyThematicCategory &category, uint seed = 0);
KYPRODUCTPROPERTIES_EXPORT QDebug operator<<(QDebug debug, const KyThematicCategory &category);
