#include "KyExternalAlbumType.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoSourceAbilities.h"
#include "KyOnlineServiceType.h"

#include <gtest/gtest.h>

namespace {

// One keyword enumeration seen through plain ints, so that the rows of all
// three tables share one test.
struct KeywordCodec
{
    std::function<int(const QString &)> decode;
    std::function<QString(int)> encode;
    std::function<QString(int)> encodeCSV;
};

template <class Wrapper, typename E>
KeywordCodec codecOf()
{
    return {[](const QString &text) { return int(Wrapper(text).value()); },
            [](int value) { return Wrapper(E(value)).encode(); },
            [](int value) { return Wrapper(E(value)).encodeCSV(); }};
}

struct KeywordCase
{
    const char *rowName;
    KeywordCodec codec;
    const char *text;
    int decoded;
    // What the decoded value encodes as.
    const char *encoded;
};

void PrintTo(const KeywordCase &row, std::ostream *out)
{
    *out << row.rowName;
}

const KeywordCodec kNature = codecOf<KyFotoRelationshipNature, KyFotoRelationshipNatureEnum>();
const KeywordCodec kAlbum = codecOf<KyExternalAlbumType, KyExternalAlbumTypeEnum>();
const KeywordCodec kService = codecOf<KyOnlineServiceType, KyOnlineServiceTypeEnum>();

const KeywordCase kKeywordCases[] = {
    {"natureAnyIgnoresCase", kNature, "relationship_any", 7, "RELATIONSHIP_ANY"},
    {"natureOneToOneCopy", kNature, "RELATIONSHIP_ONE_TO_ONE_COPY", 1, "RELATIONSHIP_ONE_TO_ONE_COPY"},
    {"natureFrame", kNature, "RELATIONSHIP_IS_FRAME_OF", 4, "RELATIONSHIP_IS_FRAME_OF"},
    {"natureCombined", kNature, "RELATIONSHIP_MODIFIED_COPY, RELATIONSHIP_IS_FRAME_OF", 6, ""},
    {"natureUnknown", kNature, "RELATIONSHIP_UNKNOWN", 0, "RELATIONSHIP_UNKNOWN"},
    {"albumEmptyTextIsZero", kAlbum, "", 0, ""},
    {"albumUnknownTextIsZero", kAlbum, "PANORAMA", 0, ""},
    {"albumYear", kAlbum, "YEAR", 8, "YEAR"},
    {"albumEvent", kAlbum, "event", 2048, "EVENT"},
    {"albumCreatorOthersDecodesToTheLaterValue", kAlbum, "CREATOR_OTHERS", 0x8000, "CREATOR_OTHERS"},
    {"albumCreatorMeDecodesToTheLaterValue", kAlbum, "CREATOR_ME", 0x10000, "CREATOR_ME"},
    {"albumRoot", kAlbum, "ROOT", 0x4000, "ROOT"},
    {"albumSeveral", kAlbum, "ALBUM,FACE", 3, ""},
    {"serviceUnknownSpeltAsStored", kService, "online_sevice_unknown", 0, "online_sevice_unknown"},
    {"servicePixhold", kService, "pixhold", 1, "pixhold"},
    {"serviceInstagram", kService, "Instagram", 8, "instagram"},
    {"serviceGooglePhotos", kService, "googlephotos", 32, "googlephotos"},
};

class KyFotoKeywordTest : public ::testing::TestWithParam<KeywordCase>
{
};

TEST_P(KyFotoKeywordTest, decodesAndEncodesByTheKeywordTable)
{
    const KeywordCase &row = GetParam();
    const int value = row.codec.decode(QString::fromLatin1(row.text));
    EXPECT_EQ(value, row.decoded);
    EXPECT_EQ(row.codec.encode(value).toStdString(), row.encoded);
}

INSTANTIATE_TEST_SUITE_P(KyFoto, KyFotoKeywordTest, ::testing::ValuesIn(kKeywordCases),
                         [](const ::testing::TestParamInfo<KeywordCase> &info) { return std::string(info.param.rowName); });

TEST(KyFotoEnumerationsTest, oldCreatorBitsStillEncodeUnderTheCreatorKeywords)
{
    EXPECT_EQ(kAlbum.encode(0x1000), QStringLiteral("CREATOR_OTHERS"));
    EXPECT_EQ(kAlbum.encode(0x2000), QStringLiteral("CREATOR_ME"));
    // Lowest bit first.
    EXPECT_EQ(kAlbum.encodeCSV(0x8000 | 0x8 | 0x1), QStringLiteral("ALBUM, YEAR, CREATOR_OTHERS"));
    // The table's lower-cased keys: the later value took the keyword over.
    EXPECT_EQ(KyExternalAlbumType(EXTERNAL_ALBUM_TYPE_CREATOR_OTHERS).allPossibleKeywords(),
              QStringList({"creator_others"}));
    EXPECT_TRUE(KyExternalAlbumType(EXTERNAL_ALBUM_TYPE_CREATOR_OTHERS_OLD).allPossibleKeywords().isEmpty());
}

TEST(KyFotoEnumerationsTest, relationshipMasksSelectRelatives)
{
    const KyFotoRelationshipNature any(RELATIONSHIP_ANY);
    for (KyFotoRelationshipNatureEnum nature :
         {RELATIONSHIP_ONE_TO_ONE_COPY, RELATIONSHIP_MODIFIED_COPY, RELATIONSHIP_IS_FRAME_OF}) {
        EXPECT_TRUE(any.matches(nature)) << nature;
    }
    EXPECT_FALSE(any.matches(RELATIONSHIP_UNKNOWN));
    EXPECT_FALSE(KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY).matches(RELATIONSHIP_MODIFIED_COPY));
}

TEST(KyFotoEnumerationsTest, sourceAbilitiesAreABitSetWithoutKeywords)
{
    const auto bit = [](int value) { return KyFotoSourceAbilitiesEnum(value); };
    KyFotoSourceAbilities abilities;
    EXPECT_FALSE(abilities.isValid());
    abilities |= bit(0x1);
    abilities |= bit(0x4);
    EXPECT_TRUE(abilities.matches(bit(0x4)));
    EXPECT_TRUE(abilities.matches(bit(0x6)));
    EXPECT_TRUE(abilities.containsAll(bit(0x5)));
    EXPECT_FALSE(abilities.containsAll(bit(0x6)));
    abilities.exclude(bit(0x1));
    EXPECT_EQ(abilities, KyFotoSourceAbilities(bit(0x4)));
}

TEST(KyFotoEnumerationsDeathTest, sourceAbilitiesAsTextEndTheProgram)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    const char message[] = "KyFotoSourceAbilities::fillTable\\(KyEnumToStringTable<ENUM> \\* theTable\\) const "
                           "wird nicht gef";
    EXPECT_DEATH(KyFotoSourceAbilities(KyFotoSourceAbilitiesEnum(1)).encode(), message);
    EXPECT_DEATH(KyFotoSourceAbilities(QStringLiteral("anything")), message);
}

} // namespace
