#include "KyProgressDialogController.h"

#include <gtest/gtest.h>

#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>

#include <thread>

TEST(KyProgressDialogControllerGuiTest, dialogShowsTheProgressAndItsButtonCancels)
{
    KyProgressDialogController controller;
    QSignalSpy cancelled(&controller, &KyProgressDialogController::cancelled);
    controller.openProgress(QStringLiteral("Fotos vorbereiten..."), 5, 0, nullptr);

    QProgressDialog *dialog = controller.dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Fotos vorbereiten..."));
    EXPECT_EQ(dialog->maximum(), 5);
    EXPECT_EQ(dialog->minimumDuration(), 0);
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);

    controller.setProgress(2);
    EXPECT_EQ(dialog->value(), 2);
    // A worker's report changes the state; the widget follows the next call
    // from its own thread.
    std::thread worker([&controller] { controller.setProgress(3); });
    worker.join();
    EXPECT_EQ(controller.progress(), 3);
    controller.setProgress(4);
    EXPECT_EQ(dialog->value(), 4);

    QPushButton *button = dialog->findChild<QPushButton *>();
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_TRUE(controller.wasCancelled());
    EXPECT_EQ(cancelled.count(), 1);

    controller.closeProgress();
    EXPECT_EQ(controller.dialog(), nullptr);
    // Reopened, the same dialog serves the next operation, not cancelled.
    controller.openProgress(QStringLiteral("next"), 2);
    ASSERT_NE(controller.dialog(), nullptr);
    EXPECT_FALSE(controller.wasCancelled());
    EXPECT_EQ(controller.dialog()->maximum(), 2);
}
