#include "KyJig.h"

#include "KyBackgroundColorSuggestionsAccess.h"
#include "KyBasisSettings.h"
#include "KyGeneralSettings.h"
#include "KyJigStatusRepository.h"

#include <QStringList>

KyJig::KyJig(const KyJigType &type, const KyDesignElementID &id)
    : QObject(nullptr)
    , m_type(type)
    , m_id(id)
    , m_categorization(KyThematicCategorySet())
{
}

KyJig::KyJig(const KyJig &other)
    : QObject(nullptr)
    , m_type(other.m_type)
    , m_id(other.m_id)
    , m_categorization(other.m_categorization)
{
}

KyJig::~KyJig() = default;

bool KyJig::isUserLayout() const
{
    return false;
}

KyCategorization KyJig::categorization() const
{
    return m_categorization;
}

void KyJig::setCategorization(const KyCategorization &categorization)
{
    m_categorization = categorization;
}

void KyJig::setThematicCategories(const KyThematicCategorySet &categories, KyCategoryType type)
{
    m_categorization.insert(type, categories);
}

KyThematicCategorySet KyJig::thematicCategories(KyCategoryType type) const
{
    return effectiveCategorization().value(type);
}

KyCategorization KyJig::effectiveCategorization() const
{
    KyCategorization result = categorization();
    const KyJigKey key = createKey();
    const KyJigStatus status = KyJigStatusRepository::instance()->status(key);
    if (status.isRecycleBin()) {
        result.insert(CATEGORY_TYPE_SUBCATEGORY, KyThematicCategorySet::createRecycleBinCategory());
        return result;
    }
    if (!status.isActive())
        return KyCategorization(KyThematicCategorySet());
    if (status.isFavorite())
        result = result.plusFavourites();
    if (isUserLayout())
        result = result.plusUserLayouts();
    if (m_type.matches(KyJigTypeBackground)
        && KyBackgroundColorSuggestionsAccess::instance()->isSuggestedBackgroundColor(m_id))
        result = result.plusSuggestedByAI();
    if (KyJigStatusRepository::instance()->isNewInstalled(key))
        result = result.plusNewInstalled();
    return result;
}

bool KyJig::matchSearchKeyword(const QString &keyword) const
{
    const KyJigStatus usable(KyJigStatusEnum(KyJigStatusNone | KyJigStatusFavourite | KyJigStatusRecycleBin));
    return jigStatus().matches(usable) && m_id.toString().contains(keyword, Qt::CaseInsensitive);
}

bool KyJig::isJigType(const KyJigType &type) const
{
    return m_type.matches(type);
}

void KyJig::setDesignElementID(const KyDesignElementID &id)
{
    m_id = id;
}

bool KyJig::hasValidDesignElementID() const
{
    return m_id.isValid();
}

KyJigStatus KyJig::jigStatus() const
{
    return KyJigStatusRepository::instance()->status(createKey());
}

bool KyJig::isActive() const
{
    return jigStatus().isActive();
}

bool KyJig::isFavorite() const
{
    return jigStatus().isFavorite();
}

bool KyJig::isUnusableInEditor() const
{
    return jigStatus().matches(KyJigStatusEnum(KyJigStatusRecycleBin | KyJigStatusDeleted | KyJigStatusToBeDeleted
                                               | KyJigStatusHidden));
}

QString KyJig::toolTip() const
{
    QStringList lines{basicDragAndDropHint()};
    if (KyGeneralSettings::instance()->useExtendedTooltips())
        lines << tr("(Objektnummer: %1)").arg(m_id.toString(), 0, QLatin1Char(' '));
    if (KyBasisSettings::instance()->runsInMasterMode())
        lines << masterModeToolTip();
    return lines.join(QLatin1Char('\n'));
}
