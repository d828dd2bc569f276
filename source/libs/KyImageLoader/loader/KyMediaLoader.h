#pragma once

#include "KyMediaLoaderAbstract.h"
#include "KySingleton.h"
#include "kyimageloader_export.h"

#include <QList>
#include <QStringList>

// The one loader the rest of the suite asks for any local medium: each
// request goes to the first loader that takes the medium's format, the image
// loader before the video loader.
class KYIMAGELOADER_EXPORT KyMediaLoader : public KyMediaLoaderAbstract, public KySingleton<KyMediaLoader>
{
    friend class KySingleton<KyMediaLoader>;

public:
    ~KyMediaLoader() override;

    // The lists of the loaders one after the other, still images first.
    KyMediaFormatList writableMediaFormats() const override;
    KyMediaFormatList supportedMediaFormats() const override;
    bool supportsMediaFormat(const KyMediaFormat &format) const override;

    // A medium no loader takes gives a null drawable, an invalid size, a null
    // date, false, or nothing.
    KyDrawable drawable(const KyMediaDescriptor &descriptor, const QSize &requestedSize,
                        const KyImageOption &option) const override;
    QSize size(const KyMediaDescriptor &descriptor) const override;
    QSize unrotatedSize(const KyMediaDescriptor &descriptor) const override;
    QDateTime recordingDate(const KyMediaDescriptor &descriptor) const override;
    bool save(const KyMediaDescriptor &descriptor, const KyDrawable &drawable,
              const KyMetaData &metaData) const override;
    bool save(const KyMediaDescriptor &descriptor, const KyMetaData &metaData) const override;
    bool save(const KyMediaDescriptor &descriptor, const KyDrawable &drawable) const override;
    // To the first loader that writes the format.
    bool save(QBuffer *buffer, const KyMediaFormat &format, const KyDrawable &drawable) const override;
    bool save(QBuffer *buffer, const KyMediaFormat &format, const KyDrawable &drawable,
              const KyMetaData &metaData) const override;
    void invalidateMetaData(const KyMediaDescriptor &descriptor) const override;
    // The orientation is left to the base's upright answer: the displayed
    // size and the pixels handed out are turned already.

    // "*." and a keyword for every readable format, for watching folders.
    QStringList supportedFormatFileExtensionFilters() const;

protected:
    // The image loader, then the video loader.
    KyMediaLoader();
    // Asked in this order; not owned, and alive as long as this loader.
    explicit KyMediaLoader(const QList<const KyMediaLoaderAbstract *> &loaders);

private:
    const KyMediaLoaderAbstract *loaderFor(const KyMediaDescriptor &descriptor) const;
    const KyMediaLoaderAbstract *writerFor(const KyMediaFormat &format) const;

    QList<const KyMediaLoaderAbstract *> m_loaders;
    QStringList m_extensionFilters;
};
