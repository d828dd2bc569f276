#pragma once

#include "KyTrackSelectionFactoryAbstract.h"
#include "kygeolocation_export.h"

#include <QFileInfo>

// GPX files: every track with points, in the user's default look.
class KYGEOLOCATION_EXPORT KyTrackSelectionFactoryGPXFile : public KyTrackSelectionFactoryAbstract
{
public:
    KyTrackSelectionFactoryGPXFile();
    ~KyTrackSelectionFactoryGPXFile() override;

    // A local file whose suffix is "gpx" in any case.
    bool supportsFile(const QUrl &url) const override;
    QStringList supportedFileFormats() const override;
    KyGPXConfiguredTrackList createConfiguredTrackList(const QUrl &url) const override;

protected:
    virtual bool supportsFile(const QFileInfo &file) const;
    virtual KyGPXConfiguredTrackList createConfiguredTrackList(const QFileInfo &file) const;
};
