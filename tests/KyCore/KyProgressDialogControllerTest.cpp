#include "KyProgressDialogController.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <thread>

TEST(KyProgressDialogControllerTest, headlessProgressKeepsItsStateAndHearsACancel)
{
    KyProgressDialogController controller;
    QSignalSpy cancelled(&controller, &KyProgressDialogController::cancelled);
    EXPECT_FALSE(controller.isOpen());
    // Nothing is open, so there is nothing to cancel or to advance.
    controller.cancel();
    controller.setProgress(3);
    EXPECT_FALSE(controller.wasCancelled());
    EXPECT_EQ(controller.progress(), 0);

    controller.openProgress(QStringLiteral("Fotos vorbereiten..."), 4, 0, nullptr);
    EXPECT_TRUE(controller.isOpen());
    EXPECT_EQ(controller.title(), QStringLiteral("Fotos vorbereiten..."));
    EXPECT_EQ(controller.total(), 4);
    EXPECT_EQ(controller.dialog(), nullptr) << "a core application shows no dialog";

    const struct
    {
        int set;
        int shown;
    } steps[] = {{1, 1}, {4, 4}, {9, 4}, {-2, 0}};
    for (const auto &step : steps) {
        controller.setProgress(step.set);
        EXPECT_EQ(controller.progress(), step.shown) << step.set;
    }

    // The user's click may come from another thread than the waiting loop.
    std::thread user([&controller] {
        controller.cancel();
        controller.cancel();
    });
    user.join();
    EXPECT_TRUE(controller.wasCancelled());
    EXPECT_EQ(cancelled.count(), 1);

    // A new progress starts without the old cancel.
    controller.openProgress(QStringLiteral("again"), 2);
    EXPECT_FALSE(controller.wasCancelled());
    EXPECT_EQ(controller.progress(), 0);
    controller.closeProgress();
    EXPECT_FALSE(controller.isOpen());
}
