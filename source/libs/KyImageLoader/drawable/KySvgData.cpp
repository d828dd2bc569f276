#include "KySvgData.h"

#include <QDebug>

#include <zlib.h>

namespace {

// Inflates a gzip stream into the output, or only counts its size when the
// output is null. The size inflated so far, or -1 for a broken stream or one
// that grows past the limit.
qint64 inflateSvgz(const QByteArray &bytes, char *output, qint64 limit)
{
    z_stream stream{};
    // 16 + MAX_WBITS: a gzip wrapper, as svgz files carry.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return -1;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    char scratch[64 * 1024];
    qint64 total = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        char *target = output ? output + total : scratch;
        const qint64 room = output ? limit - total : qint64(sizeof(scratch));
        if (room <= 0) {
            // Output full: one more byte would pass the limit.
            char probe;
            stream.next_out = reinterpret_cast<Bytef *>(&probe);
            stream.avail_out = 1;
            status = inflate(&stream, Z_NO_FLUSH);
            if (stream.avail_out == 0)
                total = limit + 1;
            break;
        }
        stream.next_out = reinterpret_cast<Bytef *>(target);
        stream.avail_out = uInt(qMin<qint64>(room, qint64(sizeof(scratch))));
        const uInt offered = stream.avail_out;
        status = inflate(&stream, Z_NO_FLUSH);
        total += qint64(offered - stream.avail_out);
        if (total > limit)
            break;
    }
    inflateEnd(&stream);
    if (total > limit)
        return -1;
    // Z_BUF_ERROR: the input ended before the stream did.
    return status == Z_STREAM_END ? total : -1;
}

} // namespace

bool KySvgData::isCompressed(const QByteArray &bytes)
{
    return bytes.size() >= 2 && quint8(bytes.at(0)) == 0x1f && quint8(bytes.at(1)) == 0x8b;
}

QByteArray KySvgData::rendererInput(const QByteArray &bytes)
{
    if (!isCompressed(bytes))
        return bytes;
    // The size is learnt first without keeping anything, so a bomb is
    // refused for the price of inflating up to the limit, with no memory.
    const qint64 size = inflateSvgz(bytes, nullptr, MaximumInflatedSize);
    if (size < 0) {
        qWarning().noquote()
            << QStringLiteral("SVG document: broken compressed data, or more than %1 bytes inflated: refused")
                   .arg(MaximumInflatedSize);
        return QByteArray();
    }
    QByteArray inflated(int(size), Qt::Uninitialized);
    if (inflateSvgz(bytes, inflated.data(), size) != size)
        return QByteArray();
    return inflated;
}
