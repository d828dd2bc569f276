#include "KyModelCreationHistory.h"

#include "KyKeyAccount.h"
#include "KyVersionConfig.h"
#include "KyXMLParser.h"

#include <QDomDocument>
#include <QDomElement>

const QString KyModelCreationHistory::elementName = QStringLiteral("creationHistory");
const QString KyModelCreationHistory::dateFormat = QStringLiteral("yyyy-MM-dd hh:mm");

namespace {
const QString kClientIdAttribute = QStringLiteral("clientId");
const QString kClientVersionAttribute = QStringLiteral("clientVersion");
const QString kCreationDateAttribute = QStringLiteral("creationDate");
} // namespace

KyModelCreationHistory::KyModelCreationHistory() = default;

KyModelCreationHistory::KyModelCreationHistory(const KyClientId &clientId, const QString &clientVersion,
                                               const QDateTime &creationDate)
    : m_clientId(clientId)
    , m_clientVersion(clientVersion)
    , m_creationDate(creationDate)
{
}

KyModelCreationHistory::KyModelCreationHistory(const QDomElement &element)
{
    const QDomElement block = element.firstChildElement(elementName);
    if (block.isNull())
        return;
    m_clientId = KyClientId(KyXMLParser::intAttribute(block, kClientIdAttribute, 0));
    m_clientVersion = KyXMLParser::attribute(block, kClientVersionAttribute);
    m_creationDate = QDateTime::fromString(KyXMLParser::attribute(block, kCreationDateAttribute), dateFormat);
}

KyModelCreationHistory::~KyModelCreationHistory() = default;

KyModelCreationHistory KyModelCreationHistory::create()
{
    return KyModelCreationHistory(KyKeyAccount::instance()->clientID(),
                                  KyVersionConfig::instance()->extendedClientVersion(),
                                  QDateTime::currentDateTime());
}

void KyModelCreationHistory::toXml(QDomElement &element) const
{
    if (!isValid() || element.isNull())
        return;
    QDomElement block = element.ownerDocument().createElement(elementName);
    block.setAttribute(kClientIdAttribute, m_clientId.toString());
    if (!m_clientVersion.isEmpty())
        block.setAttribute(kClientVersionAttribute, m_clientVersion);
    if (m_creationDate.isValid())
        block.setAttribute(kCreationDateAttribute, m_creationDate.toString(dateFormat));
    element.appendChild(block);
}

QMap<QString, QString> KyModelCreationHistory::toProperties() const
{
    QMap<QString, QString> properties;
    properties.insert(QStringLiteral("creation_client_id"), m_clientId.toString());
    properties.insert(QStringLiteral("creation_client_version"), m_clientVersion);
    properties.insert(QStringLiteral("creation_date"),
                      m_creationDate.isValid() ? m_creationDate.toString(Qt::ISODate) : QString());
    return properties;
}

bool KyModelCreationHistory::operator==(const KyModelCreationHistory &other) const
{
    return m_clientId == other.m_clientId && m_clientVersion == other.m_clientVersion
        && m_creationDate == other.m_creationDate;
}
