#include "KyMetaDataField.h"

#include <gtest/gtest.h>

namespace {

struct FieldCase
{
    const char *name;
    const char *text;
    qint32 value;
    const char *keyword;
    QStringList keys;
    bool stringField;
    bool geoField;
};

class KyMetaDataFieldTableTest : public testing::TestWithParam<FieldCase>
{
};

TEST_P(KyMetaDataFieldTableTest, decodesToKeysAndKinds)
{
    const FieldCase &c = GetParam();
    const KyMetaDataField field{QString::fromUtf8(c.text)};
    EXPECT_EQ(qint32(field.value()), c.value);
    EXPECT_EQ(field.toString(), QString::fromUtf8(c.keyword));
    EXPECT_EQ(field.exiv2Keys(), c.keys);
    EXPECT_EQ(field.isStringValueField(), c.stringField);
    EXPECT_EQ(field.isGeoPositionArcField(), c.geoField);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, KyMetaDataFieldTableTest,
    testing::Values(
        FieldCase{"none", "", 0, "", {}, false, false},
        FieldCase{"unknown", "shutter", 0, "", {}, false, false},
        FieldCase{"title", "originalFilename", 1, "originalFilename",
                  {"Exif.Image.XPTitle", "Iptc.Application2.Caption", "Xmp.dc.title"}, true, false},
        // Decoding trims, so the text without the stored trailing blank names the field.
        FieldCase{"descriptionKeepsTrailingBlank", "exifImageDescription", 2, "exifImageDescription ",
                  {"Xmp.dc.description"}, true, false},
        FieldCase{"keywordsAnyCase", "KEYWORDS", 4, "keywords",
                  {"Iptc.Application2.Keywords", "Xmp.dc.subject", "Exif.Image.XPKeywords"}, true, false},
        FieldCase{"copyright", "copyright", 8, "copyright", {"Exif.Image.Copyright", "Xmp.xmpRights.Owner"}, true,
                  false},
        FieldCase{"author", "author", 16, "author",
                  {"Exif.Image.Artist", "Exif.Image.XPAuthor", "Iptc.Application2.Byline"}, true, false},
        FieldCase{"userCommentFirstKeyTwice", "exifUserComment", 32, "exifUserComment",
                  {"Exif.Photo.UserComment", "Xmp.exif.UserComment", "Exif.Image.XPComment",
                   "Exif.Photo.UserComment"},
                  true, false},
        FieldCase{"dateHintHasNoKeys", "dateHint", 64, "dateHint", {}, true, false},
        FieldCase{"ratingHasNoKeys", "rating", 128, "rating", {}, true, false},
        FieldCase{"software", "exifSoftware", 256, "exifSoftware",
                  {"Exif.Image.Software", "Xmp.xmp.CreatorTool", "Xmp.dc.creator"}, true, false},
        FieldCase{"make", "exifMake", 512, "exifMake", {"Exif.Image.Make"}, true, false},
        FieldCase{"model", "exifModel", 1024, "exifModel", {"Exif.Image.Model"}, true, false},
        FieldCase{"rotation", "rotation", 2048, "rotation", {}, true, false},
        FieldCase{"latitude", "gpsLatitudeInDegreesNorth", 4096, "gpsLatitudeInDegreesNorth", {}, false, true},
        FieldCase{"longitude", "gpsLongitudeInDegreesEast", 8192, "gpsLongitudeInDegreesEast", {}, false, true},
        FieldCase{"bothCoordinates", "gpsLatitudeInDegreesNorth,gpsLongitudeInDegreesEast", 12288, "", {}, true,
                  false},
        FieldCase{"combinationHasNoKeys", "copyright,author", 24, "", {}, true, false}),
    [](const testing::TestParamInfo<FieldCase> &info) { return info.param.name; });

TEST(KyMetaDataFieldTest, canonicalKeywordOfTheDescriptionKeepsItsBlank)
{
    const KyMetaDataField description(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION);
    EXPECT_EQ(description.toString(), QStringLiteral("exifImageDescription "));
    // The stored keyword decodes back to the field, so a keyword-to-value map
    // written with it is read back.
    EXPECT_EQ(KyMetaDataField(description.toString()).value(), META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION);
}

} // namespace
