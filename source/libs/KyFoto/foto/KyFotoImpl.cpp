#include "KyFotoImpl.h"

#include "KyExternalId.h"
#include "KyFotoKey.h"
#include "KyFotoKit.h"
#include "KyFotoRetriever.h"
#include "KyFotoSourceAbilities.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyVideoFrameIndex.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {

QMutex &sortStringLock()
{
    static QMutex lock;
    return lock;
}

} // namespace

KyFotoImpl::KyFotoImpl(const KyFotoKey &key)
    : m_key(key.clone())
    , m_hash(key.hash())
{
}

KyFotoImpl::KyFotoImpl(const KyFotoImpl &other)
    : QSharedData()
    , m_key(other.m_key->clone())
    , m_hash(other.m_hash)
    , m_sortString(other.sortString())
    , m_sortStringReady(m_sortString.isEmpty() ? 0 : 1)
{
}

KyFotoImpl::~KyFotoImpl()
{
    delete m_key;
}

QString KyFotoImpl::createSortString(const QString &keySortString)
{
    static const QRegularExpression lastExtension(QStringLiteral("\\.[^\\.]*$"));
    static const QRegularExpression digitRun(QStringLiteral("(\\d+)"));
    static const QRegularExpression widenedRun(QStringLiteral("\\d+(\\d{16})"));

    QString text = keySortString.mid(keySortString.lastIndexOf(QLatin1Char('/')) + 1);
    text.remove(lastExtension);
    text.replace(digitRun, QStringLiteral("0000000000000000\\1"));
    text.replace(widenedRun, QStringLiteral("\\1"));
    return text.toLower();
}

QString KyFotoImpl::sortString() const
{
    if (m_sortStringReady.loadAcquire())
        return m_sortString;
    QMutexLocker locker(&sortStringLock());
    if (m_sortStringReady.loadRelaxed())
        return m_sortString;
    const QString made = createSortString(m_key->sortString());
    // An empty result is not kept: the next request makes it again.
    if (made.isEmpty())
        return made;
    m_sortString = made;
    m_sortStringReady.storeRelease(1);
    return made;
}

bool KyFotoImpl::isValid() const { return m_key->isValid(); }
bool KyFotoImpl::isLocalFile() const { return m_key->isLocalFile(); }
QUrl KyFotoImpl::url() const { return m_key->url(); }
QString KyFotoImpl::description() const { return m_key->description(); }
QString KyFotoImpl::descriptionFast() const { return m_key->descriptionFast(); }
QString KyFotoImpl::filenameHint() const { return m_key->filenameHint(); }
QString KyFotoImpl::fileExtensionHint() const { return m_key->fileExtensionHint(); }
KyMediaFormat KyFotoImpl::mediaFormat() const { return m_key->mediaFormat(); }
KyMediaFormatList KyFotoImpl::convertableFileFormats() const { return m_key->convertableFileFormats(); }
KyVideoFrameIndex KyFotoImpl::frameIndex() const { return m_key->frameIndex(); }
KyFotoSourceAbilities KyFotoImpl::abilities() const { return m_key->abilities(); }
KyResourceIDSet KyFotoImpl::resources() const { return m_key->resources(); }
KyExternalId KyFotoImpl::externalId() const { return m_key->externalId(); }
KyFotoKit KyFotoImpl::createKit() const { return m_key->createKit(); }
KyFotoRetriever KyFotoImpl::createRetriever() const { return m_key->createRetriever(); }

bool KyFotoImpl::operator==(const KyFotoImpl &other) const
{
    return m_key == other.m_key || *m_key == *other.m_key;
}

bool KyFotoImpl::operator<(const KyFotoImpl &other) const
{
    return *m_key < *other.m_key;
}
