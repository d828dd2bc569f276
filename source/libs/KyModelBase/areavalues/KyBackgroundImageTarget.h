#pragma once

#include "KyImageBackgroundPosition.h"
#include "kymodelbase_export.h"

class KyPage;

// The place a background photo is to go: a page, not owned, and where on
// its spread.
class KYMODELBASE_EXPORT KyBackgroundImageTarget
{
public:
    explicit KyBackgroundImageTarget(KyPage *page = nullptr,
                                     const KyImageBackgroundPosition &position =
                                         KyImageBackgroundPosition(KyImageBackgroundPositionBundle));
    KyBackgroundImageTarget(const KyBackgroundImageTarget &) = default;
    KyBackgroundImageTarget &operator=(const KyBackgroundImageTarget &) = default;
    virtual ~KyBackgroundImageTarget();

    KyPage *page() const { return m_page; }
    void setPage(KyPage *page) { m_page = page; }
    KyImageBackgroundPosition position() const { return m_position; }
    void setPosition(KyImageBackgroundPosition position) { m_position = position; }

private:
    KyPage *m_page;
    KyImageBackgroundPosition m_position;
};
