#include "KyExternalAlbumType.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoSourceAbilities.h"
#include "KyOnlineServiceType.h"
#include "KyUploadToDoOptions.h"
#include "KyViewTypePersons.h"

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
const KeywordCodec kPersons = codecOf<KyViewTypePersons, KyViewTypePersonsEnum>();
const KeywordCodec kUpload = codecOf<KyUploadToDoOptions, KyUploadToDoOptionsEnum>();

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
    {"personsFaceOnlyTrimmedAnyCase", kPersons, " Show Face Only ", 4, "show face only"},
    {"personsNone", kPersons, "show no persons", 1, "show no persons"},
    {"personsSelected", kPersons, "SHOW SELECTED PERSONS", 3, "show selected persons"},
    {"personsAllCovered", kPersons, "show all covered persons", 5, "show all covered persons"},
    {"uploadTwoOptions", kUpload, "addDateHint,ignoreDoublettes", 3, ""},
    {"uploadEventBounds", kUpload, "adapteventbounds", 4, "AdaptEventBounds"},
    {"uploadUnknownIsNone", kUpload, "uploadTwice", 0, ""},
    {"uploadEmptyIsNone", kUpload, "", 0, ""},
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

TEST(KyFotoEnumerationsTest, uploadOptionsListTheirKeywordsLowestBitFirst)
{
    const KyUploadToDoOptions options(QStringLiteral("AdaptEventBounds, addDateHint"));
    EXPECT_EQ(int(options.value()), 5);
    EXPECT_EQ(options.encodeCSV(), QStringLiteral("addDateHint, AdaptEventBounds"));
    EXPECT_TRUE(options.matches(UPLOAD_TODO_OPTION_ADAPT_EVENT_BOUNDS));
    EXPECT_FALSE(options.matches(UPLOAD_TODO_OPTION_IGNORE_DOUBLETTES));
}

TEST(KyFotoEnumerationsTest, personsDrawnWholeOnlyForAllOrSelected)
{
    const bool expected[] = {false, false, true, true, false, false};
    for (int value = 0; value <= 5; ++value)
        EXPECT_EQ(KyViewTypePersons(KyViewTypePersonsEnum(value)).showAllOrSelected(), expected[value]) << value;
}

TEST(KyFotoEnumerationsTest, personsViewTypeTravelsAsARegisteredValue)
{
    const int type = QMetaType::type("KyViewTypePersons");
    ASSERT_NE(type, int(QMetaType::UnknownType));
    const QVariant variant(type, nullptr);
    EXPECT_TRUE(variant.canConvert<KyViewTypePersons>());
    const QVariant face = QVariant::fromValue(KyViewTypePersons(VIEW_TYPE_PERSONS_SHOW_FACE_ONLY));
    EXPECT_EQ(face.userType(), type);
    EXPECT_EQ(face.value<KyViewTypePersons>(), KyViewTypePersons(VIEW_TYPE_PERSONS_SHOW_FACE_ONLY));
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
