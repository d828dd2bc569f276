#include "KyWindowsImagingComponentAPI.h"

#include "KyDrawable.h"
#include "KyImageLoadingReporter.h"
#include "KyWICBitmapDecoder.h"
#include "KyWICBitmapFrameDecode.h"
#include "KyWICImagingFactory.h"

#include <QtDebug>

KyWindowsImagingComponentAPI::KyWindowsImagingComponentAPI()
    : m_factory(new KyWICImagingFactory)
{
    const KyHRESULT result = m_factory->initResult();
    if (kyFailed(result)) {
        m_factory.reset();
        qWarning() << "No Windows Imaging Component API available" << result;
        KyImageLoadingReporter::instance()->reportHeicError();
        return;
    }
    // No HEIC picture may decode to more than any other picture may.
    m_factory->setMaximumPixels(quint64(KyDrawable::MaximumPixelCount));
}

KyWindowsImagingComponentAPI::~KyWindowsImagingComponentAPI() = default;

KyWICImagingFactory *KyWindowsImagingComponentAPI::wicFactory() const
{
    return m_factory.get();
}

std::unique_ptr<KyWICBitmapDecoder> KyWindowsImagingComponentAPI::bitmapDecoder(const QString &path) const
{
    std::unique_ptr<KyWICBitmapDecoder> decoder;
    if (!m_factory || kyFailed(m_factory->createDecoderFromFilename(path, &decoder))) {
        qWarning().noquote() << QStringLiteral("Could not create BitmapDecoder for ") + path;
        KyImageLoadingReporter::instance()->reportHeicError();
        return nullptr;
    }
    return decoder;
}

std::unique_ptr<KyWICBitmapFrameDecode> KyWindowsImagingComponentAPI::firstFrame(const KyWICBitmapDecoder *decoder) const
{
    quint32 count = 0;
    if (!decoder || kyFailed(decoder->getFrameCount(&count))) {
        KyImageLoadingReporter::instance()->reportHeicError();
        return nullptr;
    }
    if (count == 0)
        return nullptr;
    std::unique_ptr<KyWICBitmapFrameDecode> frame;
    if (kyFailed(decoder->getFrame(0, &frame))) {
        KyImageLoadingReporter::instance()->reportHeicError();
        return nullptr;
    }
    return frame;
}
