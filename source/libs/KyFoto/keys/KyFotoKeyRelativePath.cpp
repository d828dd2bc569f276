#include "KyFotoKeyRelativePath.h"

#include "KyVideoFrameIndex.h"

KyFotoKeyRelativePath::KyFotoKeyRelativePath(const QFileInfo &relativeFile)
    : KyFotoKeyFileInfo(relativeFile, KyVideoFrameIndex())
{
}

KyFotoKeyRelativePath::~KyFotoKeyRelativePath() = default;

QUrl KyFotoKeyRelativePath::url() const
{
    QUrl relative;
    relative.setScheme(QStringLiteral("relative"));
    relative.setPath(medium().fileInfo().filePath(), QUrl::DecodedMode);
    return relative;
}

KyFotoKey *KyFotoKeyRelativePath::clone() const
{
    return new KyFotoKeyRelativePath(*this);
}
