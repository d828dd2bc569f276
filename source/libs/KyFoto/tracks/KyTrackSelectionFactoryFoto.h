#pragma once

#include "KyTrackSelectionFactoryAbstract.h"
#include "kyfoto_export.h"

class KyFoto;
class KyFotoList;
class KyGPXConfiguredTrack;

// Lets a folder or file of photos serve as a track source: every photo that
// carries a geographic position becomes a one-point track named after it.
class KYFOTO_EXPORT KyTrackSelectionFactoryFoto : public KyTrackSelectionFactoryAbstract
{
public:
    KyTrackSelectionFactoryFoto() = default;
    KyTrackSelectionFactoryFoto(const KyTrackSelectionFactoryFoto &) = default;
    KyTrackSelectionFactoryFoto &operator=(const KyTrackSelectionFactoryFoto &) = default;
    ~KyTrackSelectionFactoryFoto() override;

    // Whatever the photo builders can make photos of.
    bool supportsFile(const QUrl &url) const override;
    // The image loader's file-name patterns.
    QStringList supportedFileFormats() const override;
    KyGPXConfiguredTrackList createConfiguredTrackList(const QUrl &url) const override;

protected:
    // In the photos' order; photos without a position add nothing.
    KyGPXConfiguredTrackList createFromFotos(const KyFotoList &fotos) const;
    // Named by the image description, else the original file name, else the
    // photo's file-name hint; an empty track without a position.
    KyGPXConfiguredTrack track(const KyFoto &foto) const;
};
