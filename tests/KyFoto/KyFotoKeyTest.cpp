#include "KyExternalDatabase.h"
#include "KyFoto.h"
#include "KyFotoKeyExternalService.h"
#include "KyFotoKeyFileInfo.h"
#include "KyFotoKeyNull.h"
#include "KyFotoKeyRelativePath.h"
#include "KyFotoKit.h"
#include "KyFotoAssemblyInstruction.h"
#include "KyFotoRetriever.h"
#include "KyFotoRetrieverInterfaceNull.h"
#include "KyFotoSourceAbilities.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyTestSupport.h"
#include "KyVideoFrameIndex.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

qint32 abilityBits(const KyFotoKey &key)
{
    return qint32(key.abilities().value());
}

void touchFile(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
}

// An outside store with one known photo, counting how often it is asked.
class KeyTestStore : public KyExternalDatabase
{
public:
    KyExternalFoto findExternalFoto(const KyExternalId &id) const override
    {
        ++lookups;
        if (id.remoteId() == QLatin1String("p1"))
            return KyExternalFoto(QStringLiteral("beach.jpg"), QStringLiteral("beach-fast.jpg"));
        return KyExternalFoto();
    }
    QString filenameHint(const KyExternalId &id, const QSize &) const override { return id.remoteId(); }
    KyMediaFormatList convertableFileFormats(const KyExternalId &) const override
    {
        KyMediaFormatList formats;
        formats.append(KyMediaFormat(MEDIA_FORMAT_JPEG));
        return formats;
    }
    KyMediaFormat mediaFormat(const KyExternalId &) const override { return KyMediaFormat(MEDIA_FORMAT_JPEG); }
    KyFotoRetrieverInterface *createRetrieverInterface(const KyExternalId &) const override
    {
        return new KyFotoRetrieverInterfaceNull;
    }
    mutable int lookups = 0;
};

TEST(KyFotoKeyFileInfo, UrlNamesAndResourcesOfFilesAndFrames)
{
    const KyFotoKeyFileInfo still(QStringLiteral("/videos/clip.mp4"), KyVideoFrameIndex());
    EXPECT_EQ(still.url(), QUrl::fromLocalFile(QStringLiteral("/videos/clip.mp4")));
    EXPECT_FALSE(still.url().hasQuery());
    EXPECT_EQ(still.filenameHint(), QStringLiteral("clip"));
    EXPECT_EQ(still.description(), QStringLiteral("clip.mp4"));
    EXPECT_EQ(still.fileExtensionHint(), QStringLiteral("mp4"));
    EXPECT_EQ(still.resources(), KyResourceIDSet{QStringLiteral("/videos/clip.mp4")});
    EXPECT_TRUE(still.isLocalFile());
    EXPECT_TRUE(still.isValid());
    EXPECT_TRUE(still.externalId().isNull());

    const KyFotoKeyFileInfo first(QStringLiteral("/videos/clip.mp4"), KyVideoFrameIndex(0));
    EXPECT_EQ(QUrlQuery(first.url()).queryItemValue(QStringLiteral("frame")), QStringLiteral("0"));
    EXPECT_NE(first, still);

    const KyFotoKeyFileInfo twelfth(QDir(QStringLiteral("/videos")), QStringLiteral("clip.mp4"), KyVideoFrameIndex(12));
    EXPECT_EQ(twelfth.filenameHint(), QStringLiteral("clip-12"));
    EXPECT_EQ(twelfth.frameIndex(), KyVideoFrameIndex(12));
    EXPECT_TRUE(still < twelfth);
    EXPECT_FALSE(twelfth < still);

    const KyFotoKeyFileInfo empty{QString(), KyVideoFrameIndex()};
    EXPECT_FALSE(empty.isValid());
}

TEST(KyFotoKeyFileInfo, TellsFilesApartBeyondTheHash)
{
    const KyFotoKeyFileInfo left(QStringLiteral("/one/IMG_1.JPG"), KyVideoFrameIndex());
    const KyFotoKeyFileInfo right(QStringLiteral("/two/IMG_1.JPG"), KyVideoFrameIndex());
    EXPECT_EQ(left.hash(), right.hash());
    EXPECT_FALSE(left == right);
    EXPECT_TRUE(left != right);

    const KyFotoKeyFileInfo upper(QStringLiteral("/One/IMG_1.JPG"), KyVideoFrameIndex());
    EXPECT_NE(left, upper);

    const KyFotoKeyFileInfo again(QStringLiteral("/one/IMG_1.JPG"), KyVideoFrameIndex());
    EXPECT_EQ(left, again);
    EXPECT_FALSE(left != again);
    EXPECT_FALSE(left < again);
    EXPECT_FALSE(again < left);
    // Same frame: the resource sets decide, one way only.
    EXPECT_NE(left < right, right < left);
}

