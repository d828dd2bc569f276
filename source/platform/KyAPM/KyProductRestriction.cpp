#include "KyProductRestriction.h"

#include "KyAPMArticleDefinition.h"
#include "KyProductAbstract.h"

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

#include <algorithm>

class KyProductRestrictionImpl : public QSharedData
{
public:
    KyEmptyMeansAllSet<KyArticleClass> articleClasses;
    KyEmptyMeansAllSet<KyOrientation> orientations;
    KyEmptyMeansAllSet<KyCoverType> coverTypes;
    KyEmptyMeansAllSet<KyPageBinding> pageBindings;
    KySpaceMagnitude minimumSize;
};

namespace {

// Sets have no order; files and descriptions must not change from run to run.
template <typename T>
QList<T> sorted(const QSet<T> &set)
{
    QList<T> list = set.values();
    std::sort(list.begin(), list.end(), [](const T &a, const T &b) { return qint64(a.value()) < qint64(b.value()); });
    return list;
}

template <typename T>
bool sharesBitWithOne(const QSet<T> &set, const T &value)
{
    if (set.isEmpty())
        return true;
    return std::any_of(set.cbegin(), set.cend(), [&](const T &entry) { return value.matches(entry); });
}

template <typename T>
bool insertBits(QSet<T> *set, const T &value)
{
    bool changed = false;
    for (const auto bit : value.splitToBits()) {
        if (!set->contains(T(bit))) {
            set->insert(T(bit));
            changed = true;
        }
    }
    return changed;
}

void appendText(QDomElement &parent, const QString &tag, const QString &text)
{
    QDomElement child = parent.ownerDocument().createElement(tag);
    child.appendChild(parent.ownerDocument().createTextNode(text));
    parent.appendChild(child);
}

KyOrientation orientationOf(const QSize &size)
{
    if (size.isEmpty())
        return KyOrientation();
    if (size.width() > size.height())
        return KyOrientationLandscape;
    if (size.width() < size.height())
        return KyOrientationPortrait;
    return KyOrientationSquare;
}

} // namespace

KyProductRestriction::KyProductRestriction()
    : d(new KyProductRestrictionImpl)
{
}

KyProductRestriction::KyProductRestriction(const KyProductRestriction &other) = default;
KyProductRestriction::KyProductRestriction(KyProductRestriction &&other) noexcept = default;
KyProductRestriction &KyProductRestriction::operator=(const KyProductRestriction &other) = default;
KyProductRestriction &KyProductRestriction::operator=(KyProductRestriction &&other) noexcept = default;
KyProductRestriction::~KyProductRestriction() = default;

KyProductRestriction KyProductRestriction::fromTemplates2Format(const QDomElement &element)
{
    KyProductRestriction restriction;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString text = child.text().trimmed();
        if (text.isEmpty())
            continue;
        const QString tag = child.tagName().toLower();
        if (tag == QLatin1String("type"))
            restriction.addArticleClass(KyArticleClass(text));
        else if (tag == QLatin1String("orientation"))
            restriction.addOrientations(KyOrientation(text));
        else if (tag == QLatin1String("binding"))
            restriction.setAllowedCoverTypes(KyCoverType(text));
        else if (tag == QLatin1String("minimum_size"))
            restriction.setMinimumSize(KySpaceMagnitude(text), true);
        else if (tag == QLatin1String("pagebinding"))
            restriction.addAllowedPageBinding(KyPageBinding(text));
    }
    return restriction;
}

void KyProductRestriction::toTemplates2Format(QDomElement &element) const
{
    for (const KyArticleClass &articleClass : sorted<KyArticleClass>(d->articleClasses))
        appendText(element, QStringLiteral("type"), articleClass.encode());
    for (const KyOrientation &orientation : sorted<KyOrientation>(d->orientations))
        appendText(element, QStringLiteral("orientation"), orientation.encode());
    if (!d->coverTypes.isEmpty()) {
        // One element: the reader replaces the cover types with each "binding".
        KyCoverType all;
        for (const KyCoverType &coverType : d->coverTypes)
            all |= coverType;
        appendText(element, QStringLiteral("binding"), all.encodeCSV());
    }
    if (!d->minimumSize.isNull())
        appendText(element, QStringLiteral("minimum_size"), d->minimumSize.encode());
    for (const KyPageBinding &binding : sorted<KyPageBinding>(d->pageBindings))
        appendText(element, QStringLiteral("pageBinding"), binding.encode());
}

KyEmptyMeansAllSet<KyArticleClass> KyProductRestriction::articleClasses() const { return d->articleClasses; }
KyEmptyMeansAllSet<KyOrientation> KyProductRestriction::orientations() const { return d->orientations; }
KyEmptyMeansAllSet<KyCoverType> KyProductRestriction::allowedCoverTypes() const { return d->coverTypes; }
KyEmptyMeansAllSet<KyPageBinding> KyProductRestriction::pageBinding() const { return d->pageBindings; }
KySpaceMagnitude KyProductRestriction::minimumSize() const { return d->minimumSize; }

bool KyProductRestriction::addArticleClass(const KyArticleClass &articleClass)
{
    if (articleClass.isNull() || d->articleClasses.contains(articleClass))
        return false;
    d->articleClasses.insert(articleClass);
    return true;
}

