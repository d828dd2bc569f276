#include "KyPageModification.h"

#include "KyMerrowinPosition.h"
#include "KyTestArea.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class KyPageModificationTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    KyFoto foto(const QString &name)
    {
        const QString path = m_folder.filePath(name + QStringLiteral(".jpg"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
        return KyFoto(QFileInfo(path));
    }

    QTemporaryDir m_folder;
};

TEST_F(KyPageModificationTest, DefaultsFillEmptyPhotoAreasOfThisNormalPage)
{
    const KyPageModification modification;
    EXPECT_EQ(modification.scope(), 1);
    EXPECT_EQ(modification.imageInsertMethod(), 1);
    EXPECT_EQ(int(modification.intersectionMode()), 23);
    EXPECT_TRUE(modification.overwriteLayout());
    EXPECT_FALSE(modification.forceTemplate());
    EXPECT_FALSE(modification.silentMode());
    EXPECT_TRUE(modification.pageType() == KyPageTypeNormalPage);
    EXPECT_FALSE(modification.hasFotos());
    EXPECT_FALSE(modification.hasBackgroundFoto());
    EXPECT_FALSE(modification.useBackgroundFotoOnCompleteBundle());
    EXPECT_EQ(modification.countFotos(), 0);
    EXPECT_EQ(modification.countTexts(), 0);
    EXPECT_TRUE(modification.areasToKeep().isEmpty());
}

struct RulesCase {
    const char *name;
    bool overwriteLayout;
    bool silentMode;
    bool forceTemplate;
};

class KyPageModificationRules : public ::testing::TestWithParam<RulesCase>
{
};

// Three bools in a row: a swapped pair shows in one of the rows.
TEST_P(KyPageModificationRules, ConstructorKeepsEachRuleInItsPlace)
{
    const RulesCase &c = GetParam();
    const KyPageModification modification(7, 3, c.overwriteLayout, c.silentMode, c.forceTemplate,
                                          KyPageType(KyPageTypeCardBack), KyAreaIntersectCompletelyInside);
    EXPECT_EQ(modification.scope(), 7);
    EXPECT_EQ(modification.imageInsertMethod(), 3);
    EXPECT_EQ(modification.overwriteLayout(), c.overwriteLayout);
    EXPECT_EQ(modification.silentMode(), c.silentMode);
    EXPECT_EQ(modification.forceTemplate(), c.forceTemplate);
    EXPECT_TRUE(modification.pageType() == KyPageTypeCardBack);
    EXPECT_EQ(modification.intersectionMode(), KyAreaIntersectCompletelyInside);
    EXPECT_FALSE(modification.hasFotos());
    EXPECT_FALSE(modification.hasBackgroundFoto());
    EXPECT_FALSE(modification.useBackgroundFotoOnCompleteBundle());
}

INSTANTIATE_TEST_SUITE_P(Constructed, KyPageModificationRules,
                         ::testing::Values(RulesCase{"OverwriteOnly", true, false, false},
                                           RulesCase{"SilentOnly", false, true, false},
                                           RulesCase{"ForceOnly", false, false, true}),
                         [](const ::testing::TestParamInfo<RulesCase> &info) { return std::string(info.param.name); });

TEST_F(KyPageModificationTest, ClearEmptiesContentButKeepsBackgroundAndRules)
{
    KyTestArea keptArea{KyMerrowinPosition()};
    const KyFoto first = foto(QStringLiteral("first"));
    const KyFoto background = foto(QStringLiteral("background"));

    KyPageModification modification;
    modification.addFoto(first);
    modification.addFoto(first);
    modification.addText(QStringLiteral("Urlaub"));
    modification.setBackgroundFoto(background, true);
    modification.setAreasToKeep(KyAreaAbstractList(&keptArea));
    modification.setForceTemplate(true);
    ASSERT_TRUE(modification.hasFotos());
    EXPECT_EQ(modification.countFotos(), 2);
    EXPECT_EQ(modification.countTexts(), 1);
    EXPECT_EQ(modification.texts(), QStringList{QStringLiteral("Urlaub")});

    modification.clear();
    EXPECT_FALSE(modification.hasFotos());
    EXPECT_EQ(modification.countTexts(), 0);
    EXPECT_TRUE(modification.hasBackgroundFoto());
    EXPECT_EQ(modification.backgroundFoto(), background);
    EXPECT_TRUE(modification.useBackgroundFotoOnCompleteBundle());
    EXPECT_EQ(modification.areasToKeep(), KyAreaAbstractList(&keptArea));
    EXPECT_TRUE(modification.forceTemplate());
}

TEST_F(KyPageModificationTest, BackgroundPhotoAndSpreadFlagChangeTogether)
{
    KyPageModification modification;
    modification.setBackgroundFoto(foto(QStringLiteral("wide")), true);
    ASSERT_TRUE(modification.useBackgroundFotoOnCompleteBundle());

    const KyFoto single = foto(QStringLiteral("single"));
    modification.setBackgroundFoto(single, false);
    EXPECT_EQ(modification.backgroundFoto(), single);
    EXPECT_FALSE(modification.useBackgroundFotoOnCompleteBundle());

    modification.setBackgroundFoto(KyFoto(), true);
    EXPECT_FALSE(modification.hasBackgroundFoto());
    EXPECT_TRUE(modification.useBackgroundFotoOnCompleteBundle());
}

TEST_F(KyPageModificationTest, CopiesAreIndependent)
{
    KyPageModification original;
    original.addFoto(foto(QStringLiteral("shared")));
    original.addText(QStringLiteral("eins"));

    KyPageModification copy(original);
    KyPageModification assigned;
    assigned = original;
    copy.addText(QStringLiteral("zwei"));
    copy.setScope(4);
    assigned.clear();

    EXPECT_EQ(original.countTexts(), 1);
    EXPECT_EQ(original.countFotos(), 1);
    EXPECT_EQ(original.scope(), 1);
    EXPECT_EQ(copy.countTexts(), 2);
    EXPECT_EQ(copy.fotos(), original.fotos());
    EXPECT_FALSE(assigned.hasFotos());
}

QStringList pageModificationDumpLines;

void collectPageModificationDump(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        pageModificationDumpLines << message;
}

TEST_F(KyPageModificationTest, DumpWritesOneLineWithEveryPhotoAndText)
{
    const KyFoto photo = foto(QStringLiteral("beach"));
    KyPageModification modification;
    modification.addFoto(photo);
    modification.addText(QStringLiteral("Sommer"));

    pageModificationDumpLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectPageModificationDump);
    modification.dump();
    qInstallMessageHandler(previous);

    ASSERT_EQ(pageModificationDumpLines.size(), 1);
    EXPECT_EQ(pageModificationDumpLines.first(),
              QStringLiteral("(void __cdecl KyPageModification::dump(void) Seitenbeschreibung:, Foto: %1, Text: Sommer)")
                  .arg(photo.description()));
}

} // namespace
