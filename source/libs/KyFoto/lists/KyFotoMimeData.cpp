#include "KyFotoMimeData.h"

#include <QDataStream>

const QString KyFotoMimeData::MIME_TYPE_FOTO = QStringLiteral("vemo/foto-list");
const QString KyFotoMimeData::MIME_TYPE_KY_APPLE_PHOTOS = QStringLiteral("text/x-vemo-phasset");

namespace {

const QString kyUriListMimeType = QStringLiteral("text/uri-list");

// The serialised URL list: a 32-bit count, then each URL as a byte array
// (a 32-bit length, then its bytes). QDataStream's own list reader reserves
// room for the count before reading a single URL, so four bytes from
// another program could ask for gigabytes. Each URL takes at least its four
// length bytes, which bounds an honest count by the bytes that remain.
QList<QUrl> kyReadSerialisedUrls(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return {};
    const qint64 remaining = bytes.size() - stream.device()->pos();
    if (qint64(count) > remaining / qint64(sizeof(quint32)))
        return {};
    QList<QUrl> urls;
    urls.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QUrl url;
        stream >> url;
        if (stream.status() != QDataStream::Ok)
            return {};
        urls.append(url);
    }
    return urls;
}

} // namespace

KyFotoMimeData::KyFotoMimeData() = default;

KyFotoMimeData::KyFotoMimeData(const KyFoto &foto)
    : m_fotos(foto)
{
}

KyFotoMimeData::KyFotoMimeData(const KyFotoList &fotos)
    : m_fotos(fotos)
{
    m_fotos.removeUnhealthy();
}

KyFotoMimeData::~KyFotoMimeData() = default;

QStringList KyFotoMimeData::formats() const
{
    return {MIME_TYPE_FOTO, kyUriListMimeType};
}

bool KyFotoMimeData::hasFormat(const QString &mimeType) const
{
    return mimeType == MIME_TYPE_FOTO || mimeType == kyUriListMimeType;
}

QVariant KyFotoMimeData::retrieveData(const QString &mimeType, QVariant::Type type) const
{
    if (!hasFormat(mimeType))
        return QVariant();
    if (mimeType == MIME_TYPE_FOTO)
        return type == QVariant::UserType ? QVariant::fromValue(m_fotos) : QVariant();
    return QVariant(m_fotos.toUrlVariantList());
}

QList<QUrl> KyFotoMimeData::carefulUrls(const QMimeData *data)
{
    if (!data)
        return {};
    if (data->hasFormat(MIME_TYPE_KY_APPLE_PHOTOS))
        return kyReadSerialisedUrls(data->data(MIME_TYPE_KY_APPLE_PHOTOS));
    return data->urls();
}
