#include "KySpaceMagnitude.h"

#include "KyOrientation.h"

#include <QDebugStateSaver>

#include <algorithm>
#include <cmath>
#include <limits>

template class KyEnumWrapper<KySpaceMagnitudeEnum>;

KySpaceMagnitude KySpaceMagnitude::fromSquareCentimeters(int area)
{
    // Upper bounds, inclusive, ascending.
    static const struct {
        int maxArea;
        KySpaceMagnitudeEnum magnitude;
    } classes[] = {
        {100, KySpaceMagnitude50},   {175, KySpaceMagnitude150},   {204, KySpaceMagnitude200},
        {220, KySpaceMagnitude220},  {295, KySpaceMagnitude280},   {355, KySpaceMagnitude310},
        {512, KySpaceMagnitude400},  {762, KySpaceMagnitude600},   {950, KySpaceMagnitude900},
        {1900, KySpaceMagnitude1200}, {2100, KySpaceMagnitude2000},
    };
    for (const auto &entry : classes) {
        if (area <= entry.maxArea)
            return KySpaceMagnitude(entry.magnitude);
    }
    return KySpaceMagnitude(KySpaceMagnitude2400);
}

KySpaceMagnitude KySpaceMagnitude::estimateByAreaSizes(double share)
{
    if (share == 0.0 || std::isnan(share))
        return KySpaceMagnitude(KySpaceMagnitudeNull);
    // A tiny share gives an area beyond int; converting that is undefined.
    constexpr double maxArea = std::numeric_limits<int>::max();
    return fromSquareCentimeters(int(std::clamp(30.0 / share, -maxArea, maxArea)));
}

int KySpaceMagnitude::normativeSize() const
{
    switch (value()) {
    case KySpaceMagnitude50:
        return 50;
    case KySpaceMagnitude150:
        return 150;
    case KySpaceMagnitude200:
        return 200;
    case KySpaceMagnitude220:
        return 225;
    case KySpaceMagnitude280:
        return 280;
    case KySpaceMagnitude310:
        return 310;
    case KySpaceMagnitude400:
        return 400;
    case KySpaceMagnitude600:
        return 625;
    case KySpaceMagnitude900:
        return 900;
    case KySpaceMagnitude1200:
        return 1250;
    case KySpaceMagnitude2000:
        return 2025;
    case KySpaceMagnitude2400:
        return 2500;
    default:
        return 0;
    }
}

int KySpaceMagnitude::maxReasonableImagesPerPage() const
{
    switch (value()) {
    case KySpaceMagnitude200:
        return 4;
    // 225 cm² lies nearer to 200 than to 280 cm².
    case KySpaceMagnitude220:
        return 4;
    case KySpaceMagnitude280:
    case KySpaceMagnitude310:
        return 5;
    case KySpaceMagnitude400:
        return 6;
    case KySpaceMagnitude600:
        return 8;
    case KySpaceMagnitude900:
        return 12;
    case KySpaceMagnitude1200:
    case KySpaceMagnitude2000:
    case KySpaceMagnitude2400:
        return 14;
    default:
        return 1;
    }
}

double KySpaceMagnitude::optimumFotosPerPage(const KyOrientation &orientation) const
{
    switch (value()) {
    case KySpaceMagnitude50:
    case KySpaceMagnitude150:
    case KySpaceMagnitude200:
    case KySpaceMagnitude220:
    case KySpaceMagnitude280:
    case KySpaceMagnitude310:
        return 1.5;
    case KySpaceMagnitude400:
        return 2.0;
    case KySpaceMagnitude600:
        return orientation.isPortrait() ? 2.8 : 3.0;
    case KySpaceMagnitude900:
        return 3.3;
    case KySpaceMagnitude1200:
        return 3.2;
    case KySpaceMagnitude2000:
    case KySpaceMagnitude2400:
        return 4.0;
    default:
        return 2.1;
    }
}

int KySpaceMagnitude::suitableFontSizeInPoints() const
{
    switch (value()) {
    case KySpaceMagnitude400:
    case KySpaceMagnitude600:
        return 16;
    case KySpaceMagnitude900:
    case KySpaceMagnitude1200:
        return 24;
    case KySpaceMagnitude2000:
    case KySpaceMagnitude2400:
        return 32;
    default:
        return 12;
    }
}

