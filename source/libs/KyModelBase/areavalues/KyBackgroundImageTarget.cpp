#include "KyBackgroundImageTarget.h"

KyBackgroundImageTarget::KyBackgroundImageTarget(KyPage *page, const KyImageBackgroundPosition &position)
    : m_page(page)
    , m_position(position)
{
}

KyBackgroundImageTarget::~KyBackgroundImageTarget() = default;
