#pragma once

#include "KyAreaAbility.h"
#include "KyAreaAbstractList.h"
#include "KyAreaType.h"
#include "KyMerrowinPosition.h"
#include "KyPage.h"
#include "KyRotatedRect.h"
#include "KyScene.h"
#include "KyTestArea.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Two normal pages of one size side by side in a spread without a document.
// The test owns the areas it puts on them, also those of kinds outside
// "every kind"; the pages give them back before the areas go.
class KyTwoPageSpreadTest : public ::testing::Test
{
protected:
    explicit KyTwoPageSpreadTest(const QSize &pageSize) : m_pageSize(pageSize) {}

    void SetUp() override
    {
        spread->addPages(KyPageList({new KyPage(KyPageType(KyPageTypeNormalPage), m_pageSize),
                                     new KyPage(KyPageType(KyPageTypeNormalPage), m_pageSize)}));
    }

    void TearDown() override
    {
        for (KyPage *page : spread->pages()) {
            for (KyAreaAbstract *area : page->areas(KyAreaType(KyAreaTypeEnum(0x7FFF & ~KyAreaTypeBackgroundArea))))
                page->removeArea(area);
        }
    }

    KyPage *left() const { return spread->pages().at(0); }
    KyPage *right() const { return spread->pages().at(1); }

    // A test-owned area on the page, not yet put on it.
    KyTestArea *make(KyPage *page, const QRectF &rect, const KyAreaType &type, int z = 1,
                     const KyAngle &rotation = KyAngle())
    {
        areas.push_back(std::make_unique<KyTestArea>(KyMerrowinPosition(page, KyRotatedRect(rect, rotation), z),
                                                     KyAreaAbility(KyAreaAbilityAll), type));
        return areas.back().get();
    }

    std::unique_ptr<KyScene> spread = std::make_unique<KyScene>(true);
    std::vector<std::unique_ptr<KyTestArea>> areas;

private:
    QSize m_pageSize;
};
