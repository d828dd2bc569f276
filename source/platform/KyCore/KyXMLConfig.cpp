#include "KyXMLConfig.h"

#include "KyXMLLoader.h"

#include <QFileInfo>

KyXMLConfig::KyXMLConfig(const KyResourceFile &file, bool followChanges, QObject *parent)
    : QObject(parent)
    , m_file(file)
    , m_followChanges(followChanges)
{
    QMutexLocker locker(&m_mutex);
    loadLocked();
}

KyXMLConfig::~KyXMLConfig() = default;

KyResourceFile KyXMLConfig::resourceFile() const
{
    return m_file;
}

void KyXMLConfig::reload()
{
    QMutexLocker locker(&m_mutex);
    loadLocked();
}

void KyXMLConfig::loadLocked() const
{
    const QFileInfo info = m_file.fileInfo(false);
    m_loadedPath = info.absoluteFilePath();
    m_loadedTime = info.exists() ? info.lastModified() : QDateTime();
    m_loadedSize = info.exists() ? info.size() : -1;
    // An absent configuration is normal (every setting has a default), so
    // only a present file goes through the loader, which warns.
    m_document = info.exists() ? KyXMLLoader::loadDocument(info) : QDomDocument();
}

void KyXMLConfig::reloadIfChangedLocked() const
{
    QFileInfo info(m_file.fileInfo(false));
    const QDateTime time = info.exists() ? info.lastModified() : QDateTime();
    const qint64 size = info.exists() ? info.size() : -1;
    if (info.absoluteFilePath() != m_loadedPath || time != m_loadedTime || size != m_loadedSize)
        loadLocked();
}

QString KyXMLConfig::attribute(const QString &node, const QString &attribute) const
{
    QMutexLocker locker(&m_mutex);
    if (m_followChanges)
        reloadIfChangedLocked();
    const QDomElement root = m_document.documentElement();
    QDomElement element = root;
    if (root.tagName() != node)
        element = root.elementsByTagName(node).item(0).toElement();
    if (element.isNull() || !element.hasAttribute(attribute))
        return QString();
    // Never null for a present attribute, so absent and empty stay apart.
    const QString value = element.attribute(attribute);
    return value.isNull() ? QStringLiteral("") : value;
}

QString KyXMLConfig::getAttributeOfNode(const QString &node, const QString &attribute,
                                        const QString &defaultValue) const
{
    const QString value = this->attribute(node, attribute);
    return value.isNull() ? defaultValue : value;
}

bool KyXMLConfig::getBoolAttributeOfNode(const QString &node, const QString &attribute, bool defaultValue) const
{
    const QString value = this->attribute(node, attribute).trimmed().toLower();
    if (value == QLatin1String("true") || value == QLatin1String("yes") || value == QLatin1String("1"))
        return true;
    if (value == QLatin1String("false") || value == QLatin1String("no") || value == QLatin1String("0"))
        return false;
    return defaultValue;
}
