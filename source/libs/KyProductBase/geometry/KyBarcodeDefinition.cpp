#include "KyBarcodeDefinition.h"

#include "KyDirectoryConfig.h"
#include "KyDistance.h"
#include "KyFileHandler.h"
#include "KyXMLParser.h"

#include <functional>
#include <tuple>

KyBarcodeDefinition::KyBarcodeDefinition(const QRect &rect, int pageNr, const QString &imageName)
    : m_rect(rect)
    , m_pageNr(pageNr)
    , m_imageName(imageName)
{
}

KyBarcodeDefinition::~KyBarcodeDefinition() = default;

KyBarcodeDefinition KyBarcodeDefinition::createFromProductsXML(const QDomElement &element,
                                                               const KyDistanceUnit &unit)
{
    const KyDistance x(KyXMLParser::doubleAttribute(element, QStringLiteral("position_x"), 1.0), unit);
    // The attribute names the lower edge; the rectangle wants the top.
    const KyDistance bottom(KyXMLParser::doubleAttribute(element, QStringLiteral("position_y"), 1.0), unit);
    const KyDistance width(KyXMLParser::doubleAttribute(element, QStringLiteral("width"), 1.0), unit);
    const KyDistance height(KyXMLParser::doubleAttribute(element, QStringLiteral("height"), 1.0), unit);
    const KyDistance top(bottom.value() - height.value());

    const QRect rect(x.toBaseUnits(), top.toBaseUnits(), width.toBaseUnits(), height.toBaseUnits());
    const QString imageName =
        KyXMLParser::attribute(element, QStringLiteral("image"), QStringLiteral("dummy-barcode.png"));
    const int pageNr = KyXMLParser::intAttribute(element.attributes(), QStringLiteral("pageNr"), 0);
    return KyBarcodeDefinition(rect, pageNr, imageName);
}

bool KyBarcodeDefinition::isValid() const
{
    return m_rect.isValid() && !m_imageName.isEmpty();
}

QImage KyBarcodeDefinition::image() const
{
    if (m_image.isNull()) {
        // The name comes from a product file: it must not reach outside the barcode folder.
        const QString folder = KyDirectoryConfig::instance()->resource(QStringLiteral("icons/merrowin"), false);
        const QString path = folder + QLatin1Char('/') + m_imageName;
        if (!KyFileHandler::isInFolder(path, folder)) {
            qWarning() << "barcode image outside its folder refused:" << m_imageName;
            return m_image;
        }
        m_image.load(path);
    }
    return m_image;
}

bool KyBarcodeDefinition::operator==(const KyBarcodeDefinition &other) const
{
    return m_rect == other.m_rect && m_pageNr == other.m_pageNr && m_imageName == other.m_imageName;
}

bool KyBarcodeDefinition::operator<(const KyBarcodeDefinition &other) const
{
    const auto key = [](const KyBarcodeDefinition &definition) {
        const QRect &r = definition.m_rect;
        return std::make_tuple(r.x(), r.y(), r.width(), r.height(), definition.m_pageNr,
                               std::cref(definition.m_imageName));
    };
    return key(*this) < key(other);
}
