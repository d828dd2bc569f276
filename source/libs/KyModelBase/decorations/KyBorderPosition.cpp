#include "KyBorderPosition.h"

#include <QString>

template class KyEnumWrapper<KyBorderPositionEnum>;

KyBorderPosition KyBorderPosition::adaptToOffset() const
{
    switch (value()) {
    case KyBorderPositionOutside:
        return KyBorderPositionOutsideWithGap;
    case KyBorderPositionInside:
        return KyBorderPositionInsideWithGap;
    default:
        return *this;
    }
}

KyBorderPosition KyBorderPosition::fromOffset(double offset, double width)
{
    const double tenfold = 10.0 * (offset / width);
    if (tenfold < -6.0)
        return KyBorderPositionOutside;
    if (tenfold > -4.0)
        return KyBorderPositionInside;
    // Also reached by NaN (0 / 0), for which neither comparison holds.
    return KyBorderPositionCentered;
}

double KyBorderPosition::outsideFactor() const
{
    switch (value()) {
    case KyBorderPositionInside:
    case KyBorderPositionInsideWithGap:
        return 0.0;
    case KyBorderPositionCentered:
        return 0.5;
    default:
        return 1.0;
    }
}

double KyBorderPosition::offset(double a, double b) const
{
    switch (value()) {
    case KyBorderPositionInside:
        return -b;
    case KyBorderPositionCentered:
        return -0.5 * a;
    case KyBorderPositionInsideWithGap:
        return 0.0;
    default:
        return -a + b;
    }
}

void KyBorderPosition::fillTable(Table *table) const
{
    table->insert(QStringLiteral("outside"), KyBorderPositionOutside);
    table->insert(QStringLiteral("outsideWithGap"), KyBorderPositionOutsideWithGap);
    table->insert(QStringLiteral("inside"), KyBorderPositionInside);
    table->insert(QStringLiteral("insideWithGap"), KyBorderPositionInsideWithGap);
    table->insert(QStringLiteral("centered"), KyBorderPositionCentered);
    table->setDefaultValue(KyBorderPositionNone);
}
