#include "KyPageConstraint.h"

#include "KyXMLBuilder.h"

#include <QSharedData>
#include <QStringList>

#include <algorithm>

namespace {

// Room for every bit of both enumerations and more; sets of this size never
// rehash while a constraint is filled.
constexpr int reservedMembers = 100;

template <typename Wrapper>
void insertBits(QSet<Wrapper> &set, const Wrapper &value)
{
    for (const auto bit : value.splitToBitsSorted())
        set.insert(Wrapper(bit));
}

template <typename Wrapper>
QList<Wrapper> sortedMembers(const QSet<Wrapper> &set)
{
    QList<Wrapper> members = set.values();
    std::sort(members.begin(), members.end(),
              [](const Wrapper &a, const Wrapper &b) { return a.value() < b.value(); });
    return members;
}

template <typename Wrapper>
QString joinedKeywords(const QSet<Wrapper> &set)
{
    QStringList keywords;
    for (const Wrapper &member : sortedMembers(set))
        keywords << member.encodeCSV();
    return keywords.join(QLatin1String(", "));
}

template <typename Wrapper>
bool setsMatch(const QSet<Wrapper> &mine, const QSet<Wrapper> &theirs)
{
    if (mine.isEmpty() || theirs.isEmpty())
        return true;
    return std::any_of(mine.cbegin(), mine.cend(), [&theirs](const Wrapper &member) { return theirs.contains(member); });
}

} // namespace

class KyPageConstraintImpl : public QSharedData
{
public:
    KyPageConstraintImpl() { reserve(); }
    KyPageConstraintImpl(const KyPageType &pageType, const KyPageAlignment &alignment)
    {
        reserve();
        insertBits(m_pageTypes, pageType);
        insertBits(m_alignments, alignment);
    }
    KyPageConstraintImpl(const KyPageConstraintImpl &other)
        : QSharedData(other)
        , m_pageTypes(other.m_pageTypes)
        , m_alignments(other.m_alignments)
    {
        // A copy is made only to be changed right after.
        reserve();
    }
    KyPageConstraintImpl &operator=(const KyPageConstraintImpl &) = delete;
    virtual ~KyPageConstraintImpl() = default;

    void setPageTypes(const KyPageType &pageType)
    {
        m_pageTypes.clear();
        insertBits(m_pageTypes, pageType);
    }
    void setIntendedAlignment(const KyPageAlignment &alignment)
    {
        m_alignments.clear();
        insertBits(m_alignments, alignment);
    }
    void addPageType(const KyPageType &pageType) { insertBits(m_pageTypes, pageType); }
    void addIntendedAlignment(const KyPageAlignment &alignment) { insertBits(m_alignments, alignment); }

    QSet<KyPageType> pageTypes() const { return m_pageTypes; }
    QSet<KyPageAlignment> intendedAlignments() const { return m_alignments; }

    bool isPageType(const KyPageType &pageType) const
    {
        if (!pageType.isValid())
            return false;
        const QList<KyPageTypeEnum> bits = pageType.splitToBitsSorted();
        if (m_pageTypes.isEmpty() || bits.isEmpty())
            return true;
        return hasOneOf(bits);
    }

    bool sharesPageType(const KyPageType &pageType) const
    {
        return pageType.isValid() && hasOneOf(pageType.splitToBitsSorted());
    }

    bool matches(const KyPageConstraintImpl &other) const
    {
        return matchesPageType(other) && matchesAlignment(other);
    }

    bool operator==(const KyPageConstraintImpl &other) const
    {
        return m_pageTypes == other.m_pageTypes && m_alignments == other.m_alignments;
    }

    QString describe() const
    {
        return QStringLiteral("SeitenTypen: {%1} Alignment {%2}")
            .arg(joinedKeywords(m_pageTypes), joinedKeywords(m_alignments));
    }

