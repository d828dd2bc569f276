#include "KyPageCountOrganization.h"

#include "KyXMLParser.h"

#include <cmath>

KyPageCountOrganization::KyPageCountOrganization(const KyIntRange &range, int increment)
    : m_range(range)
    , m_increment(increment)
{
}

KyPageCountOrganization::~KyPageCountOrganization() = default;

KyPageCountOrganization KyPageCountOrganization::createFromProductsXML(const QDomElement &element)
{
    const int pieces = KyXMLParser::intAttribute(element, QStringLiteral("pieces"), 1);
    const int pages = KyXMLParser::intAttribute(element, QStringLiteral("pages"), 1);
    const int maxPages = KyXMLParser::intAttribute(element, QStringLiteral("max_pages"), pages);
    const int step = KyXMLParser::intAttribute(element, QStringLiteral("page_step"), 0);
    return KyPageCountOrganization(KyIntRange(pages, maxPages).stretched(pieces), step);
}

KyPageCountOrganization KyPageCountOrganization::createFromProductsXMLForPictureBox(const QDomElement &element)
{
    const int pages = KyXMLParser::intAttribute(element, QStringLiteral("pages"), 1);
    const int maxPages = KyXMLParser::intAttribute(element, QStringLiteral("max_pages"), pages + 29);
    const int step = KyXMLParser::intAttribute(element, QStringLiteral("page_step"), 1);
    return KyPageCountOrganization(KyIntRange(pages, maxPages), step);
}

KyPageCountOrganization KyPageCountOrganization::createForAdventCalendarWithDoorBackPrint()
{
    return KyPageCountOrganization(KyIntRange(25, 25), 0);
}

KyPageCountOrganization KyPageCountOrganization::createForCardWithInsertedFoto()
{
    return KyPageCountOrganization(KyIntRange(3, 3), 0);
}

bool KyPageCountOrganization::isValid() const
{
    if (minPages() == maxPages())
        return minPages() != 0;
    return minPages() < maxPages() && m_increment > 0;
}

bool KyPageCountOrganization::isConsistent() const
{
    return isValid() && isValidPageCount(maxPages());
}

bool KyPageCountOrganization::isValidPageCount(int pageCount) const
{
    if (!m_range.contains(pageCount))
        return false;
    return m_increment == 0 || (pageCount - minPages()) % m_increment == 0;
}

int KyPageCountOrganization::numberOfPackages() const
{
    if (m_increment == 0)
        return 1;
    return (maxPages() - minPages()) / m_increment + 1;
}

int KyPageCountOrganization::countPackages(int pageCount) const
{
    if (m_increment == 0 || pageCount <= minPages())
        return 0;
    return (pageCount - minPages()) / m_increment;
}

int KyPageCountOrganization::pagesWithNExtraPackages(int packages) const
{
    return minPages() + packages * m_increment;
}

int KyPageCountOrganization::constrain(int pageCount) const
{
    if (!m_range.contains(pageCount))
        return m_range.bound(pageCount);
    if (m_increment == 0)
        return minPages();
    const double packages = std::ceil(double(pageCount - minPages()) / m_increment);
    return minPages() + m_increment * int(packages);
}

KyPageCountOrganization KyPageCountOrganization::adaptedTo(int pageCount) const
{
    if (minPages() >= pageCount)
        return *this;
    return KyPageCountOrganization(KyIntRange(constrain(pageCount), maxPages()), m_increment);
}

KyPageCountOrganization KyPageCountOrganization::clone(bool fixedToMinimum) const
{
    const int maximum = fixedToMinimum ? minPages() : maxPages();
    return KyPageCountOrganization(KyIntRange(minPages(), maximum), m_increment);
}

KyPageCountOrganization KyPageCountOrganization::operator-=(int pages)
{
    const KyIntRange shifted = m_range.shifted(-pages);
    if (shifted.minimum() > 0)
        m_range = shifted;
    return *this;
}

bool KyPageCountOrganization::operator==(const KyPageCountOrganization &other) const
{
    return m_range == other.m_range && m_increment == other.m_increment;
}

QString KyPageCountOrganization::dump() const
{
    return QStringLiteral("min: %1; max: %2; increment: %3").arg(minPages()).arg(maxPages()).arg(m_increment);
}

QDebug operator<<(QDebug debug, const KyPageCountOrganization &organization)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << organization.dump();
    return debug;
}
