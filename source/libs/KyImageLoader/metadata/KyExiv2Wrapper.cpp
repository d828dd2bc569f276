#include "KyExiv2Wrapper.h"

#include <exiv2/version.hpp>

QString KyExiv2Wrapper::copyright()
{
    // The version of the library loaded at run time, not of the headers.
    return QStringLiteral("exiv2 %1 \u00a9 2004-2021 Exiv2 authors").arg(QString::fromStdString(Exiv2::versionString()));
}
