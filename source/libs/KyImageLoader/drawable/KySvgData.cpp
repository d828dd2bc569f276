#include "KySvgData.h"

#include <QDebug>

#include <zlib.h>

bool KySvgData::isCompressed(const QByteArray &bytes)
{
    return bytes.size() >= 2 && quint8(bytes.at(0)) == 0x1f && quint8(bytes.at(1)) == 0x8b;
}

QByteArray KySvgData::rendererInput(const QByteArray &bytes)
{
    if (!isCompressed(bytes))
        return bytes;
    z_stream stream{};
    // 16 + MAX_WBITS: a gzip wrapper, as svgz files carry.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return QByteArray();
    QByteArray inflated;
    char chunk[64 * 1024];
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = uInt(sizeof(chunk));
        status = inflate(&stream, Z_NO_FLUSH);
        const int produced = int(sizeof(chunk) - stream.avail_out);
        if (inflated.size() + qint64(produced) > MaximumInflatedSize) {
            qWarning().noquote() << QStringLiteral("SVG document inflates beyond %1 bytes: refused").arg(MaximumInflatedSize);
            inflateEnd(&stream);
            return QByteArray();
        }
        // Appending grows the array geometrically: no copy per chunk.
        inflated.append(chunk, produced);
    }
    inflateEnd(&stream);
    // Z_BUF_ERROR: the input ended before the stream did.
    if (status != Z_STREAM_END) {
        qWarning().noquote() << QStringLiteral("SVG document: broken compressed data");
        return QByteArray();
    }
    return inflated;
}
