#include "KyDrawable.h"
#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyFotoAssemblyInstructionNull.h"
#include "KyFotoKit.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// An instruction whose neutrality is chosen and whose live copies are
// counted, to see that kits own exactly one each.
class CountedInstruction : public KyFotoAssemblyInstruction
{
public:
    CountedInstruction(bool neutralBitmap, bool neutralMetaData, int tag = 0)
        : m_neutralBitmap(neutralBitmap)
        , m_neutralMetaData(neutralMetaData)
        , m_tag(tag)
    {
        ++live;
    }
    CountedInstruction(const CountedInstruction &other)
        : KyFotoAssemblyInstruction(other)
        , m_neutralBitmap(other.m_neutralBitmap)
        , m_neutralMetaData(other.m_neutralMetaData)
        , m_tag(other.m_tag)
    {
        ++live;
    }
    ~CountedInstruction() override { --live; }

    bool isNeutralToBitmap() const override { return m_neutralBitmap; }
    bool isNeutralToMetaData() const override { return m_neutralMetaData; }
    KyFotoAssemblyInstruction *clone() const override { return new CountedInstruction(*this); }
    KyDrawable assemble(const KyFoto &) const override { return KyDrawable(); }
    QRect targetRect(const QRect &rect) const override { return rect.adjusted(m_tag, 0, 0, 0); }

    int tag() const { return m_tag; }

    static int live;

private:
    bool m_neutralBitmap;
    bool m_neutralMetaData;
    int m_tag;
};

int CountedInstruction::live = 0;

int tagOf(const KyFotoKit &kit)
{
    const auto *counted = dynamic_cast<const CountedInstruction *>(&kit.instructions());
    return counted ? counted->tag() : -1;
}

TEST(KyFotoAssemblyInstruction, NeutralOnlyWhenNeutralToBoth)
{
    EXPECT_TRUE(CountedInstruction(true, true).isNeutral());
    EXPECT_FALSE(CountedInstruction(true, false).isNeutral());
    EXPECT_FALSE(CountedInstruction(false, true).isNeutral());
    EXPECT_FALSE(CountedInstruction(false, false).isNeutral());
    EXPECT_TRUE(CountedInstruction(true, true).refAreaID().isEmpty());
    EXPECT_EQ(CountedInstruction(true, true).stripColor(), QColor(Qt::black));
}

TEST(KyFotoAssemblyInstructionNull, ChangesNothingAndIsShared)
{
    const KyFotoAssemblyInstructionNull &shared = KyFotoAssemblyInstructionNull::null();
    EXPECT_EQ(&shared, &KyFotoAssemblyInstructionNull::null());
    EXPECT_TRUE(shared.isNeutral());
    EXPECT_EQ(shared.targetRect(QRect(10, 20, 30, 40)), QRect(10, 20, 30, 40));
    EXPECT_TRUE(shared.refAreaID().isEmpty());
    EXPECT_EQ(shared.stripColor(), QColor(Qt::black));

    const std::unique_ptr<KyFotoAssemblyInstruction> clone(shared.clone());
    EXPECT_NE(dynamic_cast<KyFotoAssemblyInstructionNull *>(clone.get()), nullptr);
    EXPECT_NE(clone.get(), &shared);
}

TEST(KyFotoAssemblyInstructionNull, AssemblesTheSourceAtTheThousandClass)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("wide.png"));
    QImage pixels(1600, 800, QImage::Format_RGB32);
    pixels.fill(Qt::darkGreen);
    ASSERT_TRUE(pixels.save(path));

    const KyFoto source{QFileInfo(path)};
    const KyDrawable assembled = KyFotoAssemblyInstructionNull().assemble(source);
    ASSERT_FALSE(assembled.isNull());
    EXPECT_EQ(assembled.size(), QSize(1000, 500));
    EXPECT_EQ(source.createKit().assemble().size(), QSize(1000, 500));

    EXPECT_TRUE(KyFotoAssemblyInstructionNull().assemble(KyFoto()).isNull());
    // A photo whose file is gone gets the drawable cache's card for a
    // missing photo, not a picture of its own.
    const KyFoto gone{QFileInfo(folder.filePath("gone.png"))};
    EXPECT_NE(KyFotoAssemblyInstructionNull().assemble(gone).size(), QSize(1000, 500));
    EXPECT_EQ(KyFotoAccess::fotoHealth(gone), FOTO_HEALTH_MISSING);
}

TEST(KyFotoKit, DefaultKitHasNoSourceAndTheNeutralInstruction)
{
    const KyFotoKit kit;
    EXPECT_FALSE(kit.source().isValid());
    EXPECT_TRUE(kit.isNeutral());
    EXPECT_NE(dynamic_cast<const KyFotoAssemblyInstructionNull *>(&kit.instructions()), nullptr);
    EXPECT_TRUE(kit.assemble().isNull());
}

TEST(KyFotoKit, EveryKitOwnsExactlyOneInstruction)
{
    const int before = CountedInstruction::live;
    {
        const KyFoto foto{QFileInfo(QStringLiteral("/photos/kit.jpg"))};
        KyFotoKit first(foto, CountedInstruction(false, true, 1));
        EXPECT_EQ(CountedInstruction::live, before + 1);
        EXPECT_FALSE(first.isNeutral());
        EXPECT_EQ(first.source(), foto);

        KyFotoKit second(first);
        second.setInstructions(CountedInstruction(true, true, 2));
        EXPECT_EQ(tagOf(first), 1);
        EXPECT_EQ(tagOf(second), 2);
        EXPECT_EQ(CountedInstruction::live, before + 2);

        KyFotoKit &alias = first;
        first = alias;
        EXPECT_EQ(tagOf(first), 1);
        EXPECT_EQ(first.source(), foto);

        for (int round = 0; round < 5; ++round) {
            first = second;
            second.setInstructions(CountedInstruction(true, true, 10 + round));
            first.setInstructions(first.instructions());
        }
        EXPECT_EQ(tagOf(first), 13);
        EXPECT_EQ(tagOf(second), 14);
        EXPECT_EQ(CountedInstruction::live, before + 2);

        second.setFoto(KyFoto());
        EXPECT_FALSE(second.source().isValid());
        EXPECT_EQ(first.source(), foto);
    }
    EXPECT_EQ(CountedInstruction::live, before);
}

} // namespace
