#include "KyMediaFormat.h"

#include "KyImageLoaderConfig.h"
#include "KyImageLoaderConstants.h"

#include <QDebug>
#include <QFileInfo>

template class KyEnumWrapper<KyMediaFormatEnum>;

namespace {

constexpr qint64 rawFormats = MEDIA_FORMAT_CRW | MEDIA_FORMAT_CR2 | MEDIA_FORMAT_ARW | MEDIA_FORMAT_NEF
                              | MEDIA_FORMAT_RAF | MEDIA_FORMAT_DNG | MEDIA_FORMAT_RW2;

constexpr qint64 bitmapFormats = MEDIA_FORMAT_BMP | MEDIA_FORMAT_WEBP | MEDIA_FORMAT_GIF | MEDIA_FORMAT_HDP
                                 | MEDIA_FORMAT_ICO | MEDIA_FORMAT_J2K | MEDIA_FORMAT_JPC | MEDIA_FORMAT_JPEG
                                 | MEDIA_FORMAT_MNG | MEDIA_FORMAT_PGM | MEDIA_FORMAT_PNG | MEDIA_FORMAT_TIFF
                                 | MEDIA_FORMAT_XBM | MEDIA_FORMAT_XPM | MEDIA_FORMAT_HEIC | MEDIA_FORMAT_PSD
                                 | rawFormats;

constexpr qint64 videoFormats = MEDIA_FORMAT_MOD | MEDIA_FORMAT_MPG | MEDIA_FORMAT_WMV | MEDIA_FORMAT_MP4
                                | MEDIA_FORMAT_MOV | MEDIA_FORMAT_M4V | MEDIA_FORMAT_MTS | MEDIA_FORMAT_AVI
                                | MEDIA_FORMAT_3GP | MEDIA_FORMAT_VRO | MEDIA_FORMAT_VOB | MEDIA_FORMAT_MKV
                                | MEDIA_FORMAT_OGG;

// A set counts as a class only when it is not empty and all its members
// belong to the class.
bool allMembersIn(KyMediaFormatEnum value, qint64 members)
{
    return value != MEDIA_FORMAT_UNKNOWN && (qint64(value) & ~members) == 0;
}

const char *const translationContext = "KyMediaFormat";

} // namespace

KyMediaFormat::KyMediaFormat(const QString &extension)
    : KyEnumWrapper<KyMediaFormatEnum>(fromFileExtension(extension))
{
}

KyMediaFormat::KyMediaFormat(const QByteArray &extension)
    : KyMediaFormat(QString::fromUtf8(extension))
{
}

KyMediaFormat::KyMediaFormat(const QFileInfo &file)
    : KyMediaFormat(file.suffix())
{
}

KyMediaFormatEnum KyMediaFormat::fromFileExtension(const QString &text)
{
    QString keywords = text;
    keywords.remove(KyImageLoaderConstants::fileExtensionFilterPrefix(), Qt::CaseInsensitive);
    const KyMediaFormatEnum result = KyMediaFormat().decodeCSV(keywords);
    if (result == MEDIA_FORMAT_UNKNOWN)
        qWarning().noquote() << QStringLiteral("KyMediaFormat no KyMediaFormat for ") + text;
    return result;
}

QString KyMediaFormat::defaultExtension() const
{
    return encode();
}

QStringList KyMediaFormat::fileExtensions() const
{
    return allPossibleKeywords();
}

bool KyMediaFormat::isValidExtension(const QString &extension) const
{
    return fileExtensions().contains(extension, Qt::CaseInsensitive);
}

QString KyMediaFormat::firstSortedKeyword() const
{
    const QStringList keywords = fileExtensions();
    return keywords.isEmpty() ? QString() : keywords.first();
}

QString KyMediaFormat::createFilename(const QString &baseName, const QString &extension) const
{
    const QString keyword = firstSortedKeyword();
    if (keyword.isEmpty())
        return baseName;
    return QStringLiteral("%1.%2").arg(baseName, isValidExtension(extension) ? extension : keyword);
}

