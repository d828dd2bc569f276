#include "KyFuzzEntries.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

const std::vector<KyFuzzTarget> &kyFuzzTargets()
{
    static const std::vector<KyFuzzTarget> targets = {
        {"xml-document", kyFuzzXmlDocument},
        {"key-value-list", kyFuzzKeyValueList},
        {"product-type", kyFuzzProductType},
        {"article-catalogue", kyFuzzArticleCatalogue},
        {"translation-file", kyFuzzTranslationFile},
        {"gpx-track", kyFuzzGpxTrack},
        {"kml-track", kyFuzzKmlTrack},
        {"kmz-track", kyFuzzKmzTrack},
        {"pasted-html", kyFuzzPastedHtml},
        {"svg-text-style", kyFuzzSvgTextStyle},
        {"text-format", kyFuzzTextFormat},
        {"decoration", kyFuzzDecoration},
        {"media-texts", kyFuzzMediaTexts},
        {"video-file", kyFuzzVideoFile},
        {"imgsource-memory", kyFuzzImgSource},
        {"heif-container", kyFuzzHeifContainer},
        {"icc-profile", kyFuzzIccProfile},
        {"qt-image", kyFuzzQtImage},
        {"svg-image", kyFuzzSvgImage},
        {"image-metadata", kyFuzzImageMetadata},
        {"metadata-value", kyFuzzMetaDataValue},
        {"foto-metadata", kyFuzzFotoMetaData},
        {"image-loader", kyFuzzImageLoader},
        {"foto-builder-urls", kyFuzzFotoBuilderUrls},
        {"foto-drag-data", kyFuzzFotoDragData},
        {"foto-relationships", kyFuzzFotoRelationships},
        {"video-strip-config", kyFuzzVideoStripConfig},
        {"area-position", kyFuzzAreaPosition},
        {"named-list", kyFuzzNamedList},
        {"creation-history", kyFuzzCreationHistory},
    };
    return targets;
}

KyFuzzEntry kyFuzzEntry(const QString &name)
{
    for (const KyFuzzTarget &target : kyFuzzTargets()) {
        if (name == QLatin1String(target.name))
            return target.entry;
    }
    return nullptr;
}

QString kyFuzzWriteFile(const QString &relativePath, const uint8_t *data, size_t size)
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/ky-fuzz-XXXXXX"));
    const QString path = folder.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    return path;
}

QString kyFuzzText(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size));
}

QDomDocument kyFuzzDocument(const uint8_t *data, size_t size)
{
    QDomDocument document;
    document.setContent(QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    return document;
}
