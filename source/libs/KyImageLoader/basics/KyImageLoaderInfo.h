#pragma once

#include "kyimageloader_export.h"

#include <QCoreApplication>
#include <QStringList>

// Attribution texts of the outside libraries that decode images and videos,
// for the program's about page.
class KYIMAGELOADER_EXPORT KyImageLoaderInfo
{
    Q_DECLARE_TR_FUNCTIONS(KyImageLoaderInfo)

public:
    KyImageLoaderInfo() = default;
    virtual ~KyImageLoaderInfo();

    // Always four entries: the metadata library first, then the colour
    // management, video and HEIF libraries.
    QStringList copyrights() const;
};
