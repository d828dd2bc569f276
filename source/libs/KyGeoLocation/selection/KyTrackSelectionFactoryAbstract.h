#pragma once

#include "KyGPXConfiguredTrackList.h"
#include "kygeolocation_export.h"

#include <QStringList>
#include <QUrl>

// Turns a file into configured tracks a map area can show.
class KYGEOLOCATION_EXPORT KyTrackSelectionFactoryAbstract
{
public:
    KyTrackSelectionFactoryAbstract() = default;
    KyTrackSelectionFactoryAbstract(const KyTrackSelectionFactoryAbstract &) = default;
    KyTrackSelectionFactoryAbstract &operator=(const KyTrackSelectionFactoryAbstract &) = default;
    virtual ~KyTrackSelectionFactoryAbstract();

    virtual bool supportsFile(const QUrl &url) const = 0;
    // File-name patterns for a file dialog, such as "*.gpx".
    virtual QStringList supportedFileFormats() const = 0;
    // Empty when the file cannot be read.
    virtual KyGPXConfiguredTrackList createConfiguredTrackList(const QUrl &url) const = 0;
};
