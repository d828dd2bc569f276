#include "KyBitmapDecoder.h"

#include "KyDrawable.h"
#include "KyMediaDescriptor.h"

#include <QFile>
#include <QFileInfo>

KyBitmapDecoder::~KyBitmapDecoder() = default;

KyDrawable KyBitmapDecoder::decodeDrawable(const QByteArray &bytes, const QByteArray &format,
                                           const QSize &requestedSize, const KyMediaDescriptor &descriptor) const
{
    return KyDrawable(decode(bytes, format, requestedSize, descriptor));
}

bool KyBitmapDecoder::save(const QFileInfo &file, const QImage &image) const
{
    return save(file, KyDrawable(image));
}

QByteArray KyBitmapDecoder::readBinaryFile(const QFileInfo &file) const
{
    QFile device(file.absoluteFilePath());
    if (!device.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("Konnte Datei nicht öffnen: ") + file.absoluteFilePath()
                + QLatin1Char(' ') + device.errorString();
        return QByteArray();
    }
    return device.readAll();
}

QSize KyBitmapDecoder::fittedSize(const QSize &source, const QSize &requested)
{
    if (source == requested || !requested.isValid())
        return source;
    QSize fitted = source.scaled(requested, Qt::KeepAspectRatio);
    fitted.setWidth(qMax(fitted.width(), 1));
    fitted.setHeight(qMax(fitted.height(), 1));
    return fitted;
}
