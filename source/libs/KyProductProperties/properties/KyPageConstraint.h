#pragma once

#include "KyPageAlignment.h"
#include "KyPageContext.h"
#include "KyPageType.h"
#include "KySharedRecord.h"
#include "kyproductproperties_export.h"

#include <QDomElement>
#include <QSet>
#include <QString>

class KyPageConstraintImpl;

// On which pages something may be used: a set of page types and a set of
// intended alignments, each holding single bits, an empty set meaning any.
// Values handed in are split into their bits; 0 and negative values add
// nothing.
//
// A moved-from constraint is the empty constraint, not a dead handle: it
// can still be read, changed and assigned.
class KYPRODUCTPROPERTIES_EXPORT KyPageConstraint
{
public:
    KyPageConstraint();
    explicit KyPageConstraint(const KyPageType &pageType);
    KyPageConstraint(const KyPageType &pageType, const KyPageAlignment &alignment);
    explicit KyPageConstraint(const KyPageContext &context);
    KyPageConstraint(const KyPageConstraint &other);
    KyPageConstraint(KyPageConstraint &&other) noexcept;
    KyPageConstraint &operator=(const KyPageConstraint &other);
    KyPageConstraint &operator=(KyPageConstraint &&other) noexcept;
    virtual ~KyPageConstraint();

    void swap(KyPageConstraint &other) noexcept { d.swap(other.d); }

    void setPageTypes(const KyPageType &pageType);
    void setIntendedAlignment(const KyPageAlignment &alignment);
    void addPageType(const KyPageType &pageType);
    void addIntendedAlignment(const KyPageAlignment &alignment);

    QSet<KyPageType> pageTypes() const;
    QSet<KyPageAlignment> intendedAlignments() const;

    // False for page type 0; true for an unrestricted constraint or a page
    // type without positive bits; otherwise whether a bit is in the set.
    bool isPageType(const KyPageType &pageType) const;
    // Like isPageType, but an unrestricted constraint shares nothing.
    bool sharesPageType(const KyPageType &pageType) const;
    // Page types and alignments both match; two sets match when either is
    // empty or they have a member in common.
    bool matches(const KyPageConstraint &other) const;

    bool operator==(const KyPageConstraint &other) const;

    // For logs. Members are listed in ascending order so that the same
    // constraint always gives the same text.
    QString describe() const;
    QString describeDifference(const KyPageConstraint &other) const;
    // Appends one "pagetype" element per page type, then one
    // "intendedAlignment" per alignment, each in ascending order.
    void toXml(QDomElement &element) const;

private:
    KySharedRecord<KyPageConstraintImpl> d;
};

Q_DECLARE_SHARED(KyPageConstraint)
