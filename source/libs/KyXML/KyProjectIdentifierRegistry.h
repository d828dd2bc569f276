#pragma once

#include "kyxml_export.h"

#include "KyProjectIdentifier.h"

#include <KySingleton.h>

#include <QReadWriteLock>
#include <QSet>

// The project identifiers that are final for the rest of the process: read
// from a stored project or declared final. The set only grows and is not
// stored anywhere.
class KYXML_EXPORT KyProjectIdentifierRegistry : public KySingleton<KyProjectIdentifierRegistry>
{
    friend class KySingleton<KyProjectIdentifierRegistry>;

public:
    void finalize(const KyProjectIdentifier &identifier);
    bool isFinalized(const KyProjectIdentifier &identifier) const;

protected:
    KyProjectIdentifierRegistry();

private:
    // Projects are loaded and saved in several threads at once.
    mutable QReadWriteLock m_lock;
    QSet<KyProjectIdentifier> m_finalIdentifiers;
};
