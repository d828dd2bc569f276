#pragma once

#include "KyPageType.h"
#include "KySharedRecord.h"
#include "kyproductproperties_export.h"

#include <QDomElement>
#include <QHash>
#include <QStringList>

class KyJigEditorAbilitiesImpl;

// How the editor treats the design elements of one kind in a product: read
// from the kind's element inside "jigs" of the product's editor abilities.
// Never changed after construction.
class KYPRODUCTPROPERTIES_EXPORT KyJigEditorAbilities
{
public:
    // Enabled, alignable, not rotatable, full on each page, no exact
    // article, no category restrictions.
    KyJigEditorAbilities();
    explicit KyJigEditorAbilities(const QDomElement &jigElement);
    KyJigEditorAbilities(const KyJigEditorAbilities &other);
    KyJigEditorAbilities &operator=(const KyJigEditorAbilities &other);
    ~KyJigEditorAbilities();

    void swap(KyJigEditorAbilities &other) noexcept { d.swap(other.d); }

    bool isEnabled() const;
    bool alignable() const;
    bool rotatable() const;
    bool fullOnEachPage() const;
    bool requiresExactArticle() const;
    // Categories are stored per single page-type bit, so a combined page
    // type finds nothing.
    QStringList allowedCategories(const KyPageType &pageType) const;

    bool operator==(const KyJigEditorAbilities &other) const;
    bool operator!=(const KyJigEditorAbilities &other) const { return !operator==(other); }

private:
    KySharedRecord<KyJigEditorAbilitiesImpl> d;
};

Q_DECLARE_SHARED(KyJigEditorAbilities)
