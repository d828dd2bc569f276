#include "KyFotoListRegistry.h"

#include <QMutexLocker>

KyFotoListRegistry::~KyFotoListRegistry() = default;

KyFotoList KyFotoListRegistry::fotoList(const QString &name) const
{
    QMutexLocker locker(&m_mutex);
    return m_lists.value(name);
}

void KyFotoListRegistry::setFotoList(const QString &name, const KyFotoList &fotos)
{
    QMutexLocker locker(&m_mutex);
    m_lists.insert(name, fotos);
}
