#include "KyIconRegistry.h"

#include <QImage>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A resource folder with two icon sets: every icon is a plain square whose
// colour tells the set (red normal, blue dark) and the id apart.
class KyIconRegistryTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_resources.reset(new QTemporaryDir);
        ASSERT_TRUE(s_resources->isValid());
        QDir root(s_resources->path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("guiwidgets/icons")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("guiwidgets/icons_dark_mode")));
        writeSquare(QStringLiteral("guiwidgets/icons/add.png"), Qt::red);
        writeSquare(QStringLiteral("guiwidgets/icons/fit.png"), Qt::yellow);
        writeSquare(QStringLiteral("guiwidgets/icons_dark_mode/add.png"), Qt::blue);
        writeSquare(QStringLiteral("guiwidgets/icons_dark_mode/fit.png"), Qt::cyan);
        QFile list(root.filePath(QStringLiteral("guiwidgets/icons-liste.xml")));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        // The second entry of an id is never used; "fit" lies deeper down.
        list.write("<icons><icon id=\"ico_add_route\" a=\"add.png\"/>"
                   "<icon id=\"ico_add_route\" a=\"fit.png\"/>"
                   "<group><icon id=\"ico_fit_map\" e=\"fit.png\"/></group></icons>");
        list.close();
        qputenv("KY_RESOURCE_DIR", s_resources->path().toUtf8());
    }
    static void TearDownTestSuite()
    {
        qunsetenv("KY_RESOURCE_DIR");
        s_resources.reset();
    }
    void TearDown() override { KyIconRegistry::instance()->loadIconSet(0); }

    static void writeSquare(const QString &name, Qt::GlobalColor color)
    {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(s_resources->filePath(name)));
    }
    static QColor colorOf(const QIcon &icon, QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::On)
    {
        const QImage image = icon.pixmap(QSize(16, 16), mode, state).toImage();
        return image.isNull() ? QColor() : image.pixelColor(8, 8);
    }

    static std::unique_ptr<QTemporaryDir> s_resources;
};

std::unique_ptr<QTemporaryDir> KyIconRegistryTest::s_resources;

TEST_F(KyIconRegistryTest, SetIconLoadsTheFirstEntryOfTheIdFromTheCurrentSet)
{
    QToolButton add;
    QToolButton fit;
    KyIconRegistry::instance()->setIcon(&add, QStringLiteral("ico_add_route"));
    KyIconRegistry::instance()->setIcon(&fit, QStringLiteral("ico_fit_map"));
    EXPECT_EQ(colorOf(add.icon()), QColor(Qt::red));
    // The letter e supplies the normal mode in the off state.
    EXPECT_EQ(colorOf(fit.icon(), QIcon::Normal, QIcon::Off), QColor(Qt::yellow));
}

TEST_F(KyIconRegistryTest, AnUnknownIdGivesAnEmptyIcon)
{
    QToolButton button;
    KyIconRegistry::instance()->setIcon(&button, QStringLiteral("ico_nowhere"));
    EXPECT_TRUE(button.icon().isNull());
}

TEST_F(KyIconRegistryTest, SwitchingTheSetRefreshesLivingButtonsWithTheirLatestId)
{
    auto gone = std::make_unique<QToolButton>();
    QToolButton kept;
    KyIconRegistry::instance()->setIcon(gone.get(), QStringLiteral("ico_add_route"));
    KyIconRegistry::instance()->setIcon(&kept, QStringLiteral("ico_fit_map"));
    KyIconRegistry::instance()->setIcon(&kept, QStringLiteral("ico_add_route"));
    gone.reset();

    KyIconRegistry::instance()->loadIconSet(1);
    EXPECT_EQ(KyIconRegistry::instance()->currentIconSet(), 1);
    EXPECT_EQ(colorOf(kept.icon()), QColor(Qt::blue));
}

TEST_F(KyIconRegistryTest, SwitchingToTheCurrentSetReloadsNothing)
{
    QToolButton button;
    KyIconRegistry::instance()->setIcon(&button, QStringLiteral("ico_add_route"));
    button.setIcon(QIcon());
    KyIconRegistry::instance()->loadIconSet(0);
    EXPECT_TRUE(button.icon().isNull());
}

TEST_F(KyIconRegistryTest, ASetWithoutFolderGivesEmptyIcons)
{
    QToolButton button;
    KyIconRegistry::instance()->setIcon(&button, QStringLiteral("ico_add_route"));
    KyIconRegistry::instance()->loadIconSet(7);
    EXPECT_TRUE(button.icon().isNull());
    KyIconRegistry::instance()->loadIconSet(0);
    EXPECT_EQ(colorOf(button.icon()), QColor(Qt::red));
}

} // namespace
