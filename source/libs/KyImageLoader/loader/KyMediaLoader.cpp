#include "KyMediaLoader.h"

#include "KyDrawable.h"
#include "KyImageLoader.h"
#include "KyMediaDescriptor.h"
#include "KyVideoLoader.h"

KyMediaLoader::KyMediaLoader()
    : KyMediaLoader(QList<const KyMediaLoaderAbstract *>{KyImageLoader::instance(), KyVideoLoader::instance()})
{
}

KyMediaLoader::KyMediaLoader(const QList<const KyMediaLoaderAbstract *> &loaders)
    : m_loaders(loaders)
{
    m_extensionFilters = supportedMediaFormats().fileExtensionFilters();
}

KyMediaLoader::~KyMediaLoader() = default;

const KyMediaLoaderAbstract *KyMediaLoader::loaderFor(const KyMediaDescriptor &descriptor) const
{
    for (const KyMediaLoaderAbstract *loader : m_loaders) {
        if (loader->hasSupportedMediaFormat(descriptor))
            return loader;
    }
    return nullptr;
}

const KyMediaLoaderAbstract *KyMediaLoader::writerFor(const KyMediaFormat &format) const
{
    for (const KyMediaLoaderAbstract *loader : m_loaders) {
        if (loader->isSupportedWritableFormat(format))
            return loader;
    }
    return nullptr;
}

KyMediaFormatList KyMediaLoader::writableMediaFormats() const
{
    KyMediaFormatList formats;
    for (const KyMediaLoaderAbstract *loader : m_loaders)
        formats.append(loader->writableMediaFormats());
    return formats;
}

KyMediaFormatList KyMediaLoader::supportedMediaFormats() const
{
    KyMediaFormatList formats;
    for (const KyMediaLoaderAbstract *loader : m_loaders)
        formats.append(loader->supportedMediaFormats());
    return formats;
}

bool KyMediaLoader::supportsMediaFormat(const KyMediaFormat &format) const
{
    for (const KyMediaLoaderAbstract *loader : m_loaders) {
        if (loader->supportsMediaFormat(format))
            return true;
    }
    return false;
}

KyDrawable KyMediaLoader::drawable(const KyMediaDescriptor &descriptor, const QSize &requestedSize,
                                   const KyImageOption &option) const
{
    const KyMediaLoaderAbstract *loader = loaderFor(descriptor);
    return loader ? loader->drawable(descriptor, requestedSize, option) : KyDrawable();
}

QSize KyMediaLoader::size(const KyMediaDescriptor &descriptor) const
{
    const KyMediaLoaderAbstract *loader = loaderFor(descriptor);
    return loader ? loader->size(descriptor) : QSize();
}

QSize KyMediaLoader::unrotatedSize(const KyMediaDescriptor &descriptor) const
{
    const KyMediaLoaderAbstract *loader = loaderFor(descriptor);
    return loader ? loader->unrotatedSize(descriptor) : QSize();
}

QDateTime KyMediaLoader::recordingDate(const KyMediaDescriptor &descriptor) const
{
    const KyMediaLoaderAbstract *loader = loaderFor(descriptor);
    return loader ? loader->recordingDate(descriptor) : QDateTime();
}

bool KyMediaLoader::save(const KyMediaDescriptor &descriptor, const KyDrawable &drawable,
                         const KyMetaData &metaData) const
{
    const KyMediaLoaderAbstract *loader = loaderFor(descriptor);
    return loader && loader->save(descriptor, drawable, metaData);
}

bool KyMediaLoader::save(const KyMediaDescriptor &descriptor, const KyMetaData &metaData) const
{
    const KyMediaLoaderAbstract *loader = loaderFor(descriptor);
    return loader && loader->save(descriptor, metaData);
}

bool KyMediaLoader::save(const KyMediaDescriptor &descriptor, const KyDrawable &drawable) const
{
    const KyMediaLoaderAbstract *loader = loaderFor(descriptor);
    return loader && loader->save(descriptor, drawable);
}

bool KyMediaLoader::save(QBuffer *buffer, const KyMediaFormat &format, const KyDrawable &drawable) const
{
    const KyMediaLoaderAbstract *loader = writerFor(format);
    return loader && loader->save(buffer, format, drawable);
}

bool KyMediaLoader::save(QBuffer *buffer, const KyMediaFormat &format, const KyDrawable &drawable,
                         const KyMetaData &metaData) const
{
    const KyMediaLoaderAbstract *loader = writerFor(format);
    return loader && loader->save(buffer, format, drawable, metaData);
}

void KyMediaLoader::invalidateMetaData(const KyMediaDescriptor &descriptor) const
{
    if (const KyMediaLoaderAbstract *loader = loaderFor(descriptor))
        loader->invalidateMetaData(descriptor);
}

QStringList KyMediaLoader::supportedFormatFileExtensionFilters() const
{
    return m_extensionFilters;
}
