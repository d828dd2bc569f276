#pragma once

#include "KyPageCountOrganization.h"
#include "KyPageOrganizationCalculator.h"
#include "KyProductType.h"
#include "KySingleton.h"
#include "kyproductbase_export.h"

#include <QHash>
#include <QObject>
#include <QRecursiveMutex>

#include <memory>

// Process-wide cache of the page-count organization of each product type.
// The organizations come from a calculator that a higher library plugs in;
// until one is set every product type has the invalid default organization.
class KYPRODUCTBASE_EXPORT KyPageOrganizationManager : public QObject,
                                                       public KySingleton<KyPageOrganizationManager>
{
    Q_OBJECT
    friend class KySingleton<KyPageOrganizationManager>;

public:
    ~KyPageOrganizationManager() override;

    // Takes ownership; the previous calculator is destroyed and the cache
    // emptied, since its entries came from that calculator. Null removes it.
    void setCalculator(KyPageOrganizationCalculator *calculator);

    KyPageCountOrganization pageCountOrganzation(const KyProductType &productType);

public slots:
    void clearCache();

protected:
    KyPageOrganizationManager();

    // The cached organization, computed on first request. The reference is
    // good only while the caller holds the mutex.
    const KyPageCountOrganization &organization(const KyProductType &productType);
    // Straight from the calculator, bypassing the cache; does not lock.
    std::unique_ptr<KyPageCountOrganization> createPageOrganization(const KyProductType &productType) const;

private:
    // Recursive so that setCalculator can clear the cache under its own lock.
    mutable QRecursiveMutex m_mutex;
    QHash<KyProductType, KyPageCountOrganization> m_cache;
    std::unique_ptr<KyPageOrganizationCalculator> m_calculator;
};
