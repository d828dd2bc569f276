#include "KyEnumWrapper.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

namespace {

enum KyFlavourEnum : qint32 {
    KyFlavourNone = 0,
    KyFlavourSweet = 1,
    KyFlavourSour = 2,
    KyFlavourSalty = 4,
    KyFlavourBitter = 8,
};

class KyFlavour : public KyEnumWrapper<KyFlavourEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyFlavour, KyFlavourEnum)

protected:
    void fillTable(Table *table) const override
    {
        table->insert(QStringLiteral("sweet"), KyFlavourSweet);
        table->insert(QStringLiteral("sour"), KyFlavourSour);
        table->insert(QStringLiteral("salty"), KyFlavourSalty);
        table->insert(QStringLiteral("bitter"), KyFlavourBitter);
        table->setDefaultString(QStringLiteral("plain"));
        table->setDefaultValue(KyFlavourSweet);
    }
};

enum KyBigSetEnum : qint64 {
    KyBigSetOne = 1,
    KyBigSetBit30 = qint64(1) << 30,
    KyBigSetBit31 = qint64(1) << 31,
};

class KyBigSet : public KyEnumWrapper<KyBigSetEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyBigSet, KyBigSetEnum)

protected:
    void fillTable(Table *table) const override { table->insert(QStringLiteral("one"), KyBigSetOne); }
};

// Its table is first asked for by the concurrency test alone.
enum KyRaceEnum : qint32 { KyRaceA = 1, KyRaceB = 2 };
std::atomic<int> raceFills{0};

class KyRace : public KyEnumWrapper<KyRaceEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyRace, KyRaceEnum)

protected:
    void fillTable(Table *table) const override
    {
        ++raceFills;
        // Widens the window in which a second thread could start filling too.
        QThread::msleep(50);
        table->insert(QStringLiteral("a"), KyRaceA);
        table->insert(QStringLiteral("b"), KyRaceB);
    }
};

// Counts the virtual calls setBit and toggleBits must go through.
class KyCountingFlavour : public KyFlavour
{
public:
    using KyFlavour::KyFlavour;
    int expands = 0;
    int excludes = 0;
    KyEnumWrapper &expandTo(KyFlavourEnum value) override
    {
        ++expands;
        return KyFlavour::expandTo(value);
    }
    KyEnumWrapper &exclude(KyFlavourEnum value) override
    {
        ++excludes;
        return KyFlavour::exclude(value);
    }
};

} // namespace

TEST(KyEnumWrapper, textConstructorAndEncoding)
{
    const KyFlavour flavour(QStringLiteral(" SOUR,salty "));
    EXPECT_EQ(flavour.value(), KyFlavourSour | KyFlavourSalty);
    EXPECT_EQ(flavour.encodeCSV(), QStringLiteral("sour, salty"));
    EXPECT_EQ(flavour.encode(), QStringLiteral("plain"));
    EXPECT_EQ(flavour.encodeBits(), (QStringList{QStringLiteral("sour"), QStringLiteral("salty")}));
    EXPECT_EQ(KyFlavour(KyFlavourBitter).encode(), QStringLiteral("bitter"));

    KyTest::MessageCapture capture;
    EXPECT_EQ(flavour.decodeOneElement(QStringLiteral("umami")), KyFlavourSweet);
    EXPECT_EQ(capture.warnings().size(), 1);
    EXPECT_EQ(flavour.value(), KyFlavourSour | KyFlavourSalty) << "decoding must leave the object unchanged";
}

TEST(KyEnumWrapper, zeroValue)
{
    const KyFlavour none;
    EXPECT_TRUE(none.isNull());
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.countBits(), 0);
    EXPECT_TRUE(none.splitToBits().isEmpty());
    EXPECT_EQ(none.encodeCSV(), QStringLiteral("plain"));
    EXPECT_TRUE(KyFlavour(KyFlavourSour).containsAll(KyFlavourNone));
    EXPECT_FALSE(KyFlavour(KyFlavourSour).matches(KyFlavourNone));
}

