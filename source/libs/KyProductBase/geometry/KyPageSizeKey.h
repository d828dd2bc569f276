#pragma once

#include "KyPageContext.h"
#include "KyPageType.h"
#include "kyproductbase_export.h"

#include <QDebug>
#include <QString>

// What an article is asked for a page size: which page, and for covers the
// page count, since the spine grows with it.
class KYPRODUCTBASE_EXPORT KyPageSizeKey
{
public:
    // A normal left page without page count; not valid.
    KyPageSizeKey() = default;
    KyPageSizeKey(const KyPageContext &pageContext, int pageCount);
    // Any alignment of the page type.
    KyPageSizeKey(const KyPageType &pageType, int pageCount);
    KyPageSizeKey(const KyPageSizeKey &) = default;
    KyPageSizeKey(KyPageSizeKey &&) = default;
    KyPageSizeKey &operator=(const KyPageSizeKey &) = default;
    KyPageSizeKey &operator=(KyPageSizeKey &&) = default;
    virtual ~KyPageSizeKey();

    KyPageContext pageContext() const { return m_pageContext; }
    KyPageType pageType() const { return m_pageContext.pageType(); }
    KyPageAlignment alignment() const { return m_pageContext.alignment(); }
    int pageCount() const { return m_pageCount; }

    bool isValid() const;

    bool operator==(const KyPageSizeKey &other) const;
    bool operator!=(const KyPageSizeKey &other) const { return !operator==(other); }
    // By page count, then by page context: keys can serve in ordered maps.
    bool operator<(const KyPageSizeKey &other) const;

    QString dump() const;

private:
    KyPageContext m_pageContext;
    // -1: no page count given.
    int m_pageCount = -1;
};

KYPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const KyPageSizeKey &key);
