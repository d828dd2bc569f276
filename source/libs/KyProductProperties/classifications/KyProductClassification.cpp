#include "KyProductClassification.h"

#include "KyXMLParser.h"

#include <QStringList>

#include <cmath>

KyProductClassification::KyProductClassification(const QDomElement &productElement)
    : m_productType(KyXMLParser::attribute(productElement, QStringLiteral("name")))
{
    const QDomElement classification = productElement.firstChildElement(QStringLiteral("classification"));
    m_sizeNameCm = KyXMLParser::attribute(classification, QStringLiteral("cm"));
    m_sizeNameInch = KyXMLParser::attribute(classification, QStringLiteral("inch"));
    m_group = KyProductClassificationGroup(KyXMLParser::attribute(classification, QStringLiteral("group")));
    calculateSize();
}

KyProductClassification::~KyProductClassification() = default;

QString KyProductClassification::sizeName(const KyDistanceUnit &unit) const
{
    return unit == KyDistanceUnitInch ? m_sizeNameInch : m_sizeNameCm;
}

QString KyProductClassification::sizeNameWithUnit(const KyDistanceUnit &unit) const
{
    return QStringLiteral("%1 %2").arg(sizeName(unit), unit.humanReadableName());
}

int KyProductClassification::areaSize() const
{
    return m_size.width() * m_size.height();
}

double KyProductClassification::sizeDiagonal() const
{
    return std::hypot(double(m_size.width()), double(m_size.height()));
}

void KyProductClassification::calculateSize()
{
    const QStringList parts = m_sizeNameCm.split(QLatin1Char('x'), Qt::SkipEmptyParts, Qt::CaseInsensitive);
    if (parts.size() != 2)
        return;
    // A part that is no number counts 0.
    m_size = QSize(parts.at(0).trimmed().toInt(nullptr, 10), parts.at(1).trimmed().toInt(nullptr, 10));
}