TEST(KyEnumWrapper, bitOperations)
{
    KyFlavour flavour(KyFlavourEnum(KyFlavourSweet | KyFlavourSour));
    flavour.toggleBits(KyFlavour(KyFlavourEnum(KyFlavourSour | KyFlavourSalty)));
    EXPECT_EQ(flavour.value(), KyFlavourSweet | KyFlavourSalty);

    flavour.setBit(KyFlavourBitter, false);
    EXPECT_EQ(flavour.value(), KyFlavourSweet | KyFlavourSalty);
    flavour.setBit(KyFlavourBitter, true);
    EXPECT_EQ(flavour.value(), KyFlavourSweet | KyFlavourSalty | KyFlavourBitter);

    EXPECT_TRUE(flavour.containsAll(KyFlavourEnum(KyFlavourSweet | KyFlavourBitter)));
    EXPECT_FALSE(flavour.containsAll(KyFlavourEnum(KyFlavourSweet | KyFlavourSour)));
    EXPECT_TRUE(flavour.matches(KyFlavourEnum(KyFlavourSour | KyFlavourSalty)));
    EXPECT_TRUE(flavour.isConglumerate());
    EXPECT_EQ(flavour.reducedTo(KyFlavourEnum(KyFlavourSalty | KyFlavourSour)), KyFlavourSalty);
    EXPECT_EQ(flavour.value(), KyFlavourSweet | KyFlavourSalty | KyFlavourBitter);

    flavour.exclude(KyFlavour(KyFlavourSweet)).reduceTo(KyFlavourSalty);
    EXPECT_TRUE(flavour.hasValue(KyFlavourSalty));
    EXPECT_TRUE(flavour.hasExactlyOneBit());
    EXPECT_EQ(flavour | KyFlavour(KyFlavourSour), KyFlavourSalty | KyFlavourSour);
    EXPECT_EQ(flavour & KyFlavour(KyFlavourSour), KyFlavourNone);
}

TEST(KyEnumWrapper, setBitAndToggleHonourDerivedOverrides)
{
    KyCountingFlavour flavour(KyFlavourSweet);
    flavour.setBit(KyFlavourSour, true);
    flavour.setBit(KyFlavourSweet, false);
    flavour.toggleBits(KyFlavour(KyFlavourEnum(KyFlavourSour | KyFlavourSalty)));
    EXPECT_EQ(flavour.expands, 2);
    EXPECT_EQ(flavour.excludes, 2);
    EXPECT_EQ(flavour.value(), KyFlavourSalty);
}

TEST(KyEnumWrapper, orderingIsSignedAndWideSetsKeepBit31Positive)
{
    EXPECT_TRUE(KyFlavour(KyFlavourSweet) < KyFlavour(KyFlavourSour));
    EXPECT_TRUE(KyFlavour(KyFlavourSour) <= KyFlavour(KyFlavourSour));
    EXPECT_TRUE(KyFlavour(KyFlavourEnum(qint32(0x80000000u))) < KyFlavour(KyFlavourSweet));

    const KyBigSet bit31(KyBigSetBit31);
    EXPECT_TRUE(bit31 > KyBigSet(KyBigSetBit30));
    EXPECT_TRUE(bit31 > KyBigSet(KyBigSetEnum(KyBigSetBit30 | KyBigSetOne)));
    EXPECT_EQ(bit31.countBits(), 1);
}

TEST(KyEnumWrapper, hashUsesLowBitsAndWorksInSets)
{
    EXPECT_EQ(qHash(KyBigSet(KyBigSetEnum(KyBigSetBit31 | KyBigSetOne)), 0u), 0x80000001u);
    EXPECT_EQ(qHash(KyFlavour(KyFlavourSalty), 3u), 4u ^ 3u);
    QSet<KyFlavour> set{KyFlavour(KyFlavourSour), KyFlavour(KyFlavourSour), KyFlavour(KyFlavourSalty)};
    EXPECT_EQ(set.size(), 2);
    EXPECT_TRUE(set.contains(KyFlavour(KyFlavourSalty)));
}

TEST(KyEnumWrapper, concurrentFirstUseFillsTableOnce)
{
    constexpr int threads = 8;
    std::atomic<int> ready{0};
    std::vector<QString> encoded(threads);
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&, i] {
            ++ready;
            while (ready.load() < threads)
                std::this_thread::yield();
            encoded[i] = KyRace(KyRaceB).encode();
        });
    }
    for (auto &worker : workers)
        worker.join();
    EXPECT_EQ(raceFills.load(), 1);
    for (const QString &text : encoded)
        EXPECT_EQ(text, QStringLiteral("b"));
}
