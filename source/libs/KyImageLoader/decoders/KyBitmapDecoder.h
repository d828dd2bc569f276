#pragma once

#include "kyimageloader_export.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QFileInfo;
class QIODevice;
class KyDrawable;
class KyMediaDescriptor;
class KyMediaFormat;
class KyMediaFormatList;

// One backend that reads and possibly writes still images. The registry
// creates one object of each backend for the whole process; all threads
// share it, so a backend keeps no state between calls (or guards what it
// keeps).
//
// Every backend refuses a picture whose decoded size would exceed
// KyDrawable::MaximumPixelCount before it allocates the pixels.
class KYIMAGELOADER_EXPORT KyBitmapDecoder
{
public:
    KyBitmapDecoder() = default;
    KyBitmapDecoder(const KyBitmapDecoder &) = delete;
    KyBitmapDecoder &operator=(const KyBitmapDecoder &) = delete;
    virtual ~KyBitmapDecoder();

    virtual KyMediaFormatList readableImageFileFormats() const = 0;
    virtual KyMediaFormatList writableImageFileFormats() const = 0;

    // The picture in the file bytes, fitted into the requested size when that
    // is valid; a null image on failure. The format name is the file's
    // lower-case suffix.
    virtual QImage decode(const QByteArray &bytes, const QByteArray &format, const QSize &requestedSize,
                          const KyMediaDescriptor &descriptor) const = 0;
    // A drawable over what decode returns.
    virtual KyDrawable decodeDrawable(const QByteArray &bytes, const QByteArray &format, const QSize &requestedSize,
                                      const KyMediaDescriptor &descriptor) const;

    // Encodes onto an open device.
    virtual bool save(QIODevice *device, const KyMediaFormat &format, const KyDrawable &drawable) const = 0;
    virtual bool save(QIODevice *device, const KyMediaFormat &format, const QImage &image) const = 0;
    // Writes a file. The file is replaced only once the new content is
    // complete: a failed or interrupted save leaves the earlier file whole.
    virtual bool save(const QFileInfo &file, const KyDrawable &drawable) const = 0;
    // Wraps the image in a drawable.
    virtual bool save(const QFileInfo &file, const QImage &image) const;

    // The stored size, before any orientation from metadata; invalid on
    // failure.
    virtual QSize size(const QFileInfo &file, const QByteArray &format) const = 0;
    virtual QSize size(const QByteArray &bytes, const QByteArray &format) const = 0;
    virtual QSize size(QIODevice *device, const QByteArray &format) const = 0;

    // Names the backend in log lines.
    virtual QString name() const = 0;

    // The source size fitted into the requested one with the aspect ratio
    // kept, never below one pixel a side; the source size itself when the
    // two are equal or the request is not valid.
    static QSize fittedSize(const QSize &source, const QSize &requested);

protected:
    // All bytes of the file; empty (with a warning) when it cannot be opened.
    QByteArray readBinaryFile(const QFileInfo &file) const;
};