QSet<QString> KyMediaFormat::fileExtensionFilters() const
{
    QSet<QString> filters;
    for (const QString &keyword : fileExtensions())
        filters.insert(KyImageLoaderConstants::fileExtensionFilterPrefix() + keyword);
    return filters;
}

QString KyMediaFormat::fileExtensionFilterEntry() const
{
    QStringList patterns;
    for (const QString &keyword : fileExtensions())
        patterns.append(KyImageLoaderConstants::fileExtensionFilterPrefix() + keyword);
    return QStringLiteral("%1 (%2)").arg(description(), patterns.join(QLatin1Char(' ')));
}

QString KyMediaFormat::shortDescription() const
{
    switch (value()) {
    case MEDIA_FORMAT_BMP:
        return QCoreApplication::translate(translationContext, "BMP - Windows Bitmap");
    case MEDIA_FORMAT_WEBP:
        return QCoreApplication::translate(translationContext, "WebP");
    case MEDIA_FORMAT_GIF:
        return QCoreApplication::translate(translationContext, "GIF - Graphics Interchange Format");
    case MEDIA_FORMAT_ICO:
        return QCoreApplication::translate(translationContext, "ICO - Windows Icon Datei");
    case MEDIA_FORMAT_JPEG:
        return QCoreApplication::translate(translationContext, "JPEG - Joint Photographics Experts Group");
    case MEDIA_FORMAT_PNG:
        return QCoreApplication::translate(translationContext, "PNG - Portable Network Graphics");
    case MEDIA_FORMAT_TIFF:
        return QCoreApplication::translate(translationContext, "TIFF - Tagged Image File Format");
    case MEDIA_FORMAT_SVG:
        return QCoreApplication::translate(translationContext, "SVG - Scalable Vector Graphics");
    case MEDIA_FORMAT_HEIC:
        return QCoreApplication::translate(translationContext, "HEIC - High Efficiency Image Coding");
    default:
        return QCoreApplication::translate(translationContext, "%1-Format").arg(firstSortedKeyword());
    }
}

QString KyMediaFormat::describeSuperFormat() const
{
    if (isBitmap())
        return QCoreApplication::translate(translationContext, "Bitmap");
    if (isSVG())
        return QCoreApplication::translate(translationContext, "Vektorformat");
    if (isVideo())
        return QCoreApplication::translate(translationContext, "Video");
    return QString();
}

QString KyMediaFormat::describeTransparency() const
{
    switch (supportedAlphaCannel()) {
    case ALPHA_CHANNEL_BINARY:
        return QCoreApplication::translate(translationContext, " mit binärer Transparenz");
    case ALPHA_CHANNEL_FULL:
        return QCoreApplication::translate(translationContext, " mit Transparenzen");
    default:
        return QString();
    }
}

QString KyMediaFormat::description() const
{
    const QString classText = describeSuperFormat() + describeTransparency();
    if (classText.isEmpty())
        return shortDescription();
    return QStringLiteral("%1 (%2)").arg(shortDescription(), classText);
}

bool KyMediaFormat::isBitmap() const
{
    return allMembersIn(value(), bitmapFormats);
}

bool KyMediaFormat::isRaw() const
{
    return allMembersIn(value(), rawFormats);
}

bool KyMediaFormat::isSVG() const
{
    return value() == MEDIA_FORMAT_SVG;
}

bool KyMediaFormat::isVideo() const
{
    return allMembersIn(value(), videoFormats);
}

