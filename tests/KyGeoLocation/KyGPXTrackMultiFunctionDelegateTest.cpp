#include "KyGPXTrackMultiFunctionDelegate.h"
#include "KyGPXTrackMultiFunctionDelegateWidget.h"

#include "KyElidedLabel.h"
#include "KyTestSupport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A list of places shown through the delegate, as the place search does.
class DelegateFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *name : {"Köln", "Bonn", "Aachen"})
            model.appendRow(new QStandardItem(QString::fromUtf8(name)));
        view.setModel(&model);
        view.resize(300, 200);
    }

    void showWith(KyGPXTrackEditOptions options)
    {
        delegate = new KyGPXTrackMultiFunctionDelegate(&view, options);
        view.setItemDelegate(delegate);
        view.show();
        ASSERT_TRUE(KyTest::waitUntil([this] { return editor(model.rowCount() - 1) != nullptr; }));
    }

    KyGPXTrackMultiFunctionDelegateWidget *editor(int row) const
    {
        return qobject_cast<KyGPXTrackMultiFunctionDelegateWidget *>(view.indexWidget(model.index(row, 0)));
    }

    static QList<QToolButton *> buttonsOf(QWidget *widget)
    {
        QList<QToolButton *> buttons;
        for (int i = 0; i < widget->layout()->count(); ++i) {
            if (auto *button = qobject_cast<QToolButton *>(widget->layout()->itemAt(i)->widget()))
                buttons << button;
        }
        return buttons;
    }

    QStandardItemModel model;
    QListView view;
    KyGPXTrackMultiFunctionDelegate *delegate = nullptr;
};

TEST_F(DelegateFixture, EveryRowGetsItsLabelFollowedByTheChosenButtons)
{
    ASSERT_NO_FATAL_FAILURE(showWith(TrackEditAdd | TrackEditZoomTo));
    KyGPXTrackMultiFunctionDelegateWidget *first = editor(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->row(), 0);
    auto *layout = qobject_cast<QHBoxLayout *>(first->layout());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->spacing(), 1);
    EXPECT_EQ(layout->contentsMargins(), QMargins(2, 2, 2, 2));
    ASSERT_EQ(layout->count(), 3);
    EXPECT_EQ(layout->itemAt(0)->widget(), first->label());
    EXPECT_EQ(layout->stretch(0), 1);
    EXPECT_EQ(first->label()->fullText(), QStringLiteral("Köln"));
    EXPECT_TRUE(first->label()->wordWrap());

    const QList<QToolButton *> buttons = buttonsOf(first);
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons.at(0)->toolTip(), QStringLiteral("<b>Zoome auf</b> Köln"));
    EXPECT_EQ(buttons.at(1)->toolTip(), QStringLiteral("<b>Markiere</b> Köln"));
    EXPECT_EQ(buttonsOf(editor(2)).at(1)->toolTip(), QStringLiteral("<b>Markiere</b> Aachen"));
}

TEST_F(DelegateFixture, AllFourButtonsComeInTheirOrder)
{
    ASSERT_NO_FATAL_FAILURE(showWith(TrackEditAdd | TrackEditDelete | TrackEditZoomTo | TrackEditEdit));
    QStringList toolTips;
    for (QToolButton *button : buttonsOf(editor(1)))
        toolTips << button->toolTip();
    EXPECT_EQ(toolTips, (QStringList{QStringLiteral("Bonn bearbeiten"), QStringLiteral("Bonn löschen"),
                                     QStringLiteral("<b>Zoome auf</b> Bonn"), QStringLiteral("<b>Markiere</b> Bonn")}));
    EXPECT_EQ(delegate->sizeHint(QStyleOptionViewItem(), model.index(0, 0)),
              KyGPXTrackMultiFunctionDelegateWidget(QModelIndex(), TrackEditAdd | TrackEditDelete | TrackEditZoomTo |
                                                                       TrackEditEdit, nullptr)
                  .sizeHint());
}

TEST_F(DelegateFixture, ClicksComeOutWithTheRowDeletingAndZoomingOnlyAfterTheClick)
{
    ASSERT_NO_FATAL_FAILURE(showWith(TrackEditAdd | TrackEditDelete | TrackEditZoomTo | TrackEditEdit));
    QSignalSpy edits(delegate, &KyGPXTrackMultiFunctionDelegate::editItem);
    QSignalSpy deletes(delegate, &KyGPXTrackMultiFunctionDelegate::deleteItem);
    QSignalSpy zooms(delegate, &KyGPXTrackMultiFunctionDelegate::zoomToItem);
    QSignalSpy adds(delegate, &KyGPXTrackMultiFunctionDelegate::addItem);
    const QList<QToolButton *> buttons = buttonsOf(editor(2));
    ASSERT_EQ(buttons.size(), 4);
    for (QToolButton *button : buttons)
        button->click();
    // Edit and add arrive at once, delete and zoom once the click is over.
    EXPECT_EQ(edits.count(), 1);
    EXPECT_EQ(adds.count(), 1);
    EXPECT_EQ(deletes.count(), 0);
    EXPECT_EQ(zooms.count(), 0);
    ASSERT_TRUE(KyTest::waitUntil([&] { return deletes.count() == 1 && zooms.count() == 1; }));
    for (const QSignalSpy *spy : {&edits, &deletes, &zooms, &adds})
        EXPECT_EQ(spy->at(0).at(0).toInt(), 2);
}

TEST_F(DelegateFixture, DeletingARowStopsItsBlinking)
{
    ASSERT_NO_FATAL_FAILURE(showWith(TrackEditDelete));
    KyElidedLabel *label = editor(1)->label();
    delegate->animate(1);
    ASSERT_TRUE(KyTest::waitUntil([&] { return label->animationState() != 0; }));
    EXPECT_EQ(editor(0)->label()->animationState(), 0);

    QSignalSpy deletes(delegate, &KyGPXTrackMultiFunctionDelegate::deleteItem);
    buttonsOf(editor(1)).at(0)->click();
    EXPECT_EQ(label->animationState(), 0);
    ASSERT_TRUE(KyTest::waitUntil([&] { return deletes.count() == 1; }));
    EXPECT_EQ(deletes.at(0).at(0).toInt(), 1);
    // It stays still.
    QTest::qWait(100);
    EXPECT_EQ(label->animationState(), 0);
}

TEST_F(DelegateFixture, TheLabelFollowsItsRowInTheModel)
{
    ASSERT_NO_FATAL_FAILURE(showWith(TrackEditAdd));
    model.item(1)->setText(QStringLiteral("Bad Godesberg"));
    EXPECT_EQ(editor(1)->label()->fullText(), QStringLiteral("Bad Godesberg"));
    EXPECT_EQ(editor(0)->label()->fullText(), QStringLiteral("Köln"));
    EXPECT_EQ(editor(2)->label()->fullText(), QStringLiteral("Aachen"));
}

TEST_F(DelegateFixture, AClosedEditorNoLongerSignals)
{
    ASSERT_NO_FATAL_FAILURE(showWith(TrackEditEdit));
    QSignalSpy edits(delegate, &KyGPXTrackMultiFunctionDelegate::editItem);
    QPointer<KyGPXTrackMultiFunctionDelegateWidget> closed = editor(0);
    QToolButton *button = buttonsOf(closed).at(0);
    view.closePersistentEditor(model.index(0, 0));
    // The view deletes it later; until then its clicks reach nobody.
    ASSERT_FALSE(closed.isNull());
    button->click();
    EXPECT_EQ(edits.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    delegate->animate(0);
}

} // namespace
