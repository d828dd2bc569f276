#pragma once

#include "KyFotoCacheKeyData.h"
#include "kyfoto_export.h"

#include <QString>

// A picture that belongs to no photo, named by an id.
class KYFOTO_EXPORT KyFotoCacheKeyDataIdBased : public KyFotoCacheKeyData
{
public:
    explicit KyFotoCacheKeyDataIdBased(const QString &id);
    ~KyFotoCacheKeyDataIdBased() override;

    KyFotoCacheKeyData *clone() const override;
    bool equals(const KyFotoCacheKeyData &other) const override;
    unsigned int hash() const override;

    QString id() const { return m_id; }

private:
    QString m_id;
};