double KySpaceMagnitude::scaleFactorForArea(const KySpaceMagnitude &other) const
{
    // A set of classes is valid but has no area of its own: dividing by its
    // 0 would give infinity, and scaling towards it would shrink to nothing.
    const int from = normativeSize();
    const int to = other.normativeSize();
    if (from == 0 || to == 0)
        return 1.0;
    return double(to) / double(from);
}

double KySpaceMagnitude::scaleFactorPerDimension(const KySpaceMagnitude &other) const
{
    return std::sqrt(scaleFactorForArea(other));
}

QFont KySpaceMagnitude::adaptFont(const QFont &font, const KySpaceMagnitude &other) const
{
    QFont adapted = font;
    const double factor = scaleFactorPerDimension(other);
    if (factor == 1.0)
        return adapted;
    if (font.pointSizeF() != -1)
        adapted.setPointSizeF(font.pointSizeF() * factor);
    else
        adapted.setPixelSize(int(std::floor(font.pixelSize() * factor)));
    return adapted;
}

QString KySpaceMagnitude::humanReadableName() const
{
    return names().value(value());
}

KySpaceMagnitude KySpaceMagnitude::createFromHumanReadable(const QString &text)
{
    return KySpaceMagnitude(names().key(tr(text.toUtf8().constData())));
}

const KySpaceMagnitude::Names &KySpaceMagnitude::names()
{
    // Never freed: callers may still ask for names during shutdown.
    static const Names *const table = initNames();
    return *table;
}

KySpaceMagnitude::Names *KySpaceMagnitude::initNames()
{
    auto *table = new Names{
        {KySpaceMagnitude150, tr("Mini")},
        {KySpaceMagnitude200, tr("Klein")},
        {KySpaceMagnitude220, tr("Compact Quadratisch")},
        {KySpaceMagnitude280, tr("Compact")},
        {KySpaceMagnitude310, tr("A5")},
        {KySpaceMagnitude400, tr("Quadratisch")},
        {KySpaceMagnitude600, tr("A4")},
        {KySpaceMagnitude900, tr("XL")},
        {KySpaceMagnitude1200, tr("A3")},
        {KySpaceMagnitude2000, tr("XXL")},
        {KySpaceMagnitude2400, tr("A2")},
    };
    table->defaultKey = KySpaceMagnitudeNull;
    table->defaultValue = tr("Undefiniert");
    return table;
}

void KySpaceMagnitude::fillTable(Table *table) const
{
    table->insert(QStringLiteral("50cm2"), KySpaceMagnitude50);
    table->insert(QStringLiteral("150cm2"), KySpaceMagnitude150);
    table->insert(QStringLiteral("A6"), KySpaceMagnitude150);
    table->insert(QStringLiteral("200cm2"), KySpaceMagnitude200);
    table->insert(QStringLiteral("220cm2"), KySpaceMagnitude220);
    table->insert(QStringLiteral("280cm2"), KySpaceMagnitude280);
    table->insert(QStringLiteral("310cm2"), KySpaceMagnitude310);
    table->insert(QStringLiteral("A5"), KySpaceMagnitude310);
    table->insert(QStringLiteral("400cm2"), KySpaceMagnitude400);
    table->insert(QStringLiteral("600cm2"), KySpaceMagnitude600);
    table->insert(QStringLiteral("A4"), KySpaceMagnitude600);
    table->insert(QStringLiteral("900cm2"), KySpaceMagnitude900);
    table->insert(QStringLiteral("1200cm2"), KySpaceMagnitude1200);
    table->insert(QStringLiteral("A3"), KySpaceMagnitude1200);
    table->insert(QStringLiteral("2000cm2"), KySpaceMagnitude2000);
    table->insert(QStringLiteral("2400cm2"), KySpaceMagnitude2400);
    table->insert(QStringLiteral("A2"), KySpaceMagnitude2400);
    table->insert(QStringLiteral("normal"), KySpaceMagnitudeNormal);
    table->insert(QStringLiteral("xl"), KySpaceMagnitudeXL);
    table->setDefaultValue(KySpaceMagnitudeAny);
    table->setDefaultString(QStringLiteral("any"));
}

QDebug operator<<(QDebug debug, const KySpaceMagnitude &magnitude)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "KySpaceMagnitude: " << magnitude.encode();
    return debug;
}
