#pragma once

#include "KyFotoRetrieverInterface.h"
#include "KyMediaDescriptor.h"
#include "kyfoto_export.h"

// The retriever interface of a local file or of one frame of a local video.
class KYFOTO_EXPORT KyFotoRetrieverInterfaceFileInfo : public KyFotoRetrieverInterface
{
public:
    explicit KyFotoRetrieverInterfaceFileInfo(const KyMediaDescriptor &medium);
    ~KyFotoRetrieverInterfaceFileInfo() override;

    KyFotoRetrieverInterface *clone() const override;
    bool operator==(const KyFotoRetrieverInterface &other) const override;
    unsigned int hash() const override { return m_medium.hash(); }
    KyFotoRetrieverData *retrieve(const QSize &size) const override;
    // Through the media loader, which replaces the file in one step; a null
    // drawable or empty metadata writes nothing.
    void storeDrawable(const KyDrawable &drawable) const override;
    void storeMetaData(const KyFotoMetaData &metaData) const override;

    KyMediaDescriptor medium() const { return m_medium; }

private:
    KyMediaDescriptor m_medium;
};
