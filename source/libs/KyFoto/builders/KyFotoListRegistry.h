#pragma once

#include "KyFotoList.h"
#include "KySingleton.h"
#include "kyfoto_export.h"

#include <QHash>
#include <QMutex>

// The named photo lists of the suite. The lists' files and their watching
// belong to the photo sources; until those exist the lists live in memory.
class KYFOTO_EXPORT KyFotoListRegistry : public KySingleton<KyFotoListRegistry>
{
    friend class KySingleton<KyFotoListRegistry>;

public:
    virtual ~KyFotoListRegistry();

    // An unknown name gives an empty list.
    KyFotoList fotoList(const QString &name) const;
    void setFotoList(const QString &name, const KyFotoList &fotos);

protected:
    KyFotoListRegistry() = default;

private:
    mutable QMutex m_mutex;
    QHash<QString, KyFotoList> m_lists;
};
