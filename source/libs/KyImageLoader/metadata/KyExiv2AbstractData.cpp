#include "KyExiv2AbstractData.h"

#include <QtGlobal>

KyExiv2AbstractData::~KyExiv2AbstractData() = default;

void KyExiv2AbstractData::describeError(const QString &context, const Exiv2::AnyError &error)
{
    const int code = error.code();
    if (code == Exiv2::kerFileContainsUnknownImageType || code == Exiv2::kerMemoryContainsUnknownImageType)
        return;
    qWarning().noquote() << QStringLiteral("%3 caught exception with errorCode=%1 msg=%2")
                                .arg(code)
                                .arg(QString::fromUtf8(error.what()), context);
}

bool KyExiv2AbstractData::canWriteTo(const Exiv2::Image::AutoPtr &image) const
{
    if (!image.get())
        return false;
    return (image->checkMode(supportedMetaData()) & Exiv2::amWrite) != 0;
}
