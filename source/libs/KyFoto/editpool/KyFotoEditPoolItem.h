#pragma once

#include "KyFoto.h"
#include "kyfoto_export.h"

#include <QUrl>

// A photo of an edit pool with the location of the photo source it was
// opened from.
class KYFOTO_EXPORT KyFotoEditPoolItem
{
public:
    // The null photo without a location.
    KyFotoEditPoolItem() = default;
    KyFotoEditPoolItem(const KyFoto &foto, const QUrl &sourceLocation);
    KyFotoEditPoolItem(const KyFotoEditPoolItem &) = default;
    KyFotoEditPoolItem(KyFotoEditPoolItem &&) noexcept = default;
    KyFotoEditPoolItem &operator=(const KyFotoEditPoolItem &) = default;
    KyFotoEditPoolItem &operator=(KyFotoEditPoolItem &&) noexcept = default;
    virtual ~KyFotoEditPoolItem();

    KyFoto foto() const { return m_foto; }
    void setFoto(const KyFoto &foto) { m_foto = foto; }
    QUrl sourceLocation() const { return m_sourceLocation; }
    void setSource(const QUrl &sourceLocation) { m_sourceLocation = sourceLocation; }

    // A valid photo with a location.
    bool isValid() const;
    bool isNull() const { return !isValid(); }
    // Neither a video nor a frame of one.
    bool isEditable() const;
    // The edited photo in this item's place.
    KyFotoEditPoolItem createModifiedVersion(const KyFoto &edited) const;

    bool operator==(const KyFotoEditPoolItem &other) const;
    bool operator!=(const KyFotoEditPoolItem &other) const { return !operator==(other); }

private:
    KyFoto m_foto;
    QUrl m_sourceLocation;
};