bool KyProductRestriction::addOrientations(const KyOrientation &orientations)
{
    if (orientations.isNull())
        return false;
    return insertBits<KyOrientation>(&d->orientations, orientations);
}

bool KyProductRestriction::setAllowedCoverTypes(const KyCoverType &coverTypes)
{
    KyEmptyMeansAllSet<KyCoverType> bits;
    insertBits<KyCoverType>(&bits, coverTypes);
    if (bits == d->coverTypes)
        return false;
    d->coverTypes = bits;
    return true;
}

bool KyProductRestriction::addAllowedPageBinding(const KyPageBinding &binding)
{
    if (binding.isNull())
        return false;
    return insertBits<KyPageBinding>(&d->pageBindings, binding);
}

bool KyProductRestriction::setAllowedPageBinding(const KyEmptyMeansAllSet<KyPageBinding> &bindings)
{
    KyEmptyMeansAllSet<KyPageBinding> bits;
    for (const KyPageBinding &binding : bindings)
        insertBits<KyPageBinding>(&bits, binding);
    if (bits == d->pageBindings)
        return false;
    d->pageBindings = bits;
    return true;
}

bool KyProductRestriction::setMinimumSize(const KySpaceMagnitude &size, bool onlyIfLarger)
{
    if (size == d->minimumSize)
        return false;
    if (onlyIfLarger && !d->minimumSize.isNull() && qint64(size.value()) < qint64(d->minimumSize.value()))
        return false;
    d->minimumSize = size;
    return true;
}

bool KyProductRestriction::matches(const KyArticleClass &articleClass, const KyOrientation &orientation,
                                   const KyCoverType &coverType, const KyPageBinding &binding,
                                   const KySpaceMagnitude &size) const
{
    if (!d->minimumSize.isNull() && (size.isNull() || qint64(size.value()) < qint64(d->minimumSize.value())))
        return false;
    return sharesBitWithOne<KyArticleClass>(d->articleClasses, articleClass)
        && sharesBitWithOne<KyOrientation>(d->orientations, orientation)
        && sharesBitWithOne<KyCoverType>(d->coverTypes, coverType)
        && sharesBitWithOne<KyPageBinding>(d->pageBindings, binding);
}

bool KyProductRestriction::matches(const KyProductAbstract *product) const
{
    if (!product)
        return false;
    const KyAPMArticleDefinition definition = product->articleDefinition();
    return matches(product->articleClass(), orientationOf(definition.printSizeInMM()), definition.coverType(),
                   definition.pageBinding(), definition.spaceMagnitude());
}

bool KyProductRestriction::restrictsAnything() const
{
    return !d->articleClasses.isEmpty() || !d->orientations.isEmpty() || !d->coverTypes.isEmpty()
        || !d->pageBindings.isEmpty() || !d->minimumSize.isNull();
}

bool KyProductRestriction::isValid() const
{
    const auto hasNull = [](const auto &set) {
        return std::any_of(set.cbegin(), set.cend(), [](const auto &value) { return value.isNull(); });
    };
    return !hasNull(d->articleClasses) && !hasNull(d->orientations) && !hasNull(d->coverTypes)
        && !hasNull(d->pageBindings);
}

KyOrientation KyProductRestriction::effectiveOrientation() const
{
    if (d->orientations.isEmpty())
        return KyOrientationAll;
    KyOrientation all;
    for (const KyOrientation &orientation : d->orientations)
        all |= orientation;
    return all;
}

double KyProductRestriction::defaultWidthHeightRatio() const
{
    switch (effectiveOrientation().value()) {
    case KyOrientationPortrait:
        return 3.0 / 4.0;
    case KyOrientationLandscape:
        return 4.0 / 3.0;
    case KyOrientationPortraitSlim:
        return 1.0 / 2.0;
    case KyOrientationLandscapeSlim:
        return 2.0;
    default:
        return 1.0;
    }
}

QString KyProductRestriction::describe() const
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("restriction"));
    toTemplates2Format(element);
    QStringList parts;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        parts.append(child.tagName() + QStringLiteral(": ") + child.text());
    return parts.join(QStringLiteral("; "));
}

uint KyProductRestriction::hashValue() const
{
    // qHash of a QSet does not depend on the order of its entries.
    return qHash(static_cast<const QSet<KyArticleClass> &>(d->articleClasses))
        ^ (qHash(static_cast<const QSet<KyOrientation> &>(d->orientations)) << 1)
        ^ (qHash(static_cast<const QSet<KyCoverType> &>(d->coverTypes)) << 2)
        ^ (qHash(static_cast<const QSet<KyPageBinding> &>(d->pageBindings)) << 3)
        ^ (uint(d->minimumSize.value()) << 4);
}

KyProductRestriction &KyProductRestriction::operator+=(const KyProductRestriction &other)
{
    d->articleClasses.unite(other.d->articleClasses);
    d->orientations.unite(other.d->orientations);
    d->coverTypes.unite(other.d->coverTypes);
    d->pageBindings.unite(other.d->pageBindings);
    setMinimumSize(other.d->minimumSize, true);
    return *this;
}

bool KyProductRestriction::operator==(const KyProductRestriction &other) const
{
    return d == other.d
        || (d->articleClasses == other.d->articleClasses && d->orientations == other.d->orientations
            && d->coverTypes == other.d->coverTypes && d->pageBindings == other.d->pageBindings
            && d->minimumSize == other.d->minimumSize);
}
