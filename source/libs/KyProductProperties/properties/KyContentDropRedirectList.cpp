#include "KyContentDropRedirectList.h"

#include "KyReadWarnings.h"
#include "KyXMLParser.h"

#include <QStringList>
#include <QtGlobal>

KyContentDropRedirectList::KyContentDropRedirectList(const QDomElement &redirectsElement)
{
    // Many bad entries give one line with their count.
    KyReadWarnings read;
    for (QDomElement redirect = redirectsElement.firstChildElement(QStringLiteral("contentredirect"));
         !redirect.isNull(); redirect = redirect.nextSiblingElement(QStringLiteral("contentredirect")))
        readRedirect(redirect);
}

KyContentDropRedirectList::~KyContentDropRedirectList() = default;

int KyContentDropRedirectList::targetPage(int pageNumber) const
{
    return m_targets.value(pageNumber, pageNumber);
}

void KyContentDropRedirectList::readRedirect(const QDomElement &redirect)
{
    // "7" or "3-5"; a leading minus splits off an empty first part, which
    // does not parse, so negative pages are errors.
    const QString from = KyXMLParser::attribute(redirect, QStringLiteral("from"));
    bool parsed = false;
    int first = 0;
    int last = 0;
    if (!from.contains(QLatin1Char('-'))) {
        first = last = from.toInt(&parsed, 10);
    } else {
        const QStringList parts = from.split(QLatin1Char('-'), Qt::KeepEmptyParts);
        bool firstParsed = false;
        bool lastParsed = false;
        first = parts.first().toInt(&firstParsed, 10);
        last = parts.last().toInt(&lastParsed, 10);
        parsed = firstParsed && lastParsed;
    }
    const int target = KyXMLParser::intAttribute(redirect, QStringLiteral("to"), -1);

    if (!parsed || last < 0 || target < 0) {
        KyReadWarnings::warn(QStringLiteral("parse error"));
        return;
    }
    redirectRange(first, last, target);
}

void KyContentDropRedirectList::redirectRange(int first, int last, int target)
{
    // 64 bits, so that a range ending at the largest int still ends.
    for (qint64 page = first; page <= last; ++page) {
        if (m_targets.size() < maxRedirectedPages || m_targets.contains(int(page))) {
            m_targets.insert(int(page), target);
            continue;
        }
        // Full: pages already redirected still take the new target, the
        // others of the range are dropped.
        qint64 replaced = 0;
        for (auto it = m_targets.lowerBound(int(page)); it != m_targets.end() && it.key() <= last; ++it) {
            it.value() = target;
            ++replaced;
        }
        const qint64 skipped = qint64(last) - page + 1 - replaced;
        KyReadWarnings::warn(QStringLiteral("contentredirect pages skipped"),
                             QStringLiteral("contentredirect %1-%2: %3 pages skipped, a product redirects at most %4 pages")
                                 .arg(first)
                                 .arg(last)
                                 .arg(skipped)
                                 .arg(maxRedirectedPages));
        return;
    }
}
