#include "KyPageFactory.h"

#include "KyModel.h"
#include "KyPageNormalCover.h"
#include "KyPageRegular.h"
#include "KyPageSlipcaseCover.h"
#include "KyPageType.h"

namespace {

// Spine, full cover, the calendar covers, linen and leather.
constexpr qint32 pageFactoryNormalCovers =
    KyPageTypeBookCover | KyPageTypeCalendarCoverFront | KyPageTypeCalendarCoverBack;

} // namespace

KyPageFactory::KyPageFactory(KyModel *model)
    : m_model(model)
    , m_article(model ? model->article() : KyArticle())
{
}

KyPageFactory::KyPageFactory(KyModel *model, const KyArticle &article)
    : m_model(model)
    , m_article(article)
{
}

KyPageFactory::~KyPageFactory() = default;

KyPage *KyPageFactory::createBlankPage(const KyPageType &type) const
{
    // The first kind the type shares a bit with decides.
    if (type.value() & KyPageTypeSlipcasePages)
        return new KyPageSlipcaseCover(m_model, type);
    if (type.value() & pageFactoryNormalCovers)
        return new KyPageNormalCover(m_model, type);
    return new KyPageRegular(m_model, type);
}
