#include "KyImageLoaderInfo.h"

#include "KyExiv2Wrapper.h"

KyImageLoaderInfo::~KyImageLoaderInfo() = default;

QStringList KyImageLoaderInfo::copyrights() const
{
    // The notices name the libraries this build really links: Little CMS
    // converts colour profiles and libheif decodes HEIC photos.
    return {KyExiv2Wrapper::copyright(),
            tr("Little CMS \u00a9 1998-2022 Marti Maria Saguer, under the MIT licence"),
            tr("This software uses libraries from the FFmpeg project under the LGPLv2.1"),
            tr("This software uses libheif \u00a9 2017 struktur AG under the LGPLv3")};
}
