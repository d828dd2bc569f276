#include "KyFoto.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoSafeContainer.h"
#include "KyFotoStatusRegistry.h"
#include "KyTestSupport.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include <gtest/gtest.h>

namespace {

// A project's folders: "o" the user's originals, "p" the persistent and "t"
// the temporary safe-copy folder; "x.jpg" lies beside them, outside.
class RelationshipBlockFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char *folder : {"o", "p", "t"})
            ASSERT_TRUE(QDir(m_dir.path()).mkpath(QLatin1String(folder)));
        m_container = std::make_unique<KyFotoSafeContainer>(path("t"), path("p"));
    }
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    KyFoto foto(const QString &relative) const { return KyFoto(QFileInfo(path(relative))); }
    // A real photo, so that a lost copy can be made anew from it.
    KyFoto photoFile(const QString &relative) const
    {
        const QString to = path(relative);
        EXPECT_TRUE(QFile::copy(KyTest::dataFile(QStringLiteral("images/formats/quadrants.jpg")), to)) << relative.toStdString();
        return foto(relative);
    }
    // "%O%" stands for the URL of the originals' folder.
    QDomDocument project(const QString &block) const
    {
        QString text = QStringLiteral("<project>") + block + QStringLiteral("</project>");
        text.replace(QStringLiteral("%O%"), QUrl::fromLocalFile(path("o")).toString());
        return KyTest::parseXml(text);
    }
    // Names relative to the project folder of a photo in it.
    QString relative(const KyFoto &foto) const
    {
        return foto.isValid() ? QDir(m_dir.path()).relativeFilePath(foto.localFilePath()) : QStringLiteral("-");
    }
    static KyFotoParentChildRelationshipRegistry *registry() { return KyFotoParentChildRelationshipRegistry::instance(); }

    QTemporaryDir m_dir;
    std::unique_ptr<KyFotoSafeContainer> m_container;
};

struct BlockRow
{
    const char *name;
    const char *block;
    // Photo files made before reading.
    std::vector<const char *> files;
    // "parent>child=nature" of every link the block adds; every other photo
    // named here or made has no parent afterwards.
    std::vector<const char *> links;
    // "id=>photo" answered to the loader.
    std::vector<const char *> replacements;
};

class RelationshipBlockRows : public RelationshipBlockFixture, public ::testing::WithParamInterface<BlockRow>
{
};

