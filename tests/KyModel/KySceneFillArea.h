#pragma once

#include "KyAreaAbstract.h"
#include "KyAreaAbility.h"
#include "KyMementoArea.h"
#include "KyMerrowinPosition.h"
#include "KyPage.h"
#include "KyRotatedRect.h"

// A photo area that is filled or not as the test says: the smallest thing
// that makes a page count as holding user data.
class KySceneFillArea : public KyAreaAbstract
{
public:
    KySceneFillArea(KyPage *page, bool filled)
        : KyAreaAbstract(KyMerrowinPosition(page, KyRotatedRect(QRectF(10, 10, 100, 100)), 1), KyAreaAbility())
        , m_filled(filled)
    {
    }

    // Puts a new area on the page, which then owns it.
    static KySceneFillArea *putOn(KyPage *page, bool filled)
    {
        auto *area = new KySceneFillArea(page, filled);
        page->appendArea(area, false);
        return area;
    }

    KyAreaType type() const override { return KyAreaType(KyAreaTypeImageArea); }
    bool isEmpty() const override { return !m_filled; }
    KyMementoArea *createMemento() const override { return new KyMementoArea(this); }
    QGraphicsObject *graphicsObject() const override { return nullptr; }

protected:
    void updateGraphicsItemAfterPositionChanged() override {}
    void updateGraphicsItemAfterContentChanged() override {}
    KyGraphicsItem *kyGraphicsItem() const override { return nullptr; }

private:
    bool m_filled;
};
