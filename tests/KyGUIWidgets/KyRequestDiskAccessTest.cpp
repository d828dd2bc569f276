#include "KyDiskAccessSettings.h"
#include "KyRequestDiskAccess.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers the next modal file dialog as a user would, once it is shown, and
// notes the folder it was opened in.
class DialogAnswer
{
public:
    explicit DialogAnswer(std::function<void(QFileDialog *)> answer)
        : m_answer(std::move(answer))
    {
        QTimer::singleShot(0, [this] { poll(); });
    }
    QString openedIn;
    bool answered = false;

private:
    void poll()
    {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, [this] { poll(); });
            return;
        }
        openedIn = dialog->directory().absolutePath();
        answered = true;
        m_answer(dialog);
    }
    std::function<void(QFileDialog *)> m_answer;
};

class KyRequestDiskAccessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_config.isValid());
        ASSERT_TRUE(m_files.isValid());
        qputenv("KY_CONFIG_DIR", m_config.path().toUtf8());
        ASSERT_TRUE(QDir(m_files.path()).mkpath(QStringLiteral("routes")));
        m_route = m_files.filePath(QStringLiteral("routes/alps.gpx"));
        QFile file(m_route);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<gpx/>");
    }
    void TearDown() override { qunsetenv("KY_CONFIG_DIR"); }

    static std::function<void(QFileDialog *)> choose(const QString &path)
    {
        return [path](QFileDialog *dialog) {
            dialog->selectFile(path);
            static_cast<QDialog *>(dialog)->accept();
        };
    }

    QTemporaryDir m_config;
    QTemporaryDir m_files;
    QString m_route;
};

TEST_F(KyRequestDiskAccessTest, WithoutStartFolderOpensInTheRememberedFolderAndRemembersTheChoice)
{
    KyDiskAccessSettings::instance()->setLastDirectory(KyDiskAccessModeRoute, m_files.path());
    DialogAnswer answer(choose(m_route));
    const QString chosen = KyRequestDiskAccess::instance()->getOpenFileName(
        KyDiskAccessModeRoute, QStringLiteral("GPX (*.gpx)"), QStringLiteral("Route"), QString());
    ASSERT_TRUE(answer.answered);
    EXPECT_EQ(answer.openedIn, QDir(m_files.path()).absolutePath());
    EXPECT_EQ(QFileInfo(chosen).canonicalFilePath(), QFileInfo(m_route).canonicalFilePath());
    EXPECT_EQ(KyDiskAccessSettings::instance()->lastDirectory(KyDiskAccessModeRoute),
              QFileInfo(m_route).absolutePath());
    // Other purposes keep their own folder.
    EXPECT_TRUE(KyDiskAccessSettings::instance()->lastDirectory(KyDiskAccessModeProject).isEmpty());
}

TEST_F(KyRequestDiskAccessTest, AGivenStartFolderIsUsedAndNothingIsRemembered)
{
    KyDiskAccessSettings::instance()->setLastDirectory(KyDiskAccessModeRoute, m_config.path());
    const QString start = QFileInfo(m_route).absolutePath();
    DialogAnswer answer(choose(m_route));
    const QString chosen = KyRequestDiskAccess::instance()->getOpenFileName(
        KyDiskAccessModeRoute, QStringLiteral("GPX (*.gpx)"), QStringLiteral("Route"), start);
    ASSERT_TRUE(answer.answered);
    EXPECT_EQ(answer.openedIn, start);
    EXPECT_FALSE(chosen.isEmpty());
    EXPECT_EQ(KyDiskAccessSettings::instance()->lastDirectory(KyDiskAccessModeRoute), m_config.path());
}

TEST_F(KyRequestDiskAccessTest, CancellingGivesAnEmptyPathAndKeepsTheRememberedFolder)
{
    KyDiskAccessSettings::instance()->setLastDirectory(KyDiskAccessModeRoute, m_config.path());
    DialogAnswer answer([](QFileDialog *dialog) { dialog->reject(); });
    const QString chosen = KyRequestDiskAccess::instance()->getOpenFileName(
        KyDiskAccessModeRoute, QStringLiteral("*"), QStringLiteral("Route"), QString());
    ASSERT_TRUE(answer.answered);
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(KyDiskAccessSettings::instance()->lastDirectory(KyDiskAccessModeRoute), m_config.path());
}

} // namespace
