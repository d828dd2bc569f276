#include "KyProductTypeConfigRegistryAbstract.h"

#include "KyProductCheckerRegistry.h"
#include "KyProductTypeDescriptionReader.h"

#include <QPair>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

namespace {

bool codeLess(const KyProductType &a, const KyProductType &b)
{
    return a.toString() < b.toString();
}

} // namespace

KyProductTypeConfigRegistryAbstract::KyProductTypeConfigRegistryAbstract()
    : m_state(std::make_shared<const State>())
    , m_voidDescription(std::make_shared<const KyProductTypeDescription>())
{
}

KyProductTypeConfigRegistryAbstract::KyProductTypeConfigRegistryAbstract(
    const KyProductTypeConfigRegistryAbstract &other)
    : KyProductChecker(other)
    , m_state(other.state())
    , m_voidDescription(other.m_voidDescription)
{
}

KyProductTypeConfigRegistryAbstract &
KyProductTypeConfigRegistryAbstract::operator=(const KyProductTypeConfigRegistryAbstract &other)
{
    if (this == &other)
        return *this;
    std::shared_ptr<const State> otherState = other.state();
    QWriteLocker lock(&m_lock);
    m_state = std::move(otherState);
    m_voidDescription = other.m_voidDescription;
    return *this;
}

KyProductTypeConfigRegistryAbstract::~KyProductTypeConfigRegistryAbstract() = default;

std::shared_ptr<const KyProductTypeConfigRegistryAbstract::State> KyProductTypeConfigRegistryAbstract::state() const
{
    QReadLocker lock(&m_lock);
    return m_state;
}

void KyProductTypeConfigRegistryAbstract::load()
{
    QList<QHash<KyProductType, DescriptionPointer>> folders;
    for (const QDir &dir : supervisedDirs())
        folders.append(KyProductTypeDescriptionReader(dir).readDir());

    QWriteLocker lock(&m_lock);
    auto next = std::make_shared<State>(*m_state);
    bool added = false;
    for (const auto &folder : qAsConst(folders)) {
        for (auto it = folder.constBegin(); it != folder.constEnd(); ++it) {
            if (next->descriptions.contains(it.key()))
                continue;
            next->descriptions.insert(it.key(), it.value());
            next->order.append(it.key());
            added = true;
        }
    }
    if (!added)
        return;
    std::sort(next->order.begin(), next->order.end(), codeLess);
    m_state = std::move(next);
}

const KyProductTypeDescription *KyProductTypeConfigRegistryAbstract::description(const KyProductType &productType) const
{
    const std::shared_ptr<const State> current = state();
    const DescriptionPointer found = current->descriptions.value(productType);
    // The pointer outlives the local copies: the registry's state keeps
    // every description it ever held.
    return found ? found.get() : m_voidDescription.get();
}

const KyProductTypeDescription *KyProductTypeConfigRegistryAbstract::voidDescription() const
{
    return m_voidDescription.get();
}

bool KyProductTypeConfigRegistryAbstract::isValid(const KyProductType &productType) const
{
    return description(productType)->isValid();
}

bool KyProductTypeConfigRegistryAbstract::exists(const KyProductType &productType) const
{
    return description(productType)->isValid();
}

KyProductCheckerType KyProductTypeConfigRegistryAbstract::type() const
{
    return ProductTypeChecker;
}

bool KyProductTypeConfigRegistryAbstract::isValidBoxStyle(const KyProductType &, const KyArticleVariants &) const
{
    return true;
}

KyProductTypeList KyProductTypeConfigRegistryAbstract::allProducts() const
{
    const std::shared_ptr<const State> current = state();
    KyProductTypeList products;
    products.reserve(current->order.size());
    for (const KyProductType &productType : current->order)
        products.append(productType);
    return products;
}

KyProductTypeList KyProductTypeConfigRegistryAbstract::allAvailableProducts() const
{
    // The kinds 1, 2 and 4; no checker has the kind 1.
    const KyProductCheckerTypes usualCheckers(QFlag(7));
    // Asked without the lock: this registry is one of the checkers asked.
    KyProductTypeList available;
    const KyProductCheckerRegistry *checkers = KyProductCheckerRegistry::instance();
    for (const KyProductType &productType : allProducts()) {
        if (checkers->isValid(productType, usualCheckers))
            available.append(productType);
    }
    return available;
}