    QString describeDifference(const KyPageConstraintImpl &other) const
    {
        if (matches(other))
            return QStringLiteral("Page Constraints Okay");
        return QStringLiteral("Page Constraints differ: PageType: %1, Alignment %2")
            .arg(int(matchesPageType(other)))
            .arg(int(matchesAlignment(other)));
    }

    void toXml(QDomElement &element) const
    {
        for (const KyPageType &pageType : sortedMembers(m_pageTypes))
            KyXMLBuilder::buildDomElement(element, QStringLiteral("pagetype"), pageType.encode());
        for (const KyPageAlignment &alignment : sortedMembers(m_alignments))
            KyXMLBuilder::buildDomElement(element, QStringLiteral("intendedAlignment"), alignment.encode());
    }

protected:
    bool matchesPageType(const KyPageConstraintImpl &other) const { return setsMatch(other.m_pageTypes, m_pageTypes); }
    bool matchesAlignment(const KyPageConstraintImpl &other) const { return setsMatch(m_alignments, other.m_alignments); }

private:
    void reserve()
    {
        m_pageTypes.reserve(reservedMembers);
        m_alignments.reserve(reservedMembers);
    }

    bool hasOneOf(const QList<KyPageTypeEnum> &bits) const
    {
        return std::any_of(bits.cbegin(), bits.cend(),
                           [this](KyPageTypeEnum bit) { return m_pageTypes.contains(KyPageType(bit)); });
    }

    QSet<KyPageType> m_pageTypes;
    QSet<KyPageAlignment> m_alignments;
};

KyPageConstraint::KyPageConstraint() = default;

KyPageConstraint::KyPageConstraint(const KyPageType &pageType)
    : d(new KyPageConstraintImpl(pageType, KyPageAlignment()))
{
}

KyPageConstraint::KyPageConstraint(const KyPageType &pageType, const KyPageAlignment &alignment)
    : d(new KyPageConstraintImpl(pageType, alignment))
{
}

KyPageConstraint::KyPageConstraint(const KyPageContext &context)
    : d(new KyPageConstraintImpl(context.pageType(), context.alignment()))
{
}

KyPageConstraint::KyPageConstraint(const KyPageConstraint &other) = default;

KyPageConstraint::KyPageConstraint(KyPageConstraint &&other) noexcept = default;

KyPageConstraint &KyPageConstraint::operator=(const KyPageConstraint &other) = default;

KyPageConstraint &KyPageConstraint::operator=(KyPageConstraint &&other) noexcept = default;

KyPageConstraint::~KyPageConstraint() = default;

void KyPageConstraint::setPageTypes(const KyPageType &pageType)
{
    d->setPageTypes(pageType);
}

void KyPageConstraint::setIntendedAlignment(const KyPageAlignment &alignment)
{
    d->setIntendedAlignment(alignment);
}

void KyPageConstraint::addPageType(const KyPageType &pageType)
{
    d->addPageType(pageType);
}

void KyPageConstraint::addIntendedAlignment(const KyPageAlignment &alignment)
{
    d->addIntendedAlignment(alignment);
}

QSet<KyPageType> KyPageConstraint::pageTypes() const
{
    return d->pageTypes();
}

QSet<KyPageAlignment> KyPageConstraint::intendedAlignments() const
{
    return d->intendedAlignments();
}

bool KyPageConstraint::isPageType(const KyPageType &pageType) const
{
    return d->isPageType(pageType);
}

bool KyPageConstraint::sharesPageType(const KyPageType &pageType) const
{
    return d->sharesPageType(pageType);
}

bool KyPageConstraint::matches(const KyPageConstraint &other) const
{
    return d->matches(*other.d);
}

bool KyPageConstraint::operator==(const KyPageConstraint &other) const
{
    return d == other.d || *d == *other.d;
}

QString KyPageConstraint::describe() const
{
    return d->describe();
}

QString KyPageConstraint::describeDifference(const KyPageConstraint &other) const
{
    return d->describeDifference(*other.d);
}

void KyPageConstraint::toXml(QDomElement &element) const
{
    d->toXml(element);
}
