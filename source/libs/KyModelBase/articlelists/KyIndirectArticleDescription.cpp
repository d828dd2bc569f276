#include "KyIndirectArticleDescription.h"

#include "KyArticleList.h"

KyIndirectArticleDescription::KyIndirectArticleDescription() = default;

KyIndirectArticleDescription::KyIndirectArticleDescription(const KyArticle &article)
{
    m_restriction.addOrientations(article.orientation());
    m_restriction.addArticleClass(article.articleClass());
}

KyIndirectArticleDescription::KyIndirectArticleDescription(const KyOrientation &orientations,
                                                           const KyArticleClass &articleClasses)
{
    for (const KyOrientation &orientation : findOrientations(orientations))
        m_restriction.addOrientations(orientation);
    for (const KyArticleClass &articleClass : findArticleClasses(articleClasses))
        m_restriction.addArticleClass(articleClass);
}

KyIndirectArticleDescription::KyIndirectArticleDescription(const KyIndirectArticleDescription &other) = default;
KyIndirectArticleDescription::KyIndirectArticleDescription(KyIndirectArticleDescription &&other) noexcept = default;
KyIndirectArticleDescription &
KyIndirectArticleDescription::operator=(const KyIndirectArticleDescription &other) = default;
KyIndirectArticleDescription &
KyIndirectArticleDescription::operator=(KyIndirectArticleDescription &&other) noexcept = default;
KyIndirectArticleDescription::~KyIndirectArticleDescription() = default;

bool KyIndirectArticleDescription::operator==(const KyIndirectArticleDescription &other) const
{
    return m_restriction == other.m_restriction;
}

KyIndirectArticleDescription &KyIndirectArticleDescription::operator+=(const KyIndirectArticleDescription &other)
{
    m_restriction += other.m_restriction;
    return *this;
}

bool KyIndirectArticleDescription::addAllowedPageBinding(const KyPageBinding &binding)
{
    return m_restriction.addAllowedPageBinding(binding);
}

bool KyIndirectArticleDescription::addArticleClass(const KyArticleClass &articleClass)
{
    return m_restriction.addArticleClass(articleClass);
}

bool KyIndirectArticleDescription::addOrientations(const KyOrientation &orientations)
{
    return m_restriction.addOrientations(orientations);
}

bool KyIndirectArticleDescription::setAllowedCoverTypes(const KyCoverType &coverTypes)
{
    return m_restriction.setAllowedCoverTypes(coverTypes);
}

bool KyIndirectArticleDescription::setAllowedPageBinding(const KyEmptyMeansAllSet<KyPageBinding> &bindings)
{
    return m_restriction.setAllowedPageBinding(bindings);
}

bool KyIndirectArticleDescription::setMinimumSize(const KySpaceMagnitude &size, bool onlyIfLarger)
{
    return m_restriction.setMinimumSize(size, onlyIfLarger);
}

KyEmptyMeansAllSet<KyArticleClass> KyIndirectArticleDescription::articleClasses() const
{
    return m_restriction.articleClasses();
}

KyEmptyMeansAllSet<KyPageBinding> KyIndirectArticleDescription::pageBinding() const
{
    return m_restriction.pageBinding();
}

KySpaceMagnitude KyIndirectArticleDescription::minimumSize() const
{
    return m_restriction.minimumSize();
}

KyOrientation KyIndirectArticleDescription::effectiveOrientation() const
{
    return m_restriction.effectiveOrientation();
}

double KyIndirectArticleDescription::defaultWidthHeightRatio() const
{
    return m_restriction.defaultWidthHeightRatio();
}

QString KyIndirectArticleDescription::describe() const
{
    return m_restriction.describe();
}

uint KyIndirectArticleDescription::hashValue() const
{
    return m_restriction.hashValue();
}

bool KyIndirectArticleDescription::isEmpty() const
{
    return m_restriction.isEmpty();
}

bool KyIndirectArticleDescription::isValid() const
{
    return m_restriction.isValid();
}

bool KyIndirectArticleDescription::restrictsAnything() const
{
    return m_restriction.restrictsAnything();
}

bool KyIndirectArticleDescription::restrictsNothing() const
{
    return m_restriction.restrictsNothing();
}

bool KyIndirectArticleDescription::matches(const KyProductAbstract *product) const
{
    return m_restriction.matches(product);
}

void KyIndirectArticleDescription::toTemplates2Format(QDomElement &element) const
{
    m_restriction.toTemplates2Format(element);
}

KyEmptyMeansAllSet<KyArticle> KyIndirectArticleDescription::effectiveArticles() const
{
    const KyArticleList articles = KyArticleList::findArticles(m_restriction);
    return KyEmptyMeansAllSet<KyArticle>(QSet<KyArticle>(articles.cbegin(), articles.cend()));
}

QSet<KyArticleClass> KyIndirectArticleDescription::findArticleClasses(const KyArticleClass &articleClasses)
{
    QSet<KyArticleClass> bits;
    for (const KyArticleClassEnum bit : articleClasses.splitToBits())
        bits.insert(KyArticleClass(bit));
    return bits;
}

QSet<KyOrientation> KyIndirectArticleDescription::findOrientations(const KyOrientation &orientations)
{
    QSet<KyOrientation> bits;
    for (const KyOrientationEnum bit : orientations.splitToBits())
        bits.insert(KyOrientation(bit));
    return bits;
}
