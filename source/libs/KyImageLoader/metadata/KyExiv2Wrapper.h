#pragma once

#include "kyimageloader_export.h"

#include <QString>

// Access to the exiv2 metadata library.
class KYIMAGELOADER_EXPORT KyExiv2Wrapper
{
public:
    // "exiv2" with the version of the library in use and its copyright notice.
    static QString copyright();
};
