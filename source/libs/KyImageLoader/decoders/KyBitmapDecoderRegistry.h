#pragma once

#include "kyimageloader_export.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KySingleton.h"

#include <QList>
#include <QMap>
#include <QRecursiveMutex>

#include <memory>
#include <vector>

class KyBitmapDecoder;

// The still-image backends of the process and, per media format, the ones
// that read and write it in precedence order: the first is the primary one,
// the others are where a loader falls back to when it fails. Set up once;
// the lists never change afterwards. Safe to use from any thread.
class KYIMAGELOADER_EXPORT KyBitmapDecoderRegistry : public KySingleton<KyBitmapDecoderRegistry>
{
    friend class KySingleton<KyBitmapDecoderRegistry>;

public:
    ~KyBitmapDecoderRegistry();

    // Empty for a format no backend handles. The backends belong to the
    // registry and live until the process ends.
    QList<KyBitmapDecoder *> decoders(const KyMediaFormat &format) const;
    QList<KyBitmapDecoder *> encoders(const KyMediaFormat &format) const;
    // Null, with a warning, when no backend handles the format.
    KyBitmapDecoder *primaryDecoder(const KyMediaFormat &format) const;
    KyBitmapDecoder *primaryEncoder(const KyMediaFormat &format) const;

    // Each format with at least one backend, once, by ascending value.
    KyMediaFormatList readableImageFileFormats() const;
    KyMediaFormatList writableImageFileFormats() const;

protected:
    KyBitmapDecoderRegistry();
    void setupInstance() override;

private:
    using DecoderMap = QMap<KyMediaFormat, QList<KyBitmapDecoder *>>;

    // The backends in precedence order.
    static std::vector<std::unique_ptr<KyBitmapDecoder>> createBackends();

    static void addFormats(DecoderMap &map, const KyBitmapDecoder *backend, const KyMediaFormatList &formats);
    static KyMediaFormatList formatsOf(const DecoderMap &map);

    mutable QRecursiveMutex m_mutex;
    DecoderMap m_decoders;
    DecoderMap m_encoders;
    std::vector<std::unique_ptr<KyBitmapDecoder>> m_backends;
    KyMediaFormatList m_readable;
    KyMediaFormatList m_writable;
};
