#include "KyMementoArea.h"
#include "KyMementoPage.h"
#include "KyMementoPageListModel.h"
#include "KyPage.h"
#include "KySceneList.h"
#include "KyUsedDesignStyle.h"

#include <QPointer>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Counts how many of its kind are alive, so that ownership shows.
class CountedMemento : public KyMemento
{
public:
    explicit CountedMemento(int value)
        : m_value(value)
    {
        ++alive;
    }
    CountedMemento(const CountedMemento &other)
        : KyMemento(other)
        , m_value(other.m_value)
    {
        ++alive;
    }
    ~CountedMemento() override { --alive; }

    KyMemento *clone() const override { return new CountedMemento(*this); }
    bool isEqual(const KyMemento *other) const override
    {
        const auto *counted = dynamic_cast<const CountedMemento *>(other);
        return counted && counted->m_value == m_value;
    }

    static int alive;

private:
    int m_value;
};

int CountedMemento::alive = 0;

} // namespace

TEST(KyMementoPageListModelTest, OwnsItsSnapshotsAndClonesThemDeeply)
{
    KySceneList list(true, true);
    KySceneList other(true, true);
    {
        KyMementoPageListModel memento(&list, KyMementoList({new CountedMemento(1), new CountedMemento(2)}));
        EXPECT_EQ(CountedMemento::alive, 2);
        EXPECT_EQ(memento.sceneList(), &list);
        EXPECT_FALSE(memento.isPage());

        std::unique_ptr<KyMemento> copy(memento.clone());
        EXPECT_EQ(CountedMemento::alive, 4);
        EXPECT_TRUE(memento.isEqual(copy.get()));
        const auto *typed = static_cast<const KyMementoPageListModel *>(copy.get());
        EXPECT_NE(typed->content().first(), memento.content().first());

        KyMementoPageListModel changed(&list, KyMementoList({new CountedMemento(1), new CountedMemento(3)}));
        KyMementoPageListModel shorter(&list, KyMementoList({new CountedMemento(1)}));
        KyMementoPageListModel elsewhere(&other, KyMementoList({new CountedMemento(1), new CountedMemento(2)}));
        EXPECT_FALSE(memento.isEqual(&changed));
        EXPECT_FALSE(memento.isEqual(&shorter));
        EXPECT_FALSE(memento.isEqual(&elsewhere));
        EXPECT_FALSE(memento.isEqual(nullptr));
    }
    EXPECT_EQ(CountedMemento::alive, 0);
}

TEST(KyMementoPageListModelTest, APageSnapshotForgetsADeletedPageAndComparesItsParts)
{
    auto page = std::make_unique<KyPage>(KyPageTypeNormalPage, QSize(100, 100));
    const KyUsedDesignStyle style;
    KyMementoPage snapshot(page.get(), KyPageTypeNormalPage, nullptr, &style,
                           KyMementoList({new CountedMemento(7)}), KyCanvasEffectMirror);
    EXPECT_TRUE(snapshot.isPage());
    EXPECT_EQ(snapshot.page(), page.get());
    ASSERT_NE(snapshot.usedDesignStyleTemplate(), nullptr);
    EXPECT_EQ(snapshot.canvasEffect(), KyCanvasEffectMirror);

    std::unique_ptr<KyMemento> copy(snapshot.clone());
    EXPECT_TRUE(snapshot.isEqual(copy.get()));
    EXPECT_EQ(CountedMemento::alive, 2);

    KyMementoPage otherEffect(page.get(), KyPageTypeNormalPage, nullptr, &style,
                              KyMementoList({new CountedMemento(7)}), KyCanvasEffectNone);
    KyMementoPage otherArea(page.get(), KyPageTypeNormalPage, nullptr, &style,
                            KyMementoList({new CountedMemento(8)}), KyCanvasEffectMirror);
    KyMementoPage noStyle(page.get(), KyPageTypeNormalPage, nullptr, nullptr,
                          KyMementoList({new CountedMemento(7)}), KyCanvasEffectMirror);
    KyMementoPage otherType(page.get(), KyPageTypeEmptyPage, nullptr, &style,
                            KyMementoList({new CountedMemento(7)}), KyCanvasEffectMirror);
    EXPECT_FALSE(snapshot.isEqual(&otherEffect));
    EXPECT_FALSE(snapshot.isEqual(&otherArea));
    EXPECT_FALSE(snapshot.isEqual(&noStyle));
    EXPECT_FALSE(snapshot.isEqual(&otherType));
    KySceneList list(true, true);
    KyMementoPageListModel notAPage(&list, KyMementoList());
    EXPECT_FALSE(snapshot.isEqual(&notAPage));
    EXPECT_FALSE(snapshot.isEqual(nullptr));

    page.reset();
    EXPECT_EQ(snapshot.page(), nullptr);
}
