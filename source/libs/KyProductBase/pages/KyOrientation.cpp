#include "KyOrientation.h"

#include "KyAngle.h"
#include "KyXMLBuilder.h"

#include <cmath>

template class KyEnumWrapper<KyOrientationEnum>;

KyOrientation::KyOrientation(const QSizeF &size)
    : KyEnumWrapper<KyOrientationEnum>(fromSize(size))
{
}

KyOrientation::KyOrientation(const QString &text, const QSizeF &size)
{
    setValue(text);
    if (isNull())
        setValue(fromSize(size));
}

KyOrientation KyOrientation::createFromSize(const QSizeF &size)
{
    return KyOrientation(QString(), size);
}

KyOrientation KyOrientation::createFromPageTilt(const KyAngle &tilt)
{
    return KyOrientation(tilt.isNull() ? KyOrientationLandscape : KyOrientationPortrait);
}

bool KyOrientation::isPortrait() const
{
    return matches(KyOrientationEnum(KyOrientationPortrait | KyOrientationPortraitSlim));
}

bool KyOrientation::isLandscape() const
{
    return matches(KyOrientationEnum(KyOrientationLandscape | KyOrientationLandscapeSlim));
}

bool KyOrientation::isQuadratic() const
{
    return matches(KyOrientationSquare);
}

double KyOrientation::defaultWidthHeightRatio() const
{
    switch (value()) {
    case KyOrientationPortrait:
        return 0.666666;
    case KyOrientationLandscape:
        return 1.5;
    case KyOrientationSquare:
        return 1.0;
    case KyOrientationPortraitSlim:
        return 0.5;
    case KyOrientationLandscapeSlim:
        return 2.0;
    default:
        return 1.0;
    }
}

int KyOrientation::foldMargin(int length) const
{
    return int(std::floor(length * foldMarginFactor()));
}

QString KyOrientation::encodeForDLP() const
{
    return KyOrientation(reduceToBasics()).encode();
}

QString KyOrientation::humanReadable() const
{
    switch (value()) {
    case KyOrientationPortrait:
        return tr("Hochkant-");
    case KyOrientationLandscape:
        return tr("Panorama-");
    case KyOrientationSquare:
        return tr("quadratische ");
    case KyOrientationPortraitSlim:
        return tr("schlanke Hochkant-");
    case KyOrientationLandscapeSlim:
        return tr("schlanke Panorama-");
    default:
        return QString();
    }
}

void KyOrientation::toTemplates2Format(QDomElement &element) const
{
    if (value() == KyOrientationAll)
        return;
    // Ascending bits, so that a saved template reads the same every time.
    for (KyOrientationEnum bit : splitToBitsSorted())
        KyXMLBuilder::buildDomElement(element, QStringLiteral("orientation"), KyOrientation(bit).encodeCSV());
}

double KyOrientation::foldMarginFactor() const
{
    // The value 0 would reduce to portrait, but an unknown format has no fold.
    if (isNull())
        return 0.0;
    switch (reduceToBasics()) {
    case KyOrientationPortrait:
        return 0.053659;
    case KyOrientationLandscape:
        return 0.040741;
    case KyOrientationSquare:
        return 0.044878;
    default:
        return 0.0;
    }
}

KyOrientationEnum KyOrientation::reduceToBasics() const
{
    switch (int(value())) {
    case 0:
    case KyOrientationPortrait:
    case KyOrientationPortraitSlim:
    case KyOrientationPortrait | KyOrientationPortraitSlim:
    case KyOrientationAll:
        return KyOrientationPortrait;
    case KyOrientationLandscape:
    case KyOrientationLandscapeSlim:
    case KyOrientationLandscape | KyOrientationLandscapeSlim:
        return KyOrientationLandscape;
    case KyOrientationSquare:
        return KyOrientationSquare;
    default:
        return KyOrientationNone;
    }
}

KyOrientationEnum KyOrientation::fromSize(const QSizeF &size)
{
    if (!size.isValid() || size.isNull())
        return KyOrientationNone;
    // A height of 0 gives an infinite ratio: slim landscape.
    const double ratio = std::abs(size.width() / size.height());
    if (ratio >= 2.0)
        return KyOrientationLandscapeSlim;
    if (ratio <= 0.5)
        return KyOrientationPortraitSlim;
    if (ratio <= 0.9)
        return KyOrientationPortrait;
    if (ratio <= 1.1)
        return KyOrientationSquare;
    return KyOrientationLandscape;
}

void KyOrientation::fillTable(Table *table) const
{
    table->insert(QStringLiteral("portrait"), KyOrientationPortrait);
    table->insert(QStringLiteral("landscape"), KyOrientationLandscape);
    table->insert(QStringLiteral("portrait_slim"), KyOrientationPortraitSlim);
    table->insert(QStringLiteral("landscape_slim"), KyOrientationLandscapeSlim);
    table->insert(QStringLiteral("landscape_large"), KyOrientationLandscape);
    table->insert(QStringLiteral("square"), KyOrientationSquare);
    table->insert(QStringLiteral("quadratic"), KyOrientationSquare);
    table->insert(QStringLiteral("all"), KyOrientationAll);
    table->setDefaultString(QStringLiteral("portrait"));
}
