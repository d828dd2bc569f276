#pragma once

#include "KyAreaType.h"
#include "kymodel_export.h"

class KyAreaAbstract;

// Picks the areas a change over many areas applies to: by kind and, for
// photo areas, by whether they carry a mask.
class KYMODEL_EXPORT KyAreaFilter
{
public:
    enum KyAreaProps : quint32 {
        AnyProps = 0,
        // Photo areas only when masked; other kinds always pass.
        FotoWithMask = 1,
        // Photo areas only when not masked; other kinds always pass.
        FotoWithoutMask = 2,
    };

    KyAreaFilter() = default;
    // A null type lets every kind pass.
    KyAreaFilter(const KyAreaType &type, KyAreaProps props);
    KyAreaFilter(const KyAreaFilter &other) = default;
    KyAreaFilter(KyAreaFilter &&other) noexcept = default;
    KyAreaFilter &operator=(const KyAreaFilter &other) = default;
    KyAreaFilter &operator=(KyAreaFilter &&other) noexcept = default;
    virtual ~KyAreaFilter();

    KyAreaType type() const { return m_type; }
    KyAreaProps props() const { return m_props; }

    // False for a null area.
    bool matches(const KyAreaAbstract *area) const;

protected:
    bool checkAreaType(const KyAreaAbstract *area) const;
    bool checkProps(const KyAreaAbstract *area) const;

private:
    KyAreaType m_type;
    KyAreaProps m_props = AnyProps;
};
