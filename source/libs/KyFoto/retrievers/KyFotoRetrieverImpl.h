#pragma once

#include "kyfoto_export.h"

#include <QSharedData>

class KyFotoRetrieverInterface;

// The shared record of a retriever: it owns its interface, and a copy made
// on detaching owns a clone of it.
class KYFOTO_EXPORT KyFotoRetrieverImpl : public QSharedData
{
public:
    // Takes ownership; never null.
    explicit KyFotoRetrieverImpl(KyFotoRetrieverInterface *retrieverInterface);
    KyFotoRetrieverImpl(const KyFotoRetrieverImpl &other);
    KyFotoRetrieverImpl &operator=(const KyFotoRetrieverImpl &) = delete;
    ~KyFotoRetrieverImpl();

    const KyFotoRetrieverInterface &retrieverInterface() const { return *m_interface; }
    bool operator==(const KyFotoRetrieverImpl &other) const;

private:
    KyFotoRetrieverInterface *m_interface;
};
