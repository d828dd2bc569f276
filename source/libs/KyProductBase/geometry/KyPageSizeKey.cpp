#include "KyPageSizeKey.h"

namespace {
// Every alignment bit together.
const KyPageAlignmentEnum anyAlignment = KyPageAlignmentEnum(127);
} // namespace

KyPageSizeKey::KyPageSizeKey(const KyPageContext &pageContext, int pageCount)
    : m_pageContext(pageContext)
    , m_pageCount(pageCount)
{
}

KyPageSizeKey::KyPageSizeKey(const KyPageType &pageType, int pageCount)
    : m_pageContext(pageType, KyPageAlignment(anyAlignment))
    , m_pageCount(pageCount)
{
}

KyPageSizeKey::~KyPageSizeKey() = default;

bool KyPageSizeKey::isValid() const
{
    return m_pageContext.isValid() && m_pageCount >= 0;
}

bool KyPageSizeKey::operator==(const KyPageSizeKey &other) const
{
    return m_pageCount == other.m_pageCount && m_pageContext == other.m_pageContext;
}

bool KyPageSizeKey::operator<(const KyPageSizeKey &other) const
{
    if (m_pageCount != other.m_pageCount)
        return m_pageCount < other.m_pageCount;
    return m_pageContext < other.m_pageContext;
}

QString KyPageSizeKey::dump() const
{
    return QStringLiteral("%1 %2").arg(m_pageContext.dump()).arg(m_pageCount);
}

QDebug operator<<(QDebug debug, const KyPageSizeKey &key)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << key.dump();
    return debug;
}
