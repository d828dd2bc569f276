#include "KyProductTypeList.h"

#include "KyReadWarnings.h"

#include <algorithm>

KyProductTypeList::KyProductTypeList(const QList<KyProductType> &other)
    : QList<KyProductType>(other)
{
}

KyProductTypeList::KyProductTypeList(const QStringList &codes)
{
    for (const QString &code : codes) {
        if (code.isEmpty())
            continue;
        const KyProductType productType(code);
        if (productType.isValid())
            append(productType);
    }
}

KyProductTypeList KyProductTypeList::buildFromCSV(const QString &text)
{
    return KyProductTypeList(text.split(QLatin1Char(','), Qt::SkipEmptyParts));
}

void KyProductTypeList::addWithoutDoubles(const KyProductType &productType)
{
    if (productType.isUnknown()) {
        KyReadWarnings::warn(QStringLiteral("there is no"),
                             QStringLiteral("there is no \"%1\"").arg(KyReadWarnings::excerpt(productType.orderTxtName())));
        return;
    }
    if (!contains(productType))
        append(productType);
}

void KyProductTypeList::addWithoutDoubles(const KyProductTypeList &productTypes)
{
    KyReadWarnings read;
    for (const KyProductType &productType : productTypes)
        addWithoutDoubles(productType);
}

bool KyProductTypeList::containsCalendar() const
{
    return std::any_of(cbegin(), cend(), [](const KyProductType &type) { return type.isCalendar(); });
}

bool KyProductTypeList::containsAgenda() const
{
    return std::any_of(cbegin(), cend(), [](const KyProductType &type) { return type.isAgenda(); });
}

bool KyProductTypeList::containsNotOnlyCalendars() const
{
    return std::any_of(cbegin(), cend(), [](const KyProductType &type) { return !type.isCalendar(); });
}

QStringList KyProductTypeList::toStringList() const
{
    QStringList codes;
    codes.reserve(size());
    for (const KyProductType &productType : *this)
        codes << productType.toString();
    return codes;
}

QDebug operator<<(QDebug debug, const KyProductTypeList &list)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << '(' << list.toStringList().join(QStringLiteral(", ")) << ')';
    return debug;
}
