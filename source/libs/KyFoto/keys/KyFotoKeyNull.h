#pragma once

#include "KyFotoKey.h"
#include "kyfoto_export.h"

// The key of the null photo: invalid, hash 0, no URL.
class KYFOTO_EXPORT KyFotoKeyNull : public KyFotoKey
{
public:
    KyFotoKeyNull() = default;
    ~KyFotoKeyNull() override;

    QUrl url() const override { return QUrl(); }
    QString description() const override { return QString(); }
    KyResourceIDSet resources() const override { return KyResourceIDSet(); }
    QString filenameHint() const override;
    KyMediaFormatList convertableFileFormats() const override;
    KyMediaFormat mediaFormat() const override;
    bool isLocalFile() const override { return false; }
    KyFotoKey *clone() const override;
    unsigned int hash() const override { return 0; }
    bool isValid() const override { return false; }

protected:
    KyFotoRetrieverInterface *createRetrieverInterface() const override;
};
