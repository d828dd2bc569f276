#pragma once

#include "KyFotoRetrieverInterface.h"
#include "KyMediaDescriptor.h"
#include "kyfoto_export.h"

#include <QByteArray>

// The retriever interface of a local file or of one frame of a local video.
class KYFOTO_EXPORT KyFotoRetrieverInterfaceFileInfo : public KyFotoRetrieverInterface
{
public:
    explicit KyFotoRetrieverInterfaceFileInfo(const KyMediaDescriptor &medium);
    ~KyFotoRetrieverInterfaceFileInfo() override;

    KyFotoRetrieverInterface *clone() const override;
    KyFotoRetrieverData *retrieve(const QSize &size) const override;
    KyFotoRetrieverMetaData *retrieveMetaData() const override;
    bool operator==(const KyFotoRetrieverInterface &other) const override;
    unsigned int hash() const override { return m_medium.hash(); }
    // The new picture keeps the photo's own metadata (Exif, IPTC, XMP) and
    // replaces the file in one rename: the file is the old one or the new
    // one, whole, whatever happens meanwhile. A picture that cannot be
    // encoded leaves the file as it was.
    void storeDrawable(const KyDrawable &drawable) const override;
    // An empty value writes nothing: written, it would wipe the file's
    // metadata.
    void storeMetaData(const KyFotoMetaData &metaData) const override;

    KyMediaDescriptor medium() const { return m_medium; }

protected:
    // Whether the media loader can write pictures of the file's format.
    bool isWritable() const;
    // The upright picture in the file's format with the file's metadata as
    // it is on disk now; empty when it cannot be encoded.
    QByteArray encodeWithOwnMetaData(const KyDrawable &drawable) const;

private:
    KyMediaDescriptor m_medium;
};
