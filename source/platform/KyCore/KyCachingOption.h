#pragma once

#include "kycore_export.h"

#include <QHashFunctions>

// How a cache request may be served: which bits a cache reads is the cache's
// business; the values below are the ones the photo caches know.
enum KyCachingOptionEnum : int {
    CACHING_OPTION_NONE = 0,
    // Look into the cache and keep what is loaded there.
    CACHING_OPTION_USE_CACHE = 1,
    // Serve a one-to-one copy from the photo whose data exists.
    CACHING_OPTION_FOLLOW_COPIES = 4,
    // Another size class may stand in while the wanted one loads.
    CACHING_OPTION_ALLOW_ALTERNATIVE = 8,
    // Neither a loading job nor loading in the caller's thread.
    CACHING_OPTION_DO_NOT_LOAD = 16,
    // Schedule a loading job even with CACHING_OPTION_DO_NOT_LOAD.
    CACHING_OPTION_FORCE_JOB = 32,
    // What most requests pass.
    CACHING_OPTION_COMMON = CACHING_OPTION_USE_CACHE | CACHING_OPTION_FOLLOW_COPIES | CACHING_OPTION_ALLOW_ALTERNATIVE,
};

// A bit set of KyCachingOptionEnum values; bits the enumeration does not
// name are kept as they are.
class KYCORE_EXPORT KyCachingOption
{
public:
    constexpr KyCachingOption() = default;
    constexpr KyCachingOption(int bits)
        : m_bits(bits)
    {
    }

    constexpr int value() const { return m_bits; }
    // True when any of the given bits is set.
    constexpr bool matches(int bits) const { return (m_bits & bits) != 0; }

    KyCachingOption &operator|=(int bits)
    {
        m_bits |= bits;
        return *this;
    }
    // The set without the given bits.
    constexpr KyCachingOption without(int bits) const { return KyCachingOption(m_bits & ~bits); }

    constexpr bool operator==(const KyCachingOption &other) const { return m_bits == other.m_bits; }
    constexpr bool operator!=(const KyCachingOption &other) const { return m_bits != other.m_bits; }

private:
    int m_bits = CACHING_OPTION_NONE;
};

KYCORE_EXPORT uint qHash(const KyCachingOption &option, uint seed = 0) noexcept;
