#pragma once

#include "KySingleton.h"
#include "kyimageloader_export.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>
#include <QString>

class KyScalingOption;

// The image library's settings from "imageloader.xml": the JPEG encoder
// quality and the production scaling limit. Read once, at the first
// instance(); every value has a default for a file that is missing or broken.
class KYIMAGELOADER_EXPORT KyImageLoaderConfig : public KySingleton<KyImageLoaderConfig>
{
    friend class KySingleton<KyImageLoaderConfig>;

public:
    virtual ~KyImageLoaderConfig();

    // Must come before the first instance(); later calls reload nothing.
    static void setConfigFile(const QFileInfo &file);
    static QFileInfo configFile();

    // 0 ... 100; 90 unless configured.
    int jpgQuality() const;
    // Production images may shrink to this fraction of their source; 0 when
    // not configured.
    double scalingMinFactor() const;
    KyScalingOption scalingOption() const;

protected:
    KyImageLoaderConfig();

    // The configured number clamped to -100 ... 100; its sign carries no meaning.
    int jpgQualityExtended() const;
    QDomElement findDomElement(const QString &name) const;
    static QDomDocument loadDocument(const QFileInfo &file);

private:
    int readJpgQualityExtended() const;
    double readScalingMinFactor() const;

    QDomDocument m_document;
    QDomElement m_root;
    // Read once here: encoders ask from many threads at once, and Qt's DOM
    // is not made for parallel readers.
    int m_jpgQualityExtended = 90;
    double m_scalingMinFactor = 0.0;
};
