#include "KyPageTypeList.h"

#include <QStringList>

#include <algorithm>

KyPageTypeList::KyPageTypeList(const QList<KyPageType> &pageTypes)
    : QList<KyPageType>(pageTypes)
{
}

KyPageTypeList::KyPageTypeList(const QList<KyPageTypeEnum> &pageTypes)
{
    appendEnum(pageTypes);
}

KyPageTypeList::KyPageTypeList(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    reserve(parts.size());
    for (const QString &part : parts)
        append(KyPageType(part.trimmed()));
}

KyPageTypeList::~KyPageTypeList() = default;

void KyPageTypeList::appendEnum(const QList<KyPageTypeEnum> &pageTypes)
{
    reserve(size() + pageTypes.size());
    for (KyPageTypeEnum pageType : pageTypes)
        append(KyPageType(pageType));
}

bool KyPageTypeList::containsMatch(const KyPageType &pageType) const
{
    return std::any_of(cbegin(), cend(), [&pageType](const KyPageType &entry) { return entry.matches(pageType); });
}
