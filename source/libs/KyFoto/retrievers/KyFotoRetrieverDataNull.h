#pragma once

#include "KyFotoRetrieverData.h"
#include "kyfoto_export.h"

// The data of the null photo: no picture, no bytes.
class KYFOTO_EXPORT KyFotoRetrieverDataNull : public KyFotoRetrieverData
{
public:
    KyFotoRetrieverDataNull() = default;
    ~KyFotoRetrieverDataNull() override;

    KyFetchDrawableResult drawable(const QSize &size) override;
    QByteArray file(const KyMediaFormat &format) override;
    KyFoto foto() const override;
};