TEST(KyFotoKeyFileInfo, FormatsComeFromTheMediaLoader)
{
    const KyFotoKeyFileInfo jpeg(QStringLiteral("/photos/a.jpg"), KyVideoFrameIndex());
    EXPECT_EQ(jpeg.mediaFormat(), KyMediaFormat(MEDIA_FORMAT_JPEG));
    const KyMediaFormatList formats = jpeg.convertableFileFormats();
    ASSERT_FALSE(formats.isEmpty());
    EXPECT_EQ(formats.first(), KyMediaFormat(MEDIA_FORMAT_JPEG));
}

TEST(KyFotoKeyFileInfo, AbilitiesFollowWritabilityAndFormat)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    touchFile(folder.filePath(QStringLiteral("w.jpg")));
    touchFile(folder.filePath(QStringLiteral("w.heic")));

    EXPECT_EQ(abilityBits(KyFotoKeyFileInfo(folder.filePath(QStringLiteral("w.jpg")), KyVideoFrameIndex())), 0x5FF);
    EXPECT_EQ(abilityBits(KyFotoKeyFileInfo(folder.filePath(QStringLiteral("w.heic")), KyVideoFrameIndex())), 0x5E1);
    // A file that cannot be written (here: not there yet) in a folder that
    // can: the writing bits go, the folder bit comes.
    EXPECT_EQ(abilityBits(KyFotoKeyFileInfo(folder.filePath(QStringLiteral("new.jpg")), KyVideoFrameIndex())),
              0x15C0);
    EXPECT_EQ(abilityBits(KyFotoKeyFileInfo(folder.filePath(QStringLiteral("no/such/x.jpg")), KyVideoFrameIndex())),
              0x5C0);
}

TEST(KyFotoKeyFileInfo, AttributesAreReadAgainWhenCloned)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("later.jpg"));
    const KyFotoKeyFileInfo before(path, KyVideoFrameIndex());
    EXPECT_FALSE(before.medium().fileInfo().exists());
    touchFile(path);
    const std::unique_ptr<KyFotoKey> clone(before.clone());
    EXPECT_EQ(abilityBits(*clone), 0x5FF);
    EXPECT_EQ(*clone, before);
}

TEST(KyFotoKeyFileInfo, NewFileOfAFormatTakesAFreeName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const KyFotoKeyFileInfo first(QDir(folder.path()), KyMediaFormat(MEDIA_FORMAT_PNG), KyVideoFrameIndex());
    const QFileInfo firstFile = first.medium().fileInfo();
    EXPECT_EQ(firstFile.suffix(), QStringLiteral("png"));
    EXPECT_EQ(firstFile.absolutePath(), QDir(folder.path()).absolutePath());
    EXPECT_FALSE(firstFile.exists());

    touchFile(firstFile.absoluteFilePath());
    const KyFotoKeyFileInfo second(QDir(folder.path()), KyMediaFormat(MEDIA_FORMAT_PNG), KyVideoFrameIndex());
    EXPECT_NE(second.medium().fileInfo().fileName(), firstFile.fileName());
    EXPECT_FALSE(second.medium().fileInfo().exists());

    // A format nobody reads becomes one the loaders support.
    const KyFotoKeyFileInfo fallback(QDir(folder.path()), KyMediaFormat(), KyVideoFrameIndex());
    EXPECT_TRUE(fallback.mediaFormat().isValid());
    EXPECT_NE(fallback.mediaFormat(), KyMediaFormat());
}

TEST(KyFotoKeyFileInfo, UrlPassedAsPathIsWarnedAboutAndKept)
{
    KyTest::MessageCapture messages;
    const KyFotoKeyFileInfo odd(QStringLiteral("/work/file:/photos/a.jpg"), KyVideoFrameIndex());
    ASSERT_FALSE(messages.warnings().isEmpty());
    EXPECT_TRUE(messages.warnings().first().contains(
        QStringLiteral("unsauberes handling von URLs! Siehe KyTemplateAreaDefinitionImageAbstract::foto()")));
    EXPECT_TRUE(odd.isValid());
    EXPECT_EQ(odd.url(), QUrl::fromLocalFile(QStringLiteral("/work/file:/photos/a.jpg")));
}