TEST_P(RelationshipBlockRows, ReadAddsOnlySoundLinksAndReplacements)
{
    const BlockRow row = GetParam();
    for (const char *file : row.files)
        photoFile(QString::fromLatin1(file));
    const QDomDocument document = project(QString::fromLatin1(row.block));
    ASSERT_FALSE(document.documentElement().isNull());

    const QHash<QString, KyFoto> replacements = registry()->loadFamilyTree(document.documentElement(), m_container.get());

    QStringList answered;
    for (auto it = replacements.cbegin(); it != replacements.cend(); ++it)
        answered << it.key() + QStringLiteral("=>") + relative(it.value());
    QStringList expected;
    for (const char *replacement : row.replacements)
        expected << QString::fromLatin1(replacement);
    answered.sort();
    expected.sort();
    EXPECT_EQ(answered, expected);

    QStringList named;
    for (const char *file : row.files)
        named << QString::fromLatin1(file);
    QHash<QString, QString> expectedParents;
    for (const char *link : row.links) {
        const QString text = QString::fromLatin1(link);
        const QString parent = text.section(QLatin1Char('>'), 0, 0);
        const QString child = text.section(QLatin1Char('>'), 1).section(QLatin1Char('='), 0, 0);
        const int nature = text.section(QLatin1Char('='), 1).toInt();
        expectedParents.insert(child, parent);
        named << parent << child;
        EXPECT_EQ(registry()->relationshipNature(foto(parent), foto(child)).value(), nature) << link;
        // A new copy is made at once, before the loader goes on.
        EXPECT_TRUE(QFileInfo::exists(path(child))) << link;
        EXPECT_FALSE(KyFotoStatusRegistry::instance()->isWaitingForManifestation(foto(child))) << link;
    }
    named << QStringLiteral("x.jpg");
    for (const QString &name : std::as_const(named)) {
        const KyFoto parent = registry()->parent(foto(name), KyFotoRelationshipNature(RELATIONSHIP_ANY));
        EXPECT_EQ(relative(parent), expectedParents.value(name, QStringLiteral("-"))) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Read, RelationshipBlockRows,
    ::testing::Values(
        BlockRow{"ThreeLevelChainAcrossBothFolders",
                 R"(<fotoRelationships><foto id="%O%/root.jpg">
                      <foto id="safecontainer:/mid.jpg" nature="RELATIONSHIP_ONE_TO_ONE_COPY">
                        <foto id="safecontainer:/leaf.jpg" nature="RELATIONSHIP_MODIFIED_COPY"/></foto></foto>
                    </fotoRelationships>)",
                 {"o/root.jpg", "p/mid.jpg", "t/leaf.jpg"},
                 {"o/root.jpg>p/mid.jpg=1", "p/mid.jpg>t/leaf.jpg=2"},
                 {}},
        BlockRow{"OneToOneCopyAnswersItsSafeContainerParent",
                 R"(<fotoRelationships><foto id="safecontainer:/a.jpg">
                      <foto id="safecontainer:/b.jpg" nature="RELATIONSHIP_ONE_TO_ONE_COPY"/></foto>
                    </fotoRelationships>)",
                 {"p/a.jpg", "p/b.jpg"},
                 {"p/a.jpg>p/b.jpg=1"},
                 {"safecontainer:/a.jpg=>p/b.jpg"}},
        BlockRow{"UndecodableOneToOneCopyIsMadeAnew",
                 R"(<fotoRelationships><foto id="%O%/root.jpg">
                      <foto id="safecontainer:/gone.jpg" nature="RELATIONSHIP_ONE_TO_ONE_COPY"/></foto>
                    </fotoRelationships>)",
                 {"o/root.jpg"},
                 {"o/root.jpg>t/root.jpg=1"},
                 {"safecontainer:/gone.jpg=>t/root.jpg"}},
        BlockRow{"UndecodableModifiedCopyStaysLostWithItsChildren",
                 R"(<fotoRelationships><foto id="%O%/root.jpg">
                      <foto id="safecontainer:/gone.jpg" nature="RELATIONSHIP_MODIFIED_COPY">
                        <foto id="safecontainer:/deeper.jpg" nature="RELATIONSHIP_ONE_TO_ONE_COPY"/></foto></foto>
                    </fotoRelationships>)",
                 {"o/root.jpg", "p/deeper.jpg"},
                 {},
                 {}},
        BlockRow{"UnknownNatureLinksNothingButItsChildrenStillRead",
                 R"(<fotoRelationships><foto id="%O%/root.jpg">
                      <foto id="safecontainer:/mid.jpg" nature="RELATIONSHIP_SIDEWAYS">
                        <foto id="safecontainer:/leaf.jpg" nature="RELATIONSHIP_IS_FRAME_OF"/></foto>
                      <foto id="safecontainer:/plain.jpg"/></foto>
                    </fotoRelationships>)",
                 {"o/root.jpg", "p/mid.jpg", "p/leaf.jpg", "p/plain.jpg"},
                 {"p/mid.jpg>p/leaf.jpg=4"},
                 {}},
        BlockRow{"MissingIdIsNoPhotoAndMakesNoCopy",
                 R"(<fotoRelationships><foto id="%O%/root.jpg">
                      <foto nature="RELATIONSHIP_ONE_TO_ONE_COPY">
                        <foto id="safecontainer:/leaf.jpg" nature="RELATIONSHIP_ONE_TO_ONE_COPY"/></foto></foto>
                    </fotoRelationships>)",
                 {"o/root.jpg", "p/leaf.jpg"},
                 {},
                 {}},
        BlockRow{"LegacyFormNamesThePersistentFolder",
                 R"(<fotoRelationships><foto id="%O%/root.jpg">
                      <foto id="$SAFECONTAINER/old copy.jpg" nature="RELATIONSHIP_ONE_TO_ONE_COPY"/></foto>
                    </fotoRelationships>)",
                 {"o/root.jpg", "p/old copy.jpg"},
                 {"o/root.jpg>p/old copy.jpg=1"},
                 {}},
        BlockRow{"PathOutOfTheContainerIsRefused",
                 R"(<fotoRelationships><foto id="safecontainer:/../x.jpg">
                      <foto id="safecontainer:/y.jpg" nature="RELATIONSHIP_ONE_TO_ONE_COPY"/></foto>
                    <foto id="safecontainer:/y.jpg">
                      <foto id="safecontainer:/%2E%2E/x.jpg" nature="RELATIONSHIP_MODIFIED_COPY"/>
                      <foto id="$SAFECONTAINER/../x.jpg" nature="RELATIONSHIP_MODIFIED_COPY"/>
                      <foto id="safecontainer:/../p/z.jpg" nature="RELATIONSHIP_MODIFIED_COPY"/>
                      <foto id="safecontainer:x.jpg" nature="RELATIONSHIP_MODIFIED_COPY"/></foto>
                    </fotoRelationships>)",
                 {"x.jpg", "p/y.jpg", "p/z.jpg"},
                 {},
                 {}},
        BlockRow{"CycleKeepsTheFirstLinkOnly",
                 R"(<fotoRelationships><foto id="safecontainer:/a.jpg">
                      <foto id="safecontainer:/b.jpg" nature="RELATIONSHIP_ONE_TO_ONE_COPY">
                        <foto id="safecontainer:/a.jpg" nature="RELATIONSHIP_ONE_TO_ONE_COPY"/></foto></foto>
                    </fotoRelationships>)",
                 {"p/a.jpg", "p/b.jpg"},
                 {"p/a.jpg>p/b.jpg=1"},
                 {"safecontainer:/a.jpg=>p/b.jpg"}}),
    [](const ::testing::TestParamInfo<BlockRow> &info) { return std::string(info.param.name); });

