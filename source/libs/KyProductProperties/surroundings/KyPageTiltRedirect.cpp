#include "KyPageTiltRedirect.h"

KyPageTiltRedirect::KyPageTiltRedirect(int sourcePageNr, int targetPageNr, int angleInvert)
    : m_sourcePageNr(sourcePageNr)
    , m_targetPageNr(targetPageNr)
    , m_angleInvert(angleInvert)
{
}

bool KyPageTiltRedirect::operator==(const KyPageTiltRedirect &other) const
{
    return m_sourcePageNr == other.m_sourcePageNr && m_targetPageNr == other.m_targetPageNr
           && m_angleInvert == other.m_angleInvert;
}
