#include "KyFotoBookShape.h"

#include "KyOrientation.h"
#include "KySpaceMagnitude.h"

template class KyEnumWrapper<KyFotoBookShapeEnum>;

KyFotoBookShape::~KyFotoBookShape() = default;

KyFotoBookShape KyFotoBookShape::createFromArticleProperties(const KySpaceMagnitude &magnitude,
                                                             const KyOrientation &orientation)
{
    switch (magnitude.value()) {
    case KySpaceMagnitude150:
        return KyFotoBookShapeMini;
    case KySpaceMagnitude200:
        return KyFotoBookShapeTiny;
    case KySpaceMagnitude220:
        if (orientation.isQuadratic())
            return KyFotoBookShapeA5Quadratic;
        break;
    case KySpaceMagnitude280:
        if (orientation.isLandscape())
            return KyFotoBookShapeA5Landscape;
        break;
    case KySpaceMagnitude400:
        if (orientation.isQuadratic())
            return KyFotoBookShapeQuadratic;
        break;
    case KySpaceMagnitude600:
        if (orientation.isLandscape())
            return KyFotoBookShapeA4Landscape;
        if (orientation.isPortrait())
            return KyFotoBookShapeA4;
        break;
    case KySpaceMagnitude900:
        if (orientation.isQuadratic())
            return KyFotoBookShapeXL;
        break;
    case KySpaceMagnitude1200:
        if (orientation.isLandscape())
            return KyFotoBookShapeXXLLandscape;
        if (orientation.isPortrait())
            return KyFotoBookShapeXXL;
        break;
    default:
        break;
    }
    return KyFotoBookShapeUnknown;
}

QString KyFotoBookShape::sizeDescription() const
{
    if (m_sizeDescriptions.size() == 0)
        initSizeDescriptionHash();
    return m_sizeDescriptions.value(value());
}

QString KyFotoBookShape::size() const
{
    if (m_sizes.size() == 0)
        initSizeHash();
    return m_sizes.value(value());
}

QString KyFotoBookShape::completeDescription() const
{
    // Translated once: the brand does not change with the language.
    static const QString brand = tr("VEMO PIXBAND");
    return QStringLiteral("%1 %2 %3").arg(brand, sizeDescription(), size());
}

void KyFotoBookShape::initSizeDescriptionHash() const
{
    m_sizeDescriptions = Texts{
        {KyFotoBookShapeUnknown, QString()},
        {KyFotoBookShapeMini, tr("Mini")},
        {KyFotoBookShapeTiny, tr("Kids")},
        {KyFotoBookShapeA5Landscape, tr("Compact Panorama")},
        {KyFotoBookShapeA5Quadratic, tr("Compact Quadratisch")},
        {KyFotoBookShapeA4, tr("Groß")},
        {KyFotoBookShapeA4Landscape, tr("Groß Panorama")},
        {KyFotoBookShapeQuadratic, tr("Quadratisch")},
        {KyFotoBookShapeXL, tr("XL")},
        {KyFotoBookShapeXXL, tr("XXL")},
        {KyFotoBookShapeXXLLandscape, tr("XXL Panorama")},
    };
}

void KyFotoBookShape::initSizeHash() const
{
    m_sizes = Texts{
        {KyFotoBookShapeUnknown, QString()},
        {KyFotoBookShapeMini, tr("(ca. 15 x 11 cm)")},
        {KyFotoBookShapeTiny, tr("(ca. 14 x 14 cm)")},
        {KyFotoBookShapeA5Landscape, tr("(ca. 19 x 15 cm)")},
        {KyFotoBookShapeA5Quadratic, tr("(ca. 15 x 15 cm)")},
        {KyFotoBookShapeA4, tr("(ca. 21 x 28 cm)")},
        {KyFotoBookShapeA4Landscape, tr("(ca. 28 x 21 cm)")},
        {KyFotoBookShapeQuadratic, tr("(ca. 21 x 21 cm)")},
        {KyFotoBookShapeXL, tr("(ca. 30 x 30 cm)")},
        {KyFotoBookShapeXXL, tr("(ca. 28 x 36 cm)")},
        {KyFotoBookShapeXXLLandscape, tr("(ca. 38 x 29 cm)")},
    };
}

void KyFotoBookShape::fillTable(Table *table) const
{
    // The misspelling is the keyword that files carry.
    table->insert(QStringLiteral("UNKONWN"), KyFotoBookShapeUnknown);
    table->insert(QStringLiteral("mini"), KyFotoBookShapeMini);
    table->insert(QStringLiteral("tiny"), KyFotoBookShapeTiny);
    table->insert(QStringLiteral("a5-landscape"), KyFotoBookShapeA5Landscape);
    table->insert(QStringLiteral("a5-quadratic"), KyFotoBookShapeA5Quadratic);
    table->insert(QStringLiteral("a4"), KyFotoBookShapeA4);
    table->insert(QStringLiteral("a4-landscape"), KyFotoBookShapeA4Landscape);
    table->insert(QStringLiteral("quadratic"), KyFotoBookShapeQuadratic);
    table->insert(QStringLiteral("xl"), KyFotoBookShapeXL);
    table->insert(QStringLiteral("xxl"), KyFotoBookShapeXXL);
    table->insert(QStringLiteral("xxl-landscape"), KyFotoBookShapeXXLLandscape);
}