KyMediaFormatAlphaChannelEnum KyMediaFormat::supportedAlphaCannel() const
{
    switch (value()) {
    case MEDIA_FORMAT_BMP:
    case MEDIA_FORMAT_ICO:
    case MEDIA_FORMAT_JPEG:
    case MEDIA_FORMAT_XBM:
    case MEDIA_FORMAT_MOD:
    case MEDIA_FORMAT_MPG:
    case MEDIA_FORMAT_AVI:
    case MEDIA_FORMAT_3GP:
    case MEDIA_FORMAT_VRO:
    case MEDIA_FORMAT_VOB:
    case MEDIA_FORMAT_MKV:
    case MEDIA_FORMAT_OGG:
        return ALPHA_CHANNEL_NONE;
    case MEDIA_FORMAT_GIF:
    case MEDIA_FORMAT_XPM:
        return ALPHA_CHANNEL_BINARY;
    case MEDIA_FORMAT_WEBP:
    case MEDIA_FORMAT_HDP:
    case MEDIA_FORMAT_J2K:
    case MEDIA_FORMAT_MNG:
    case MEDIA_FORMAT_PNG:
    case MEDIA_FORMAT_TIFF:
    case MEDIA_FORMAT_SVG:
        return ALPHA_CHANNEL_FULL;
    default:
        return ALPHA_CHANNEL_UNDEFINED;
    }
}

bool KyMediaFormat::isAlphaChannelAsGoodAs(const KyMediaFormat &other) const
{
    return isAlphaChannelAsGoodAs(other.supportedAlphaCannel());
}

bool KyMediaFormat::isAlphaChannelAsGoodAs(KyMediaFormatAlphaChannelEnum alpha) const
{
    return int(supportedAlphaCannel()) >= int(alpha);
}

bool KyMediaFormat::mustConvertVideo() const
{
    return isVideo() && value() != MEDIA_FORMAT_MP4 && value() != MEDIA_FORMAT_MOV;
}

bool KyMediaFormat::canHandleMetadata() const
{
    switch (value()) {
    case MEDIA_FORMAT_J2K:
    case MEDIA_FORMAT_JPEG:
    case MEDIA_FORMAT_PNG:
    case MEDIA_FORMAT_TIFF:
        return true;
    default:
        return false;
    }
}

bool KyMediaFormat::exiv2Supported() const
{
    return !matches(KyMediaFormatEnum(MEDIA_FORMAT_TIFF | MEDIA_FORMAT_HEIC));
}

bool KyMediaFormat::supportsSoftRotate() const
{
    return value() == MEDIA_FORMAT_JPEG || value() == MEDIA_FORMAT_PNG;
}

KyMediaFormat KyMediaFormat::preferredSaveFormat() const
{
    if (!isBitmap())
        return *this;
    switch (supportedAlphaCannel()) {
    case ALPHA_CHANNEL_BINARY:
    case ALPHA_CHANNEL_FULL:
        return KyMediaFormat(MEDIA_FORMAT_PNG);
    default:
        return KyMediaFormat(MEDIA_FORMAT_JPEG);
    }
}

int KyMediaFormat::priority() const
{
    switch (value()) {
    case MEDIA_FORMAT_PNG:
        return 1;
    case MEDIA_FORMAT_JPEG:
        return 2;
    case MEDIA_FORMAT_SVG:
        return 3;
    default:
        return 4;
    }
}

KyMediaEncoderOptionEnum KyMediaFormat::preferredEncoderOptionEnum() const
{
    return value() == MEDIA_FORMAT_JPEG || value() == MEDIA_FORMAT_PNG ? ENCODER_OPTION_QUALITY : ENCODER_OPTION_NONE;
}

int KyMediaFormat::preferredEncoderQuality() const
{
    switch (value()) {
    case MEDIA_FORMAT_JPEG:
        return KyImageLoaderConfig::instance()->jpgQuality();
    case MEDIA_FORMAT_PNG:
        return 50;
    default:
        return 100;
    }
}

int KyMediaFormat::preferredEncoderCompression() const
{
    return value() == MEDIA_FORMAT_PNG ? 9 : 0;
}

