#pragma once

#include "KyWICResult.h"
#include "windowsimagingcomponent_export.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <memory>

class KyWICBitmapDecoder;
class KyWICBitmapScaler;

// The imaging component's HEIC/HEIF decoding on this platform, over libheif:
// containers are read from memory, every picture is checked against a pixel
// limit before it is decoded, and the containers' embedded thumbnails are
// offered. One factory serves all threads; what it creates belongs to the
// thread that asked for it.
class WINDOWSIMAGINGCOMPONENT_EXPORT KyWICImagingFactory
{
public:
    // A picture with more pixels than this is refused before decoding unless
    // the factory is given another limit: 1 GB of 32-bit pixels.
    static constexpr quint64 DEFAULT_MAX_PIXELS = quint64(1) << 28;
    // Files are read whole into memory; a photo container is far smaller.
    static constexpr qint64 MAX_FILE_BYTES = qint64(1) << 30;

    KyWICImagingFactory();
    ~KyWICImagingFactory();
    KyWICImagingFactory(const KyWICImagingFactory &) = delete;
    KyWICImagingFactory &operator=(const KyWICImagingFactory &) = delete;

    // KY_S_OK when the decoding library started; otherwise nothing decodes.
    KyHRESULT initResult() const { return m_initResult; }

    quint64 maximumPixels() const { return m_maxPixels.load(); }
    void setMaximumPixels(quint64 maxPixels) { m_maxPixels.store(maxPixels); }

    // The bytes are shared with the decoder, not copied.
    KyHRESULT createDecoderFromStream(const QByteArray &bytes, std::unique_ptr<KyWICBitmapDecoder> *decoder) const;
    KyHRESULT createDecoderFromFilename(const QString &path, std::unique_ptr<KyWICBitmapDecoder> *decoder) const;
    KyHRESULT createBitmapScaler(std::unique_ptr<KyWICBitmapScaler> *scaler) const;

    // HEIC and HEIF have one decoding path, this one: Qt's image plug-ins may
    // offer them too (KDE's image formats do, over the same libheif without
    // its limits), so whoever builds a format list from Qt's readers takes
    // these words out. Compared without regard to case.
    static bool isContainerFormatName(const QByteArray &format);
    static QList<QByteArray> withoutContainerFormats(const QList<QByteArray> &formats);

private:
    KyHRESULT m_initResult;
    std::atomic<quint64> m_maxPixels{DEFAULT_MAX_PIXELS};
};
