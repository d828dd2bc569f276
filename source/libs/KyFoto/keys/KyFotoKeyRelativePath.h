#pragma once

#include "KyFotoKeyFileInfo.h"
#include "kyfoto_export.h"

// A local file addressed by a path relative to the process's current
// folder. Only its URL keeps the path as given; everything else resolves it.
class KYFOTO_EXPORT KyFotoKeyRelativePath : public KyFotoKeyFileInfo
{
public:
    explicit KyFotoKeyRelativePath(const QFileInfo &relativeFile);
    ~KyFotoKeyRelativePath() override;

    // The scheme "relative" and the path as stored; no frame.
    QUrl url() const override;
    KyFotoKey *clone() const override;
};
