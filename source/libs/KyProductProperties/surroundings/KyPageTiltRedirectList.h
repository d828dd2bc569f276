#pragma once

#include "KyPageTiltRedirect.h"
#include "kyproductproperties_export.h"

#include <QDomElement>
#include <QList>

// The tilt redirects of a product type.
class KYPRODUCTPROPERTIES_EXPORT KyPageTiltRedirectList : public QList<KyPageTiltRedirect>
{
public:
    KyPageTiltRedirectList() = default;
    // One redirect per "rotationredirect" of the "rotationredirects" element
    // whose "from" and "to" both read as page numbers of -1 or more.
    explicit KyPageTiltRedirectList(const QDomElement &element);

    KyPageTiltRedirectList filterBySourcePage(int pageNr) const;
    KyPageTiltRedirectList filterByTargetPage(int pageNr) const;
};