TEST_F(RelationshipBlockFixture, AGrandchildAloneWritesItsWholeChainAndReadsBack)
{
    const KyFoto root = photoFile(QStringLiteral("o/root.jpg"));
    const KyFoto mid = photoFile(QStringLiteral("t/mid.jpg"));
    const KyFoto leaf = photoFile(QStringLiteral("p/leaf.jpg"));
    const KyFoto elsewhere = photoFile(QStringLiteral("p/elsewhere.jpg"));
    const KyFotoSafeContainer other{QDir(path("t"))};
    ASSERT_TRUE(registry()->addRelationship(root, mid, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY), m_container.get()));
    ASSERT_TRUE(registry()->addRelationship(mid, leaf, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY), m_container.get()));
    // Linked within another container: not part of this project's block.
    ASSERT_TRUE(registry()->addRelationship(mid, elsewhere, KyFotoRelationshipNature(RELATIONSHIP_IS_FRAME_OF), &other));

    QDomDocument document = project(QString());
    QDomElement top = document.documentElement();
    registry()->createFamilyTree(top, m_container.get(), QSet<KyFoto>{leaf, elsewhere});

    const QDomElement block = top.firstChildElement(QStringLiteral("fotoRelationships"));
    ASSERT_FALSE(block.isNull());
    EXPECT_FALSE(block.hasAttributes());
    const QDomElement rootElement = block.firstChildElement();
    EXPECT_EQ(rootElement.attribute(QStringLiteral("id")), root.url().toString());
    EXPECT_FALSE(rootElement.hasAttribute(QStringLiteral("nature")));
    EXPECT_TRUE(rootElement.nextSiblingElement().isNull());
    const QDomElement midElement = rootElement.firstChildElement();
    EXPECT_EQ(midElement.attribute(QStringLiteral("id")), QStringLiteral("safecontainer:/mid.jpg"));
    EXPECT_EQ(midElement.attribute(QStringLiteral("nature")), QStringLiteral("RELATIONSHIP_ONE_TO_ONE_COPY"));
    EXPECT_TRUE(midElement.nextSiblingElement().isNull());
    const QDomElement leafElement = midElement.firstChildElement();
    EXPECT_EQ(leafElement.attribute(QStringLiteral("id")), QStringLiteral("safecontainer:/leaf.jpg"));
    EXPECT_EQ(leafElement.attribute(QStringLiteral("nature")), QStringLiteral("RELATIONSHIP_MODIFIED_COPY"));
    EXPECT_TRUE(leafElement.nextSiblingElement().isNull());
    EXPECT_TRUE(leafElement.firstChildElement().isNull());

    // Forgotten, then read back from the block.
    registry()->removeRelationship(KyFotoParentChildRelationship(root, mid, KyFotoRelationshipNature(RELATIONSHIP_ANY), m_container.get()));
    registry()->removeRelationship(KyFotoParentChildRelationship(mid, leaf, KyFotoRelationshipNature(RELATIONSHIP_ANY), m_container.get()));
    ASSERT_FALSE(registry()->parent(leaf, KyFotoRelationshipNature(RELATIONSHIP_ANY)).isValid());
    const QHash<QString, KyFoto> replacements = registry()->loadFamilyTree(top, m_container.get());
    EXPECT_EQ(replacements.size(), 0);
    EXPECT_EQ(registry()->directRelationship(root, mid),
              KyFotoParentChildRelationship(root, mid, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY), m_container.get()));
    EXPECT_EQ(registry()->directRelationship(mid, leaf),
              KyFotoParentChildRelationship(mid, leaf, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY), m_container.get()));
}

