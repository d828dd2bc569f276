#pragma once

#include "KyFotoRetrieverInterface.h"
#include "kyfoto_export.h"

// The retriever interface of the null photo: its data and metadata are
// empty, and stores write nothing.
class KYFOTO_EXPORT KyFotoRetrieverInterfaceNull : public KyFotoRetrieverInterface
{
public:
    KyFotoRetrieverInterfaceNull() = default;
    ~KyFotoRetrieverInterfaceNull() override;

    KyFotoRetrieverInterface *clone() const override;
    KyFotoRetrieverData *retrieve(const QSize &size) const override;
    KyFotoRetrieverMetaData *retrieveMetaData() const override;
    bool operator==(const KyFotoRetrieverInterface &other) const override;
    unsigned int hash() const override { return 0; }
};
