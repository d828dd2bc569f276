#pragma once

#include "KyArticleVariants.h"
#include "KyPageContext.h"
#include "kyproductproperties_export.h"

#include <QDebug>

// Names the page whose surrounding is wanted: its context, its index in the
// product (-1 for none) and the article variant it is made in.
class KYPRODUCTPROPERTIES_EXPORT KySurroundingKey
{
public:
    KySurroundingKey() = default;
    KySurroundingKey(const KyPageContext &pageContext, int pageIndex, const KyArticleVariants &variant);
    KySurroundingKey(const KySurroundingKey &) = default;
    KySurroundingKey(KySurroundingKey &&) noexcept = default;
    KySurroundingKey &operator=(const KySurroundingKey &) = default;
    KySurroundingKey &operator=(KySurroundingKey &&) noexcept = default;
    virtual ~KySurroundingKey();

    KyPageContext pageContext() const { return m_pageContext; }
    int pageIndex() const { return m_pageIndex; }
    KyArticleVariants variant() const { return m_variant; }
    KyPageType pageType() const { return m_pageContext.pageType(); }
    KyPageAlignment alignment() const { return m_pageContext.alignment(); }

    bool operator==(const KySurroundingKey &other) const;
    bool operator!=(const KySurroundingKey &other) const { return !operator==(other); }

    // This key, as held by a surrounding, serves the other key: a key for one
    // page index serves exactly that index, whatever its context and variant;
    // a key for every page (-1) serves matching contexts of its own variant.
    bool isOkayFor(const KySurroundingKey &other) const;

private:
    KyPageContext m_pageContext;
    int m_pageIndex = -1;
    KyArticleVariants m_variant;
};

KYPRODUCTPROPERTIES_EXPORT QDebug operator<<(QDebug debug, const KySurroundingKey &key);
