#include "KyDefaultTemplateKey.h"

KyDefaultTemplateKey::KyDefaultTemplateKey(const KyPageContext &context, KyDefaultTemplateType type, int pageNumber)
    : m_context(context)
    , m_type(type)
    , m_pageNumber(pageNumber)
{
}

KyDefaultTemplateKey::~KyDefaultTemplateKey() = default;

bool KyDefaultTemplateKey::operator==(const KyDefaultTemplateKey &other) const
{
    return m_type == other.m_type && m_context == other.m_context && m_pageNumber == other.m_pageNumber;
}

uint qHash(const KyDefaultTemplateKey &key, uint seed) noexcept
{
    const uint pageType = uint(key.pageType().value());
    const uint alignment = uint(key.pageAlignment().value());
    const uint type = uint(key.defaultTemplateType());
    return (((pageType * 8) ^ alignment) * 8 ^ type) ^ seed;
}