TEST_F(RelationshipBlockFixture, SymbolicPathsMatchWholeFoldersOnly)
{
    const KyFotoSafeContainer sibling(path("t"), path("p"));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("p1")));
    EXPECT_EQ(m_container->encodeSymbolicPaths(foto(QStringLiteral("t/a b.jpg"))), QStringLiteral("safecontainer:/a b.jpg"));
    EXPECT_EQ(m_container->encodeSymbolicPaths(foto(QStringLiteral("p/c.jpg"))), QStringLiteral("safecontainer:/c.jpg"));
    // A folder whose name only begins like the container's is not the container's.
    EXPECT_EQ(m_container->encodeSymbolicPaths(foto(QStringLiteral("p1/c.jpg"))), foto(QStringLiteral("p1/c.jpg")).url().toString());
    EXPECT_EQ(m_container->encodeSymbolicPaths(foto(QStringLiteral("o/c.jpg"))), foto(QStringLiteral("o/c.jpg")).url().toString());

    photoFile(QStringLiteral("t/a b.jpg"));
    photoFile(QStringLiteral("p/only.jpeg"));
    photoFile(QStringLiteral("p1/c.jpg"));
    photoFile(QStringLiteral("o/d.jpg"));
    EXPECT_EQ(relative(m_container->decodeFoto(QStringLiteral("safecontainer:/a b.jpg"))), QStringLiteral("t/a b.jpg"));
    EXPECT_EQ(relative(m_container->decodeFoto(QStringLiteral("safecontainer:/a%20b.jpg"))), QStringLiteral("t/a b.jpg"));
    EXPECT_EQ(relative(m_container->decodeFoto(QStringLiteral("safecontainer:/only.jpg"))), QStringLiteral("p/only.jpeg"));
    EXPECT_EQ(relative(m_container->decodeFoto(foto(QStringLiteral("o/d.jpg")).url().toString())), QStringLiteral("o/d.jpg"));
    KyTest::MessageCapture log;
    for (const QString &refused : {QStringLiteral("safecontainer:/../p1/c.jpg"), QStringLiteral("safecontainer:/"),
                                   QStringLiteral("safecontainer:/.."), QStringLiteral("$SAFECONTAINER/../p1/c.jpg"),
                                   QUrl::fromLocalFile(path("o")).toString(), QStringLiteral("safecontainer:/missing.jpg"),
                                   QString()}) {
        EXPECT_FALSE(m_container->decodeFoto(refused).isValid()) << refused.toStdString();
    }
    EXPECT_EQ(log.warnings().size(), 7);
}

} // namespace
