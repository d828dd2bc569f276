#pragma once

#include "KyFotoRetrieverInterface.h"
#include "kyfoto_export.h"

// The retriever interface of the null photo: there is nothing to read.
class KYFOTO_EXPORT KyFotoRetrieverInterfaceNull : public KyFotoRetrieverInterface
{
public:
    KyFotoRetrieverInterfaceNull() = default;
    ~KyFotoRetrieverInterfaceNull() override;

    KyFotoRetrieverInterface *clone() const override;
    bool operator==(const KyFotoRetrieverInterface &other) const override;
    unsigned int hash() const override { return 0; }
};