KyEmptyMeansAllSet<KyProductType>
KyProductTypeConfigRegistryAbstract::findProducts(const KyEmptyMeansAllSet<KyArticleClass> &articleClasses,
                                                  const KyEmptyMeansAllSet<KyCoverType> &coverTypes) const
{
    KyEmptyMeansAllSet<KyProductType> found;
    if (articleClasses.isEmpty() && coverTypes.isEmpty())
        return found;
    const std::shared_ptr<const State> current = state();
    for (auto it = current->descriptions.constBegin(); it != current->descriptions.constEnd(); ++it) {
        const KyProductTypeDescription &description = *it.value();
        if (articleClasses.allows(description.articleClass()) && coverTypes.allows(description.coverType()))
            found.insert(it.key());
    }
    return found;
}

KyProductType KyProductTypeConfigRegistryAbstract::firstValidProduct(const KyProductTypeList &candidates) const
{
    for (const KyProductType &productType : candidates) {
        if (isValid(productType))
            return productType;
    }
    return KyProductType(QString());
}

KyArticleClass KyProductTypeConfigRegistryAbstract::articleClass(const KyProductType &productType) const
{
    return description(productType)->articleClass();
}

bool KyProductTypeConfigRegistryAbstract::hasArticleClass(const KyProductType &productType,
                                                          const KyArticleClass &articleClass) const
{
    return description(productType)->articleClass().matches(articleClass);
}

KyProductClassificationManager
KyProductTypeConfigRegistryAbstract::createProductClassifationManager(const KyArticleClass &articleClass) const
{
    const std::shared_ptr<const State> current = state();
    QList<KyProductClassification> classifications;
    for (const KyProductType &productType : current->order) {
        const KyProductTypeDescription &description = *current->descriptions.value(productType);
        if (description.articleClass().matches(articleClass))
            classifications.append(description.classification());
    }
    return KyProductClassificationManager(classifications);
}

KyProductTypeList KyProductTypeConfigRegistryAbstract::findAllIn(const KyProductClassificationGroup &group) const
{
    const std::shared_ptr<const State> current = state();
    KyProductTypeList products;
    for (const KyProductType &productType : current->order) {
        if (current->descriptions.value(productType)->classification().group() == group)
            products.append(productType);
    }
    return products;
}

QStringList KyProductTypeConfigRegistryAbstract::sortPageFileNameListInInternOrder(
    const KyProductType &productType, const QStringList &pageFileNames) const
{
    if (pageFileNames.isEmpty() || !productType.isValid())
        return pageFileNames;
    const int count = pageFileNames.size();
    const KyProductionNumberingList numbers = productionNumberingList(productType, count);
    // The numbering stops at the page limit; pages past it continue the
    // last number by one each, as the numbering itself would.
    auto numberAt = [&numbers](int position) {
        if (position < numbers.size())
            return qint64(numbers.at(position));
        return qint64(numbers.last()) + (position - numbers.size() + 1);
    };
    QVector<QPair<qint64, int>> order;
    order.reserve(count);
    for (int position = 0; position < count; ++position)
        order.append(qMakePair(numberAt(position), position));
    std::sort(order.begin(), order.end());

    QStringList sorted;
    sorted.reserve(count);
    for (const auto &entry : qAsConst(order))
        sorted.append(pageFileNames.at(entry.second));
    return sorted;
}

bool KyProductTypeConfigRegistryAbstract::thereIsOnlyOneAllowedBackgroundCategory(const KyProductType &productType,
                                                                                  const KyPageType &pageType) const
{
    return allowedJigCategories(productType, pageType, KyJigType(KyJigTypeBackground)).size() == 1;
}

KyThematicCategorySet KyProductTypeConfigRegistryAbstract::allowedJigCategories(const KyProductType &productType,
                                                                                const KyPageType &pageType,
                                                                                const KyJigType &jigType) const
{
    return description(productType)->allowedJigCategories(pageType, jigType);
}

bool KyProductTypeConfigRegistryAbstract::fullBackgroundOnEachPage(const KyProductType &productType) const
{
    return description(productType)->putFullBackgroundOnEachPage();
}

bool KyProductTypeConfigRegistryAbstract::horizontalPages(const KyProductType &productType) const
{
    return description(productType)->horizontalPages();
}

bool KyProductTypeConfigRegistryAbstract::limitJigCategories(const KyProductType &productType,
                                                             const KyPageType &pageType,
                                                             const KyJigType &jigType) const
{
    return description(productType)->limitJigCategories(pageType, jigType);
}

KyPageTypeList KyProductTypeConfigRegistryAbstract::pageTypes(const KyProductType &productType, quint32 count) const
{
    return description(productType)->pageTypes(count);
}

KyProductionNumberingList KyProductTypeConfigRegistryAbstract::productionNumberingList(const KyProductType &productType,
                                                                                       int count) const
{
    return description(productType)->productionNumberingList(count);
}

KyConfiguredArticleVariantList KyProductTypeConfigRegistryAbstract::variants(const KyProductType &productType) const
{
    return description(productType)->variants();
}
