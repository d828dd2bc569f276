#include "KyBitmapDecoderRegistry.h"

#include "KyBitmapDecoder.h"
#include "KyBitmapDecoderISource5.h"
#include "KyBitmapDecoderQt.h"
#include "KyBitmapDecoderSVG.h"
#include "KyBitmapDecoderWindowsImagingComponentAPI.h"

namespace {

// The warning names the format by its first sorted keyword, if it has one.
QString noBackendWarning(const QString &text, const KyMediaFormat &format)
{
    const QStringList keywords = format.fileExtensions();
    return keywords.isEmpty() ? text : text + QLatin1Char(' ') + keywords.first();
}

} // namespace

KyBitmapDecoderRegistry::KyBitmapDecoderRegistry() = default;

KyBitmapDecoderRegistry::~KyBitmapDecoderRegistry() = default;

std::vector<std::unique_ptr<KyBitmapDecoder>> KyBitmapDecoderRegistry::createBackends()
{
    // Precedence order: Qt's readers first wherever they read a format, then
    // the SVG renderer, the closed imaging library (after Qt for TIFF and
    // BMP) and the Windows imaging component (HEIC). A backend added here is
    // registered for every format it lists.
    std::vector<std::unique_ptr<KyBitmapDecoder>> backends;
    backends.push_back(std::make_unique<KyBitmapDecoderQt>());
    backends.push_back(std::make_unique<KyBitmapDecoderSVG>());
    backends.push_back(std::make_unique<KyBitmapDecoderISource5>());
    backends.push_back(std::make_unique<KyBitmapDecoderWindowsImagingComponentAPI>());
    return backends;
}

void KyBitmapDecoderRegistry::setupInstance()
{
    QMutexLocker locker(&m_mutex);
    m_backends = createBackends();
    for (const std::unique_ptr<KyBitmapDecoder> &backend : m_backends) {
        addFormats(m_decoders, backend.get(), backend->readableImageFileFormats());
        addFormats(m_encoders, backend.get(), backend->writableImageFileFormats());
    }
    m_readable = formatsOf(m_decoders);
    m_writable = formatsOf(m_encoders);
}

void KyBitmapDecoderRegistry::addFormats(DecoderMap &map, const KyBitmapDecoder *backend,
                                         const KyMediaFormatList &formats)
{
    for (const KyMediaFormat &format : formats) {
        if (format == MEDIA_FORMAT_UNKNOWN) {
            qWarning().noquote() << QStringLiteral("A Decoder is trying to add MEDIA_FORMAT_UNKNOWN") << backend->name();
            continue;
        }
        QList<KyBitmapDecoder *> &list = map[format];
        // A backend that names a format twice still reads it once.
        if (!list.contains(const_cast<KyBitmapDecoder *>(backend)))
            list.append(const_cast<KyBitmapDecoder *>(backend));
    }
}

KyMediaFormatList KyBitmapDecoderRegistry::formatsOf(const DecoderMap &map)
{
    KyMediaFormatList formats;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!it.value().isEmpty())
            formats.insertOnlyOnce(it.key());
    }
    return formats;
}

QList<KyBitmapDecoder *> KyBitmapDecoderRegistry::decoders(const KyMediaFormat &format) const
{
    QMutexLocker locker(&m_mutex);
    return m_decoders.value(format);
}

QList<KyBitmapDecoder *> KyBitmapDecoderRegistry::encoders(const KyMediaFormat &format) const
{
    QMutexLocker locker(&m_mutex);
    return m_encoders.value(format);
}

KyBitmapDecoder *KyBitmapDecoderRegistry::primaryDecoder(const KyMediaFormat &format) const
{
    const QList<KyBitmapDecoder *> list = decoders(format);
    if (list.isEmpty()) {
        qWarning().noquote() << noBackendWarning(QStringLiteral("Kein BitmapDecoder für Format"), format);
        return nullptr;
    }
    return list.first();
}

KyBitmapDecoder *KyBitmapDecoderRegistry::primaryEncoder(const KyMediaFormat &format) const
{
    const QList<KyBitmapDecoder *> list = encoders(format);
    if (list.isEmpty()) {
        qWarning().noquote() << noBackendWarning(QStringLiteral("Kein BitmapEncoder für Format"), format);
        return nullptr;
    }
    return list.first();
}

KyMediaFormatList KyBitmapDecoderRegistry::readableImageFileFormats() const
{
    QMutexLocker locker(&m_mutex);
    return m_readable;
}

KyMediaFormatList KyBitmapDecoderRegistry::writableImageFileFormats() const
{
    QMutexLocker locker(&m_mutex);
    return m_writable;
}
