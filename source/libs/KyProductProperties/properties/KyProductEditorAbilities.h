#pragma once

#include "KyDateRangeConstraint.h"
#include "KyJigEditorAbilities.h"
#include "KyJigType.h"
#include "KyPageNamingStyle.h"
#include "KyPageType.h"
#include "KySharedRecord.h"
#include "KyThematicCategorySet.h"
#include "kyproductproperties_export.h"

#include <QDomElement>

class KyProductEditorAbilitiesImpl;

// What the editor offers for a product type, read from its "editorAbilities"
// element. Kinds of design element without an entry of their own answer
// with the defaults of KyJigEditorAbilities. Never changed after
// construction; a moved-from object holds the defaults.
class KYPRODUCTPROPERTIES_EXPORT KyProductEditorAbilities
{
public:
    KyProductEditorAbilities();
    // Any element not named exactly "editorAbilities" gives the defaults.
    explicit KyProductEditorAbilities(const QDomElement &abilitiesElement);
    KyProductEditorAbilities(const KyProductEditorAbilities &other);
    KyProductEditorAbilities(KyProductEditorAbilities &&other) noexcept;
    KyProductEditorAbilities &operator=(const KyProductEditorAbilities &other);
    KyProductEditorAbilities &operator=(KyProductEditorAbilities &&other) noexcept;
    ~KyProductEditorAbilities();

    void swap(KyProductEditorAbilities &other) noexcept { d.swap(other.d); }

    bool hasAssistant() const;
    bool isConvertable() const;
    KyPageNamingStyle pageNamingStyle() const;
    int editorStartPage() const;
    KyDateRangeConstraint dateRangeConstraint() const;
    bool showChangeBaseDesignButton() const;

    // Kinds are looked up by their exact value.
    bool isJigEnabled(const KyJigType &jigType) const;
    bool requiresExactArticle(const KyJigType &jigType) const;
    KyThematicCategorySet allowedCategories(const KyJigType &jigType, const KyPageType &pageType) const;
    bool canAlignBackgrounds() const;
    bool canRotateBackgrounds() const;
    bool fullBackgroundOnEachPage() const;

    // The date-range constraint takes no part.
    bool operator==(const KyProductEditorAbilities &other) const;
    bool operator!=(const KyProductEditorAbilities &other) const { return !operator==(other); }

private:
    const KyJigEditorAbilities &jigAbilities(const KyJigType &jigType) const;

    KySharedRecord<KyProductEditorAbilitiesImpl> d;
};

Q_DECLARE_SHARED(KyProductEditorAbilities)
