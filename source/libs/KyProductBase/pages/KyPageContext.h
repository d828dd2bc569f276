#pragma once

#include "KyPageAlignment.h"
#include "KyPageType.h"
#include "kyproductbase_export.h"

#include <QDebug>
#include <QString>

// A page type with the alignment on its spread: the key under which articles
// look up page sizes, surroundings and default templates.
class KYPRODUCTBASE_EXPORT KyPageContext
{
public:
    // The left half of a normal page.
    KyPageContext();
    KyPageContext(const KyPageType &pageType, const KyPageAlignment &alignment);
    KyPageContext(const KyPageContext &) = default;
    KyPageContext(KyPageContext &&) noexcept = default;
    KyPageContext &operator=(const KyPageContext &) = default;
    KyPageContext &operator=(KyPageContext &&) noexcept = default;
    virtual ~KyPageContext();

    KyPageType pageType() const { return m_pageType; }
    KyPageAlignment alignment() const { return m_alignment; }

    bool hasPageType(const KyPageType &pageType) const;
    bool hasAlignment(const KyPageAlignment &alignment) const;
    bool isValid() const;
    // Both the page types and the alignments share a bit.
    bool matchesWith(const KyPageContext &other) const;

    bool operator==(const KyPageContext &other) const;
    // By page type, then by alignment.
    bool operator<(const KyPageContext &other) const;

    // "<page type keyword> <alignment keyword>"; a combination without a
    // keyword of its own shows as the empty text.
    QString dump() const;

private:
    KyPageType m_pageType;
    KyPageAlignment m_alignment;
};

KYPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const KyPageContext &context);
