#include "KyFoto.h"

#include "KyExternalId.h"
#include "KyFotoImpl.h"
#include "KyFotoKeyFileInfo.h"
#include "KyFotoKeyNull.h"
#include "KyFotoKit.h"
#include "KyFotoRetriever.h"
#include "KyFotoSourceAbilities.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyVideoFrameIndex.h"

#include <QDebug>
#include <QMimeData>

// Every default-constructed and moved-from photo shares the null photo's
// record.
template <>
KyFotoImpl *kyNewEmptyRecord<KyFotoImpl>()
{
    return new KyFotoImpl(KyFotoKeyNull());
}

KyFoto::KyFoto() noexcept = default;
KyFoto::KyFoto(const KyFoto &other) noexcept = default;
KyFoto::KyFoto(KyFoto &&other) noexcept = default;
KyFoto &KyFoto::operator=(const KyFoto &other) noexcept = default;
KyFoto &KyFoto::operator=(KyFoto &&other) noexcept = default;

KyFoto::KyFoto(const KyFotoKey &key)
    : d(new KyFotoImpl(key))
{
}

KyFoto::KyFoto(const KyMediaDescriptor &medium)
    : KyFoto(KyFotoKeyFileInfo(medium))
{
}

KyFoto::KyFoto(const QFileInfo &file)
    : KyFoto(KyFotoKeyFileInfo(file, KyVideoFrameIndex()))
{
}

KyFoto::~KyFoto() = default;

const KyFoto &KyFoto::null()
{
    static const KyFoto nullFoto;
    return nullFoto;
}

bool KyFoto::operator==(const KyFoto &other) const
{
    return d.constData() == other.d.constData() || *d.constData() == *other.d.constData();
}

bool KyFoto::operator<(const KyFoto &other) const
{
    return url().toString() < other.url().toString();
}

unsigned int KyFoto::hash() const { return d->hash(); }
bool KyFoto::isValid() const { return d->isValid(); }
bool KyFoto::isLocalFile() const { return d->isLocalFile(); }
QUrl KyFoto::url() const { return d->url(); }
QString KyFoto::description() const { return d->description(); }
QString KyFoto::descriptionFast() const { return d->descriptionFast(); }
QString KyFoto::filenameHint() const { return d->filenameHint(); }
QString KyFoto::fileExtensionHint() const { return d->fileExtensionHint(); }
KyMediaFormat KyFoto::mediaFormat() const { return d->mediaFormat(); }
KyMediaFormatList KyFoto::convertableFileFormats() const { return d->convertableFileFormats(); }
KyVideoFrameIndex KyFoto::frameIndex() const { return d->frameIndex(); }
KyFotoSourceAbilities KyFoto::abilities() const { return d->abilities(); }
KyResourceIDSet KyFoto::resources() const { return d->resources(); }
KyExternalId KyFoto::externalId() const { return d->externalId(); }
KyFotoKit KyFoto::createKit() const { return d->createKit(); }
KyFotoRetriever KyFoto::createRetriever() const { return d->createRetriever(); }
QString KyFoto::sortString() const { return d->sortString(); }

QString KyFoto::localFilePath() const
{
    return url().toLocalFile();
}

QFileInfo KyFoto::localFileInfo() const
{
    return QFileInfo(localFilePath());
}

QMimeData *KyFoto::createMimeData() const
{
    auto *data = new QMimeData;
    data->setUrls({url()});
    return data;
}

uint qHash(const KyFoto &foto, uint seed) noexcept
{
    return foto.hash() ^ seed;
}

QDebug operator<<(QDebug stream, const KyFoto &foto)
{
    QDebugStateSaver saver(stream);
    if (foto.isValid())
        stream.noquote() << foto.url().toString();
    else
        stream.noquote().nospace() << "INVALID " << foto.url().toString();
    return stream;
}
