#include "KyPage.h"

#include "KyScene.h"
#include "KyDesignStyleReferencePoint.h"
#include "KyUsedDesignStyle.h"

#include <QTimer>

namespace {
// Bursts of position changes while the user drags become one announcement.
constexpr int kyPagePositionThrottleMs = 300;
} // namespace

KyPage::KyPage(KyModel *model, const KyPageType &type)
    : m_model(model)
    , m_type(type)
{
    m_positionThrottle = new QTimer(this);
    m_positionThrottle->setSingleShot(true);
    m_positionThrottle->setInterval(kyPagePositionThrottleMs);
    connect(m_positionThrottle, &QTimer::timeout, this, [this]() { emit areasPositionsChanged(this); });
}

KyPage::KyPage(const KyPageType &type, const QSize &usableSize, QObject *parent)
    : KyPage(static_cast<KyModel *>(nullptr), type)
{
    setParent(parent);
    m_fixedUsableSize = usableSize;
}

KyPage::~KyPage() = default;

void KyPage::setPageType(const KyPageType &type)
{
    if (type == m_type || !type.matches(validPageTypes()))
        return;
    m_type = type;
    emit propertiesChanged(this);
    reArrange();
}

bool KyPage::isFrontCover(const KyPageType &) const
{
    return false;
}

bool KyPage::isBackCover(const KyPageType &) const
{
    return false;
}

bool KyPage::isSpine(const KyPageType &) const
{
    return false;
}

bool KyPage::isSpecialCover() const
{
    return false;
}

bool KyPage::isNullSpine() const
{
    return false;
}

KyPageSizeSpec KyPage::pageSizeSpec() const
{
    return KyPageSizeSpec(m_fixedUsableSize, KyMargins());
}

int KyPage::orderPageNumber() const
{
    return -1;
}

QList<QRectF> KyPage::safetyRects(bool) const
{
    return {};
}

bool KyPage::hasVisiblePageNumber() const
{
    return false;
}

unsigned int KyPage::logicalPageCount4PageSize() const
{
    return 0;
}

int KyPage::createSceneIndex(int) const
{
    return 0;
}

KyPageType KyPage::validPageTypes() const
{
    return KyPageTypeAll;
}

void KyPage::setScene(KyScene *scene)
{
    if (m_scene)
        disconnect(this, nullptr, m_scene, nullptr);
    m_scene = scene;
}

void KyPage::reArrange()
{
}

QSize KyPage::usableSize() const
{
    return pageSizeSpec().usableSize();
}

void KyPage::areaPositionChanged(KyAreaAbstract *)
{
    emitAreasPositionsChanged();
}

void KyPage::areaContentChanged(KyAreaAbstract *)
{
}

void KyPage::emitChanged()
{
}

void KyPage::emitRepaintNeededOnBundle()
{
}

void KyPage::prepareSurroundingRedraw()
{
}

void KyPage::emitAreasPositionsChanged()
{
    if (!m_positionThrottle->isActive())
        m_positionThrottle->start();
}

// Templates and design style on the page

KyUsedDesignStyle KyPage::usedDesignStyle() const
{
    return m_usedDesignStyle ? *m_usedDesignStyle : KyUsedDesignStyle();
}

KyDesignElementID KyPage::designStyleID() const
{
    return usedDesignStyle().designElementId();
}

bool KyPage::hasDesignStyle() const
{
    return designStyleID().isValid();
}

void KyPage::setUsedDesignStyle(const KyUsedDesignStyle &style)
{
    m_usedDesignStyle = std::make_unique<KyUsedDesignStyle>(style);
}
