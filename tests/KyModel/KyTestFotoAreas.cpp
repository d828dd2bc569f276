#include "KyTestFotoAreas.h"

KyTestFotoArea::KyTestFotoArea(const KyMerrowinPosition &position, const KyFoto &shownFoto, const KyAreaType &type)
    : KyAreaFotoAbstract(position, KyAreaAbility(KyAreaAbilityAll))
    , shown(shownFoto)
    , m_type(type)
{
    m_item = new KyTestAreaItem(this);
}

KyTestFotoArea::~KyTestFotoArea()
{
    delete m_item;
}

void KyTestFotoArea::updateGraphicsItemAfterPositionChanged()
{
    m_item->areaPositionChanged();
}

void KyTestFotoArea::updateGraphicsItemAfterContentChanged()
{
    m_item->areaContentChanged();
}

KyTestQRCodeArea::KyTestQRCodeArea(const KyMerrowinPosition &position, const KyFoto &video)
    : KyAreaQRCode(position, KyAreaAbility(KyAreaAbilityAll))
    , m_video(video)
{
    m_item = new KyTestAreaItem(this);
}

KyTestQRCodeArea::~KyTestQRCodeArea()
{
    delete m_item;
}

void KyTestQRCodeArea::updateGraphicsItemAfterPositionChanged()
{
    m_item->areaPositionChanged();
}

void KyTestQRCodeArea::updateGraphicsItemAfterContentChanged()
{
    m_item->areaContentChanged();
}
