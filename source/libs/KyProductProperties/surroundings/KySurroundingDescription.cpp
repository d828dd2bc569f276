#include "KySurroundingDescription.h"

#include "KyXMLParser.h"

#include <QDir>
#include <QRegularExpression>

#include <cmath>

namespace {
// Renderers join these names to resource folders; a product file must not
// make them read anything outside.
QString checkedResourceName(const QString &name)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    if (QDir::isAbsolutePath(name) || name.startsWith(QLatin1Char('\\'))
        || name.split(separators).contains(QStringLiteral(".."))) {
        qWarning() << "surrounding image outside the resources ignored:" << name;
        return QString();
    }
    return name;
}
} // namespace

KySurroundingDescription::KySurroundingDescription(const KyProductType &productType, const QDomElement &element)
    : KySurroundingDescription(productType, element, element.attributes())
{
}

KySurroundingDescription::KySurroundingDescription(const KyProductType &productType, const QDomElement &element,
                                                   const QDomNamedNodeMap &attributes)
    : m_productType(productType)
    , m_surroundingType(KyXMLParser::attribute(attributes, QStringLiteral("type"), QStringLiteral("book")))
    , m_pageTypes(KyXMLParser::attribute(attributes, QStringLiteral("pageType"), QStringLiteral("all")))
    , m_alignments(KyXMLParser::attribute(attributes, QStringLiteral("alignment"),
                                          QStringLiteral("left,right,top,bottom,center,middle")))
    , m_pageNr(KyXMLParser::intAttribute(attributes, QStringLiteral("pageNr"), -1))
    , m_paintOnTop(KyXMLParser::boolAttribute(attributes, QStringLiteral("paintOnTop"), true))
    , m_canBeHiddenByUser(KyXMLParser::boolAttribute(attributes, QStringLiteral("canBeHiddenByUser"), false))
    , m_hideGrafikInPreview(KyXMLParser::boolAttribute(attributes, QStringLiteral("hideGrafikInPreview"), false))
    , m_imageResource(checkedResourceName(KyXMLParser::attribute(attributes, QStringLiteral("image"))))
    , m_imageResourceSpotColor(
          checkedResourceName(KyXMLParser::attribute(attributes, QStringLiteral("imageSpotColor"))))
    , m_spotColor(KyXMLParser::attribute(attributes, QStringLiteral("spotColor")))
    , m_spotColorMask(parseMask(KyXMLParser::attribute(attributes, QStringLiteral("spotColorMask"))))
    , m_editableArea(KyXMLParser::readRect(attributes))
    , m_hasBindingShade(KyXMLParser::boolAttribute(attributes, QStringLiteral("hasbindingshade"), false))
    , m_hasSpineFold(KyXMLParser::boolAttribute(attributes, QStringLiteral("hasspinefold"), false))
    , m_spineFoldWidth(KyXMLParser::intAttribute(attributes, QStringLiteral("spinefoldwidth"), 0))
    , m_calendarHoleConfig(element.firstChildElement(QStringLiteral("hole")))
    , m_spiralConfig(element.firstChildElement(QStringLiteral("spirals")))
    , m_variant(KyXMLParser::attribute(attributes, QStringLiteral("variant")))
    , m_tileSize(KyXMLParser::intAttribute(attributes, QStringLiteral("tileWidth"), -1),
                 KyXMLParser::intAttribute(attributes, QStringLiteral("tileHeight"), -1))
{
    // A frame goes round the whole product, whatever the file restricts it to.
    if (m_surroundingType == KySurroundingTypeFrame) {
        m_pageTypes = KyPageType(KyPageTypeAll);
        m_alignments = KyPageAlignment(KyPageAlignmentEnum(
            KyPageAlignmentLeft | KyPageAlignmentRight | KyPageAlignmentMiddle | KyPageAlignmentFullPage
            | KyPageAlignmentTop | KyPageAlignmentBottom | KyPageAlignmentCenter));
        m_pageNr = -1;
    }
}

int KySurroundingDescription::spineFoldWithSafetyMargins() const
{
    return int(std::trunc(m_spineFoldWidth * 1.2));
}

bool KySurroundingDescription::isSuitable(const KySurroundingKey &key) const
{
    const KySurroundingKey own(KyPageContext(m_pageTypes, m_alignments), m_pageNr, m_variant);
    return own.isOkayFor(key);
}

uint KySurroundingDescription::hashValue() const
{
    return uint(m_pageNr) ^ uint(m_surroundingType.value()) ^ uint(m_alignments.value())
           ^ uint(m_pageTypes.value());
}

bool KySurroundingDescription::operator==(const KySurroundingDescription &other) const
{
    return m_productType == other.m_productType && m_surroundingType == other.m_surroundingType
           && m_pageTypes == other.m_pageTypes && m_alignments == other.m_alignments
           && m_pageNr == other.m_pageNr && m_paintOnTop == other.m_paintOnTop
           && m_canBeHiddenByUser == other.m_canBeHiddenByUser
           && m_hideGrafikInPreview == other.m_hideGrafikInPreview
           && m_imageResource == other.m_imageResource
           && m_imageResourceSpotColor == other.m_imageResourceSpotColor && m_spotColor == other.m_spotColor
           && m_spotColorMask == other.m_spotColorMask && m_editableArea == other.m_editableArea
           && m_hasBindingShade == other.m_hasBindingShade && m_hasSpineFold == other.m_hasSpineFold
           && m_spineFoldWidth == other.m_spineFoldWidth && m_calendarHoleConfig == other.m_calendarHoleConfig
           && m_spiralConfig == other.m_spiralConfig && m_variant == other.m_variant
           && m_tileSize == other.m_tileSize;
}

QList<QRect> KySurroundingDescription::parseMask(const QString &text)
{
    QList<QRect> rectangles;
    for (const QString &group : text.split(QLatin1Char(';'), Qt::KeepEmptyParts)) {
        const QStringList pieces = group.split(QLatin1Char(' '), Qt::KeepEmptyParts);
        if (pieces.size() != 4)
            break;
        // A piece that is no number counts as 0.
        const int left = pieces.at(0).toInt();
        const int top = pieces.at(1).toInt();
        const int right = pieces.at(2).toInt();
        const int bottom = pieces.at(3).toInt();
        rectangles << QRect(QPoint(left, top), QPoint(right, bottom));
    }
    return rectangles;
}