QString KyMediaFormat::toUti() const
{
    switch (value()) {
    case MEDIA_FORMAT_GIF:
        return QStringLiteral("com.compuserve.gif");
    case MEDIA_FORMAT_JPEG:
        return QStringLiteral("public.jpeg");
    case MEDIA_FORMAT_PNG:
        return QStringLiteral("public.png");
    case MEDIA_FORMAT_TIFF:
        return QStringLiteral("public.tiff");
    default:
        return QStringLiteral("public.image");
    }
}

KyMediaFormat KyMediaFormat::fromMimeType(const QString &mimeType, const KyMediaFormat &defaultImageFormat,
                                          const KyMediaFormat &defaultVideoFormat)
{
    const int slash = mimeType.indexOf(QLatin1Char('/'));
    const KyMediaFormat bySubType(slash < 0 ? mimeType : mimeType.mid(slash + 1));
    if (bySubType.isValid())
        return bySubType;
    const QString topLevel = slash < 0 ? mimeType : mimeType.left(slash);
    if (topLevel == QLatin1String("image"))
        return defaultImageFormat;
    if (topLevel == QLatin1String("video"))
        return defaultVideoFormat;
    return KyMediaFormat();
}

void KyMediaFormat::fillTable(Table *table) const
{
    const struct
    {
        const char *keyword;
        KyMediaFormatEnum value;
    } keywords[] = {
        {"bmp", MEDIA_FORMAT_BMP},   {"gif", MEDIA_FORMAT_GIF},   {"hdp", MEDIA_FORMAT_HDP},
        {"ico", MEDIA_FORMAT_ICO},   {"j2k", MEDIA_FORMAT_J2K},   {"jp2", MEDIA_FORMAT_J2K},
        {"jpc", MEDIA_FORMAT_JPC},   {"jpg", MEDIA_FORMAT_JPEG},  {"jpeg", MEDIA_FORMAT_JPEG},
        {"mng", MEDIA_FORMAT_MNG},   {"pgm", MEDIA_FORMAT_PGM},   {"png", MEDIA_FORMAT_PNG},
        {"svg", MEDIA_FORMAT_SVG},   {"svgz", MEDIA_FORMAT_SVG},  {"tiff", MEDIA_FORMAT_TIFF},
        {"tif", MEDIA_FORMAT_TIFF},  {"xbm", MEDIA_FORMAT_XBM},   {"xpm", MEDIA_FORMAT_XPM},
        {"webp", MEDIA_FORMAT_WEBP}, {"avi", MEDIA_FORMAT_AVI},   {"3gp", MEDIA_FORMAT_3GP},
        {"mpg", MEDIA_FORMAT_MPG},   {"wmv", MEDIA_FORMAT_WMV},   {"mp4", MEDIA_FORMAT_MP4},
        {"mov", MEDIA_FORMAT_MOV},   {"mod", MEDIA_FORMAT_MOD},   {"m4v", MEDIA_FORMAT_M4V},
        {"mts", MEDIA_FORMAT_MTS},   {"vro", MEDIA_FORMAT_VRO},   {"vob", MEDIA_FORMAT_VOB},
        {"crw", MEDIA_FORMAT_CRW},   {"cr2", MEDIA_FORMAT_CR2},   {"arw", MEDIA_FORMAT_ARW},
        {"nef", MEDIA_FORMAT_NEF},   {"raf", MEDIA_FORMAT_RAF},   {"dng", MEDIA_FORMAT_DNG},
        {"rw2", MEDIA_FORMAT_RW2},   {"mkv", MEDIA_FORMAT_MKV},   {"ogg", MEDIA_FORMAT_OGG},
        {"mpeg", MEDIA_FORMAT_MP4},  {"heic", MEDIA_FORMAT_HEIC}, {"heif", MEDIA_FORMAT_HEIC},
        {"psd", MEDIA_FORMAT_PSD},   {"quicktime", MEDIA_FORMAT_MOV},
    };
    for (const auto &entry : keywords)
        table->insert(QString::fromLatin1(entry.keyword), entry.value);
    table->setDefaultValue(MEDIA_FORMAT_UNKNOWN);
}
