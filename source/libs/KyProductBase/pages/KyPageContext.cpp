#include "KyPageContext.h"

KyPageContext::KyPageContext()
    : m_pageType(KyPageTypeNormalPage)
    , m_alignment(KyPageAlignmentLeft)
{
}

KyPageContext::KyPageContext(const KyPageType &pageType, const KyPageAlignment &alignment)
    : m_pageType(pageType)
    , m_alignment(alignment)
{
}

KyPageContext::~KyPageContext() = default;

bool KyPageContext::hasPageType(const KyPageType &pageType) const
{
    return m_pageType.matches(pageType);
}

bool KyPageContext::hasAlignment(const KyPageAlignment &alignment) const
{
    return m_alignment.matches(alignment);
}

bool KyPageContext::isValid() const
{
    return m_pageType.isValid() && m_alignment.isValid();
}

bool KyPageContext::matchesWith(const KyPageContext &other) const
{
    return hasPageType(other.m_pageType) && hasAlignment(other.m_alignment);
}

bool KyPageContext::operator==(const KyPageContext &other) const
{
    return m_pageType == other.m_pageType && m_alignment == other.m_alignment;
}

bool KyPageContext::operator<(const KyPageContext &other) const
{
    if (m_pageType == other.m_pageType)
        return m_alignment < other.m_alignment;
    return m_pageType < other.m_pageType;
}

QString KyPageContext::dump() const
{
    return QStringLiteral("%1 %2").arg(m_pageType.encode(), m_alignment.encode());
}

QDebug operator<<(QDebug debug, const KyPageContext &context)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << context.dump();
    return debug;
}
