#pragma once

#include "KyCanvasEffect.h"
#include "KyMemento.h"
#include "KyMementoList.h"
#include "KyPageType.h"
#include "kymodel_export.h"

#include <QPointer>

#include <memory>

class KyMementoArea;
class KyPage;
class KyUsedDesignStyle;

// The state of one page: its kind, its background, the snapshots of its
// areas, its design style and its canvas effect. It owns the background and
// area snapshots it is given.
class KYMODEL_EXPORT KyMementoPage : public KyMemento
{
public:
    // The style is copied; null means the page had none.
    KyMementoPage(KyPage *page, const KyPageType &pageType, KyMementoArea *background,
                  const KyUsedDesignStyle *usedDesignStyle, const KyMementoList &areas, KyCanvasEffectEnum canvasEffect);
    ~KyMementoPage() override;

    KyMementoPage &operator=(const KyMementoPage &) = delete;

    // Null once the page is gone, so that a late undo step cannot reach a
    // deleted page.
    KyPage *page() const { return m_page; }
    KyPageType pageType() const { return m_pageType; }
    // Owned by this snapshot; may be null.
    KyMementoArea *background() const { return m_background.get(); }
    // The snapshots stay owned by this one.
    KyMementoList content() const { return m_content; }
    // Null when the page had no style.
    const KyUsedDesignStyle *usedDesignStyleTemplate() const { return m_usedDesignStyle.get(); }
    KyCanvasEffectEnum canvasEffect() const { return m_canvasEffect; }

    bool isPage() const override;
    KyMemento *clone() const override;
    bool isEqual(const KyMemento *other) const override;

private:
    KyMementoPage(const KyMementoPage &other);

    QPointer<KyPage> m_page;
    KyPageType m_pageType;
    std::unique_ptr<KyMementoArea> m_background;
    std::unique_ptr<KyUsedDesignStyle> m_usedDesignStyle;
    KyMementoList m_content;
    KyCanvasEffectEnum m_canvasEffect;
};
