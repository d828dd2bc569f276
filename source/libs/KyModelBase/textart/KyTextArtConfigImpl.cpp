#include "KyTextArtConfigImpl.h"

#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

#include <QDomElement>
#include <QDomNamedNodeMap>

namespace {

const QString kElementName = QStringLiteral("kytextart");
const QString kDirection = QStringLiteral("direction");
const QString kWidthAngle = QStringLiteral("widthAngle");
const QString kEnabled = QStringLiteral("enabled");

} // namespace

KyTextArtConfigImpl::KyTextArtConfigImpl() = default;

KyTextArtConfigImpl::KyTextArtConfigImpl(bool active, const KyAngle &angle, bool direction)
    : m_active(active)
    , m_angle(angle)
    , m_direction(direction)
{
}

KyTextArtConfigImpl::KyTextArtConfigImpl(const KyTextArtConfigImpl &other)
    : QSharedData(other)
    , m_active(other.m_active)
    , m_angle(other.m_angle)
    , m_direction(other.m_direction)
{
}

KyTextArtConfigImpl::KyTextArtConfigImpl(const QDomElement &element)
    : m_direction(true)
{
    if (element.nodeName() == kElementName)
        readAttributes(element.attributes());
}

KyTextArtConfigImpl::KyTextArtConfigImpl(const QDomNamedNodeMap &attributes)
{
    readAttributes(attributes);
}

KyTextArtConfigImpl::~KyTextArtConfigImpl() = default;

KyTextArtConfigImpl KyTextArtConfigImpl::defaultConfig()
{
    static const KyTextArtConfigImpl config(false, KyAngle(INITIAL_ANGLE), false);
    return config;
}

void KyTextArtConfigImpl::readAttributes(const QDomNamedNodeMap &attributes)
{
    m_active = KyXMLParser::boolAttribute(attributes, kEnabled, false);
    m_angle = KyXMLParser::readAngle(attributes, kWidthAngle, INITIAL_ANGLE);
    m_direction = KyXMLParser::boolAttribute(attributes, kDirection, true);
}

bool KyTextArtConfigImpl::apply(const KyTextArtConfigImpl &other)
{
    bool changed = false;
    if (m_active != other.m_active) {
        m_active = other.m_active;
        changed = true;
    }
    if (m_angle != other.m_angle) {
        m_angle = other.m_angle;
        changed = true;
    }
    if (m_direction != other.m_direction) {
        m_direction = other.m_direction;
        changed = true;
    }
    return changed;
}

QDomElement KyTextArtConfigImpl::buildXML(QDomElement &parent) const
{
    QDomElement element = KyXMLBuilder::buildDomElement(parent, kElementName);
    element.setAttribute(kDirection, m_direction ? 1 : 0);
    element.setAttribute(kWidthAngle, m_angle.degrees());
    element.setAttribute(kEnabled, m_active ? 1 : 0);
    return element;
}

void KyTextArtConfigImpl::toPbd(QDomElement &parent) const
{
    if (m_active)
        buildXML(parent);
}

bool KyTextArtConfigImpl::operator==(const KyTextArtConfigImpl &other) const
{
    return m_active == other.m_active && m_angle == other.m_angle && m_direction == other.m_direction;
}
