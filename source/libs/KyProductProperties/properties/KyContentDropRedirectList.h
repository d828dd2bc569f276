#pragma once

#include "kyproductproperties_export.h"

#include <QDomElement>
#include <QMap>

// On which page content dropped onto a page actually lands, read from the
// "contentredirect" children of a product's "contentredirects" element.
class KYPRODUCTPROPERTIES_EXPORT KyContentDropRedirectList
{
public:
    // A range in a product file is expanded page by page. No product has
    // anywhere near this many pages, so a list stops growing here rather
    // than let one bad range fill the memory; the pages beyond are skipped
    // with a warning.
    static constexpr int maxRedirectedPages = 10000;

    KyContentDropRedirectList() = default;
    // A null element gives an empty list.
    explicit KyContentDropRedirectList(const QDomElement &redirectsElement);
    KyContentDropRedirectList(const KyContentDropRedirectList &) = default;
    KyContentDropRedirectList(KyContentDropRedirectList &&) noexcept = default;
    KyContentDropRedirectList &operator=(const KyContentDropRedirectList &) = default;
    KyContentDropRedirectList &operator=(KyContentDropRedirectList &&) noexcept = default;
    virtual ~KyContentDropRedirectList();

    // The page itself when nothing redirects it.
    int targetPage(int pageNumber) const;

private:
    void readRedirect(const QDomElement &redirect);
    void redirectRange(int first, int last, int target);

    QMap<int, int> m_targets;
};
