#include "KyProductionExtraPage.h"

#include "KyXMLParser.h"

KyProductionExtraPage::KyProductionExtraPage(const QDomElement &element)
    : m_filename(element.attribute(QStringLiteral("filename")))
    , m_templateType(element.attribute(QStringLiteral("type")))
    , m_targetLayer(KyXMLParser::intAttribute(element, QStringLiteral("layer"), 0))
{
}

KyProductionExtraPage::~KyProductionExtraPage() = default;

bool KyProductionExtraPage::operator==(const KyProductionExtraPage &other) const
{
    return m_filename == other.m_filename && m_templateType == other.m_templateType;
}
