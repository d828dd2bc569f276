#include "KyProjectIdentifier.h"

#include "KyProjectIdentifierRegistry.h"
#include "KyXMLParser.h"

#include <KyDirectoryConfig.h>
#include <KyLogger.h>

#include <QUuid>

namespace {

const QString projectIDAttribute = QStringLiteral("projectID");

bool staysInOneFolder(const QString &fileName)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1String("..")))
        return false;
    for (const QChar c : fileName) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace

KyProjectIdentifier::KyProjectIdentifier() = default;

KyProjectIdentifier::KyProjectIdentifier(const QString &projectID, bool isFinal)
    : m_projectID(projectID)
{
    if (isFinal)
        setFinal();
}

KyProjectIdentifier::KyProjectIdentifier(const QDomElement &element)
    : m_projectID(element.hasAttribute(projectIDAttribute)
                      ? KyXMLParser::attribute(element, projectIDAttribute, QString(), true)
                      : createProjectID())
{
    setFinal();
}

KyProjectIdentifier::KyProjectIdentifier(const KyProjectIdentifier &other) = default;
KyProjectIdentifier::KyProjectIdentifier(KyProjectIdentifier &&other) noexcept = default;
KyProjectIdentifier &KyProjectIdentifier::operator=(const KyProjectIdentifier &other) = default;
KyProjectIdentifier &KyProjectIdentifier::operator=(KyProjectIdentifier &&other) noexcept = default;
KyProjectIdentifier::~KyProjectIdentifier() = default;

KyProjectIdentifier KyProjectIdentifier::create()
{
    return KyProjectIdentifier(createProjectID(), false);
}

QString KyProjectIdentifier::createProjectID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool KyProjectIdentifier::isFinal() const
{
    return KyProjectIdentifierRegistry::instance()->isFinalized(*this);
}

void KyProjectIdentifier::setFinal()
{
    KyProjectIdentifierRegistry::instance()->finalize(*this);
}

void KyProjectIdentifier::encode(QDomElement &element) const
{
    element.setAttribute(projectIDAttribute, m_projectID);
}

QFileInfo KyProjectIdentifier::thumbnailFile() const
{
    if (!staysInOneFolder(m_projectID))
        return QFileInfo();
    return QFileInfo(KyDirectoryConfig::instance()->programDataTAVPath(QStringLiteral("projectRegistry/%1.png").arg(m_projectID)));
}

void KyProjectIdentifier::log(const QString &action, const QString &articleId, const QString &orderTxtName) const
{
    KyLogger::instance()->legacyLog(QStringLiteral("ProjectRegistry ACTION:%1 VALUE:%2 FINAL:%3 ARTICLEID:%4 ORDERTXTNAME:%5")
                                        .arg(action, m_projectID, isFinal() ? QStringLiteral("1") : QStringLiteral("0"),
                                             articleId, orderTxtName));
}

uint qHash(const KyProjectIdentifier &identifier, uint seed) noexcept
{
    return qHash(identifier.projectID(), seed);
}

QDebug operator<<(QDebug debug, const KyProjectIdentifier &identifier)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << identifier.projectID();
    return debug;
}
