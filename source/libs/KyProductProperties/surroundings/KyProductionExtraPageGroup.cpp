#include "KyProductionExtraPageGroup.h"

#include <QDebug>

#include <algorithm>

KyProductionExtraPageGroup::KyProductionExtraPageGroup(const QDomElement &element)
    : m_targetPages(decodeIntList(element.firstChildElement(QStringLiteral("target_pages"))))
    , m_content(element.firstChildElement(QStringLiteral("pdf")))
{
}

KyProductionExtraPageGroup::~KyProductionExtraPageGroup() = default;

bool KyProductionExtraPageGroup::operator==(const KyProductionExtraPageGroup &other) const
{
    return m_content.filename() == other.m_content.filename() && m_targetPages == other.m_targetPages;
}

QList<int> KyProductionExtraPageGroup::decodeIntList(const QDomElement &element)
{
    QList<int> pages;
    const QStringList parts = element.text().simplified().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &rawPart : parts) {
        const QString part = rawPart.trimmed();
        if (!part.contains(QLatin1Char('-'))) {
            bool ok = false;
            const int page = part.toInt(&ok);
            if (!ok)
                continue;
            if (pages.size() >= maxTargetPages) {
                qWarning() << "more than" << maxTargetPages << "extra production pages, the rest is skipped";
                break;
            }
            pages << page;
            continue;
        }
        const QStringList ends = part.split(QLatin1Char('-'), Qt::KeepEmptyParts);
        const int first = ends.first().trimmed().toInt();
        const int last = ends.last().trimmed().toInt();
        // 64 bits: a range may end at the largest int.
        const qint64 from = std::min(first, last);
        const qint64 to = std::max(first, last);
        const qint64 room = maxTargetPages - pages.size();
        const qint64 taken = std::min(to - from + 1, room);
        pages.reserve(pages.size() + int(taken));
        for (qint64 page = from; page < from + taken; ++page)
            pages << int(page);
        if (taken < to - from + 1) {
            qWarning() << "more than" << maxTargetPages << "extra production pages, the rest is skipped";
            break;
        }
    }
    return pages;
}
