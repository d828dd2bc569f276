#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyFotoList.h"
#include "KyFotoMimeData.h"

#include <QDataStream>
#include <QDebug>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

KyFoto dragFoto(const QString &name)
{
    return KyFoto(QFileInfo(QStringLiteral("/photos/drag/") + name));
}

// Exposes the reading that QMimeData does on behalf of a drop target.
class MimeDataProbe : public KyFotoMimeData
{
public:
    using KyFotoMimeData::KyFotoMimeData;
    using KyFotoMimeData::retrieveData;
};

TEST(KyFotoMimeDataTest, CarriesTheHealthyPhotosInBothFormats)
{
    const KyFoto shown = dragFoto("shown.jpg");
    const KyFoto broken = dragFoto("broken.jpg");
    KyFotoAccess::setFotoHealth(broken, FOTO_HEALTH_BROKEN);

    const MimeDataProbe data(KyFotoList{shown, broken, dragFoto("second.png")});
    const KyFotoList carried{shown, dragFoto("second.png")};
    EXPECT_EQ(data.fotoList(), carried);
    EXPECT_EQ(MimeDataProbe(shown).fotoList(), KyFotoList{shown});
    EXPECT_TRUE(MimeDataProbe().fotoList().isEmpty());

    EXPECT_EQ(data.formats(), (QStringList{"vemo/foto-list", "text/uri-list"}));
    EXPECT_TRUE(data.hasFormat("vemo/foto-list"));
    EXPECT_TRUE(data.hasFormat("text/uri-list"));
    EXPECT_FALSE(data.hasFormat("text/plain"));

    // Asked for the user type, the own format answers the list; for any
    // other type nothing.
    const QVariant list = data.retrieveData("vemo/foto-list", QVariant::UserType);
    EXPECT_EQ(list.value<KyFotoList>(), carried);
    EXPECT_FALSE(data.retrieveData("vemo/foto-list", QVariant::String).isValid());
    EXPECT_FALSE(data.retrieveData("text/plain", QVariant::String).isValid());
    EXPECT_EQ(data.retrieveData("text/uri-list", QVariant::List).toList(), carried.toUrlVariantList());
    // What another program reads.
    EXPECT_EQ(data.urls(), carried.toUrlList());
}

QByteArray serialised(const QList<QUrl> &urls)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << urls;
    return bytes;
}

struct PayloadCase
{
    const char *name;
    QByteArray payload;
    QList<QUrl> urls;
};

class KyFotoMimeDataPayloadTest : public ::testing::TestWithParam<PayloadCase>
{
};

// Drops from other programs: whatever the bytes, the reader ends, with the
// URLs of a whole list or with none.
TEST_P(KyFotoMimeDataPayloadTest, ReadsWholeListsOnly)
{
    QMimeData drop;
    drop.setData(KyFotoMimeData::MIME_TYPE_KY_APPLE_PHOTOS, GetParam().payload);
    // The photo app's format is preferred over the URIs that come along.
    drop.setUrls({QUrl("file:///elsewhere/ignored.jpg")});
    EXPECT_EQ(KyFotoMimeData::carefulUrls(&drop), GetParam().urls);
}

const QList<QUrl> twoUrls{QUrl("file:///p/a b.jpg"), QUrl("file:///v/clip.mov?frame=3")};

INSTANTIATE_TEST_SUITE_P(
    Payloads, KyFotoMimeDataPayloadTest,
    ::testing::Values(
        PayloadCase{"Whole", serialised(twoUrls), twoUrls},
        PayloadCase{"EmptyList", serialised({}), {}},
        PayloadCase{"NoBytes", QByteArray(), {}},
        PayloadCase{"CountCutShort", QByteArray::fromHex("0000"), {}},
        PayloadCase{"LastUrlCutShort", serialised(twoUrls).chopped(4), {}},
        // Four bytes asking for two billion URLs used to reserve room for
        // them before reading one.
        PayloadCase{"HugeCountAlone", QByteArray::fromHex("7fffffff"), {}},
        PayloadCase{"AllBitsCount", QByteArray::fromHex("ffffffff"), {}},
        PayloadCase{"CountBeyondTheBytes", QByteArray::fromHex("10000000") + serialised(twoUrls).mid(4), {}},
        PayloadCase{"UrlLengthBeyondTheBytes", QByteArray::fromHex("0000000100fffff0") + "file:///x.jpg", {}}),
    [](const ::testing::TestParamInfo<PayloadCase> &info) { return info.param.name; });

TEST(KyFotoMimeDataTest, CarefulUrlsOfOtherDrops)
{
    EXPECT_TRUE(KyFotoMimeData::carefulUrls(nullptr).isEmpty());
    QMimeData files;
    files.setUrls(twoUrls);
    EXPECT_EQ(KyFotoMimeData::carefulUrls(&files), twoUrls);
    QMimeData text;
    text.setText("file:///p/a.jpg");
    EXPECT_TRUE(KyFotoMimeData::carefulUrls(&text).isEmpty());
}

TEST(KyFotoMimeDataTest, DebugOutputPutsEachPhotoOnALine)
{
    const KyFotoList fotos{dragFoto("one.jpg"), dragFoto("two.jpg")};
    QString list;
    QDebug(&list).nospace() << fotos;
    QString expected;
    for (const KyFoto &foto : fotos) {
        QString line;
        QDebug(&line).nospace() << foto;
        expected += line + "\n";
    }
    EXPECT_EQ(list, expected);
    EXPECT_EQ(list.count('\n'), 2);
    EXPECT_TRUE(list.contains("one.jpg"));
}

} // namespace
