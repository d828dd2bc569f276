#pragma once

#include "KySingleton.h"
#include "KyWICResult.h"
#include "kyimageloader_export.h"

#include <QObject>
#include <QString>

#include <memory>

class KyWICBitmapDecoder;
class KyWICBitmapFrameDecode;
class KyWICImagingFactory;

// The process-wide access to the platform's imaging component, which
// decodes HEIC and HEIF photos: its factory, made once, and decoders for
// files. Every failure is reported to the image-loading reporter, which
// tells the user once that HEIC photos cannot be shown.
class KYIMAGELOADER_EXPORT KyWindowsImagingComponentAPI : public QObject,
                                                         public KySingleton<KyWindowsImagingComponentAPI>
{
    Q_OBJECT
    friend class KySingleton<KyWindowsImagingComponentAPI>;

public:
    ~KyWindowsImagingComponentAPI() override;

    // Null when the component is not available; shared by all threads.
    KyWICImagingFactory *wicFactory() const;

    // Null, with a warning and a report, when the file cannot be opened as
    // a HEIF container.
    std::unique_ptr<KyWICBitmapDecoder> bitmapDecoder(const QString &path) const;
    // The primary picture; null for no decoder or a failing one (reported)
    // and for a container without pictures (not reported).
    std::unique_ptr<KyWICBitmapFrameDecode> firstFrame(const KyWICBitmapDecoder *decoder) const;

protected:
    KyWindowsImagingComponentAPI();

private:
    std::unique_ptr<KyWICImagingFactory> m_factory;
};
