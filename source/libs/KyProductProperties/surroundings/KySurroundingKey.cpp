#include "KySurroundingKey.h"

KySurroundingKey::KySurroundingKey(const KyPageContext &pageContext, int pageIndex,
                                   const KyArticleVariants &variant)
    : m_pageContext(pageContext)
    , m_pageIndex(pageIndex)
    , m_variant(variant)
{
}

KySurroundingKey::~KySurroundingKey() = default;

bool KySurroundingKey::operator==(const KySurroundingKey &other) const
{
    return m_pageIndex == other.m_pageIndex && m_pageContext == other.m_pageContext
           && m_variant == other.m_variant;
}

bool KySurroundingKey::isOkayFor(const KySurroundingKey &other) const
{
    if (m_pageIndex == -1 && m_pageContext.matchesWith(other.m_pageContext) && m_variant == other.m_variant)
        return true;
    return m_pageIndex == other.m_pageIndex;
}

QDebug operator<<(QDebug debug, const KySurroundingKey &key)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "KySurroundingKey(" << key.pageType().encode() << ", " << key.alignment().encode()
                    << ", " << key.pageIndex() << ", " << key.variant() << ')';
    return debug;
}