TEST(KyFotoKeyRelativePath, KeepsThePathAsGivenInItsUrlOnly)
{
    const KyFotoKeyRelativePath relative(QFileInfo(QStringLiteral("sub/a b.jpg")));
    EXPECT_EQ(relative.url().scheme(), QStringLiteral("relative"));
    EXPECT_EQ(relative.url().path(), QStringLiteral("sub/a b.jpg"));
    EXPECT_FALSE(relative.url().hasQuery());
    EXPECT_EQ(relative.resources(), KyResourceIDSet{QDir::current().absoluteFilePath(QStringLiteral("sub/a b.jpg"))});

    const std::unique_ptr<KyFotoKey> clone(relative.clone());
    EXPECT_EQ(clone->url(), relative.url());
    const KyFotoKeyFileInfo absolute(QDir::current().absoluteFilePath(QStringLiteral("sub/a b.jpg")),
                                     KyVideoFrameIndex());
    EXPECT_NE(absolute, relative);
}

TEST(KyFotoKeyNull, AnswersForNoPhoto)
{
    const KyFotoKeyNull key;
    EXPECT_EQ(abilityBits(key), 0x5FF);
    EXPECT_EQ(key.filenameHint(), QStringLiteral("INVALID"));
    EXPECT_EQ(key.hash(), 0u);
    EXPECT_FALSE(key.isValid());
    EXPECT_TRUE(key.sortString().isEmpty());
    EXPECT_TRUE(key.resources().isEmpty());
    EXPECT_EQ(key.mediaFormat(), KyMediaFormat());
    const std::unique_ptr<KyFotoKey> clone(key.clone());
    EXPECT_EQ(*clone, key);
    EXPECT_EQ(KyFoto(key).createRetriever().hash(), 0u);
}

TEST(KyFotoKeyExternalService, ValidOnlyWithARemoteIdAndAsksItsStore)
{
    KeyTestStore store;
    KeyTestStore otherStore;
    const KyExternalId id(QUrl(QStringLiteral("https://store.example/album#p1")));
    const KyFotoKeyExternalService key(&store, id);
    EXPECT_TRUE(key.isValid());
    EXPECT_FALSE(key.isLocalFile());
    EXPECT_EQ(key.url(), id.url());
    EXPECT_EQ(key.externalId(), id);
    EXPECT_EQ(key.hash(), qHash(id.url().toString(), 0));
    EXPECT_EQ(key.resources(), KyResourceIDSet{id.url().toString()});
    EXPECT_EQ(key.description(), QStringLiteral("beach.jpg"));
    EXPECT_EQ(key.descriptionFast(), QStringLiteral("beach-fast.jpg"));
    EXPECT_EQ(key.sortString(), QStringLiteral("beach.jpg"));
    EXPECT_EQ(key.filenameHint(), QStringLiteral("p1"));
    EXPECT_EQ(key.mediaFormat(), KyMediaFormat(MEDIA_FORMAT_JPEG));
    EXPECT_EQ(KyFotoKeyExternalService(&otherStore, id), key);

    const KyFotoKeyExternalService noRemoteId(&store, KyExternalId(QUrl(QStringLiteral("https://store.example/album"))));
    store.lookups = 0;
    EXPECT_FALSE(noRemoteId.isValid());
    EXPECT_TRUE(noRemoteId.description().isEmpty());
    EXPECT_TRUE(noRemoteId.descriptionFast().isEmpty());
    EXPECT_EQ(store.lookups, 0);

    const KyFotoKeyExternalService storeless(nullptr, id);
    EXPECT_TRUE(storeless.description().isEmpty());
    EXPECT_EQ(storeless.mediaFormat(), KyMediaFormat());
}

TEST(KyFotoKey, InequalityIsTheNegationOfEquality)
{
    // Same frame and resources, different URLs: not equal, so unequal.
    const KyFotoKeyFileInfo file(QStringLiteral("/photos/a.jpg"), KyVideoFrameIndex());
    const KyFotoKeyRelativePath relative(QFileInfo(QStringLiteral("/photos/a.jpg")));
    ASSERT_EQ(file.resources(), relative.resources());
    ASSERT_EQ(file.hash(), relative.hash());
    EXPECT_FALSE(file == relative);
    EXPECT_TRUE(file != relative);
}

TEST(KyFotoKey, KitsAndRetrieversOfPlainPhotos)
{
    const KyFoto foto{QFileInfo(QStringLiteral("/photos/k.jpg"))};
    const KyFotoKit kit = foto.createKit();
    EXPECT_EQ(kit.source(), foto);
    EXPECT_TRUE(kit.isNeutral());

    const KyFotoRetriever retriever = foto.createRetriever();
    EXPECT_EQ(retriever, KyFoto(QFileInfo(QStringLiteral("/photos/k.jpg"))).createRetriever());
    EXPECT_NE(retriever, KyFoto(QFileInfo(QStringLiteral("/photos/l.jpg"))).createRetriever());
    EXPECT_NE(retriever, KyFoto().createRetriever());
    EXPECT_EQ(KyFoto().createRetriever(), KyFoto().createRetriever());
}

} // namespace
