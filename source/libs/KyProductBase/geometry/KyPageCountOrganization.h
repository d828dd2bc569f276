#pragma once

#include "KyIntRange.h"
#include "kyproductbase_export.h"

#include <QDebug>
#include <QDomElement>
#include <QString>

// The page counts a product may have: a range, both ends included, walked in
// packages of a fixed number of pages. An increment of 0 means the product
// has no packages, so a valid one has a single page count.
class KYPRODUCTBASE_EXPORT KyPageCountOrganization
{
public:
    KyPageCountOrganization() = default;
    KyPageCountOrganization(const KyIntRange &range, int increment);
    KyPageCountOrganization(const KyPageCountOrganization &) = default;
    KyPageCountOrganization(KyPageCountOrganization &&) = default;
    KyPageCountOrganization &operator=(const KyPageCountOrganization &) = default;
    KyPageCountOrganization &operator=(KyPageCountOrganization &&) = default;
    virtual ~KyPageCountOrganization();

    // "pieces", "pages", "max_pages" and "page_step" of a product element.
    static KyPageCountOrganization createFromProductsXML(const QDomElement &element);
    // Picture boxes hold up to 30 photos, one at a time, unless told otherwise.
    static KyPageCountOrganization createFromProductsXMLForPictureBox(const QDomElement &element);
    static KyPageCountOrganization createForAdventCalendarWithDoorBackPrint();
    static KyPageCountOrganization createForCardWithInsertedFoto();

    int minPages() const { return m_range.minimum(); }
    int maxPages() const { return m_range.maximum(); }
    int pageIncrement() const { return m_increment; }
    KyIntRange range() const { return m_range; }
    bool inRange(int pageCount) const { return m_range.contains(pageCount); }

    bool isValid() const;
    // Valid, and the maximum is itself an allowed page count.
    bool isConsistent() const;
    bool isValidPageCount(int pageCount) const;
    bool isOnePageProduct() const { return minPages() < 2; }

    // How many page counts can be chosen, the minimum included.
    int numberOfPackages() const;
    // The packages added beyond the minimum, counting whole packages only.
    int countPackages(int pageCount) const;
    int pagesWithNExtraPackages(int packages) const;
    // The nearest allowed count at or above the given one, clamped into the range.
    int constrain(int pageCount) const;

    // The organization for a document that already has this many pages:
    // smaller counts are no longer offered.
    KyPageCountOrganization adaptedTo(int pageCount) const;
    // With fixedToMinimum the range shrinks to the minimum alone.
    KyPageCountOrganization clone(bool fixedToMinimum) const;
    // Takes off pages that production adds itself; a shift that would leave
    // no page at the minimum is not made.
    KyPageCountOrganization operator-=(int pages);

    bool operator==(const KyPageCountOrganization &other) const;
    bool operator!=(const KyPageCountOrganization &other) const { return !operator==(other); }

    QString dump() const;

private:
    KyIntRange m_range{0, 0};
    int m_increment = 0;
};

KYPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const KyPageCountOrganization &organization);
