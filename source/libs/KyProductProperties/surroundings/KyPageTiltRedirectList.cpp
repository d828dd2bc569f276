#include "KyPageTiltRedirectList.h"

#include "KyXMLParser.h"

namespace {
// Absent, unreadable and out-of-range numbers all come back as -2, which no
// redirect may use: a typo must not redirect to the first page.
int pageNumber(const QDomElement &element, const QString &name)
{
    bool wellFormed = false;
    const int value = KyXMLParser::fastDecodeInt(element.attribute(name).trimmed(), &wellFormed);
    return wellFormed ? value : -2;
}
} // namespace

KyPageTiltRedirectList::KyPageTiltRedirectList(const QDomElement &element)
{
    const QString redirectName = QStringLiteral("rotationredirect");
    for (QDomElement redirect = element.firstChildElement(redirectName); !redirect.isNull();
         redirect = redirect.nextSiblingElement(redirectName)) {
        const int from = pageNumber(redirect, QStringLiteral("from"));
        const int to = pageNumber(redirect, QStringLiteral("to"));
        if (from < -1 || to < -1)
            continue;
        append(KyPageTiltRedirect(from, to, KyXMLParser::intAttribute(redirect, QStringLiteral("angleinvert"), 1)));
    }
}

KyPageTiltRedirectList KyPageTiltRedirectList::filterBySourcePage(int pageNr) const
{
    KyPageTiltRedirectList result;
    for (const KyPageTiltRedirect &redirect : *this) {
        if (redirect.sourcePageNr() == pageNr)
            result << redirect;
    }
    return result;
}

KyPageTiltRedirectList KyPageTiltRedirectList::filterByTargetPage(int pageNr) const
{
    KyPageTiltRedirectList result;
    for (const KyPageTiltRedirect &redirect : *this) {
        if (redirect.targetPageNr() == pageNr)
            result << redirect;
    }
    return result;
}
