#pragma once

#include "KyEnumWrapper.h"
#include "kyimageloader_export.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>

class QFileInfo;

// Every file kind the system can show, convert or write, one bit each so that
// sets of formats fit into one value. Unlisted bits are unused.
enum KyMediaFormatEnum : qint64 {
    MEDIA_FORMAT_UNKNOWN = 0,
    MEDIA_FORMAT_BMP = qint64(1) << 1,
    MEDIA_FORMAT_WEBP = qint64(1) << 2,
    MEDIA_FORMAT_GIF = qint64(1) << 3,
    MEDIA_FORMAT_HDP = qint64(1) << 4,
    MEDIA_FORMAT_ICO = qint64(1) << 5,
    MEDIA_FORMAT_J2K = qint64(1) << 6,
    MEDIA_FORMAT_JPC = qint64(1) << 7,
    MEDIA_FORMAT_JPEG = qint64(1) << 8,
    MEDIA_FORMAT_MNG = qint64(1) << 9,
    MEDIA_FORMAT_PGM = qint64(1) << 11,
    MEDIA_FORMAT_PNG = qint64(1) << 12,
    MEDIA_FORMAT_TIFF = qint64(1) << 13,
    MEDIA_FORMAT_XBM = qint64(1) << 15,
    MEDIA_FORMAT_XPM = qint64(1) << 16,
    MEDIA_FORMAT_SVG = qint64(1) << 19,
    MEDIA_FORMAT_MOD = qint64(1) << 20,
    MEDIA_FORMAT_MPG = qint64(1) << 21,
    MEDIA_FORMAT_WMV = qint64(1) << 22,
    MEDIA_FORMAT_MP4 = qint64(1) << 23,
    MEDIA_FORMAT_MOV = qint64(1) << 24,
    MEDIA_FORMAT_M4V = qint64(1) << 25,
    MEDIA_FORMAT_MTS = qint64(1) << 26,
    MEDIA_FORMAT_AVI = qint64(1) << 27,
    MEDIA_FORMAT_3GP = qint64(1) << 28,
    MEDIA_FORMAT_VRO = qint64(1) << 29,
    MEDIA_FORMAT_VOB = qint64(1) << 30,
    MEDIA_FORMAT_CRW = qint64(1) << 31,
    MEDIA_FORMAT_CR2 = qint64(1) << 32,
    MEDIA_FORMAT_ARW = qint64(1) << 33,
    MEDIA_FORMAT_NEF = qint64(1) << 34,
    MEDIA_FORMAT_RAF = qint64(1) << 35,
    MEDIA_FORMAT_DNG = qint64(1) << 36,
    // Announced only by the closed imaging library's decoder; no file name
    // or MIME type selects it.
    MEDIA_FORMAT_ISOURCE_EXTRA = qint64(1) << 37,
    MEDIA_FORMAT_HEIC = qint64(1) << 38,
    MEDIA_FORMAT_RW2 = qint64(1) << 42,
    MEDIA_FORMAT_MKV = qint64(1) << 43,
    MEDIA_FORMAT_OGG = qint64(1) << 44,
    MEDIA_FORMAT_PSD = qint64(1) << 45
};

// How much transparency a format can hold, ordered by value.
enum KyMediaFormatAlphaChannelEnum {
    ALPHA_CHANNEL_UNDEFINED = 0,
    ALPHA_CHANNEL_NONE = 1,
    ALPHA_CHANNEL_BINARY = 2,
    ALPHA_CHANNEL_FULL = 4
};

enum KyMediaEncoderOptionEnum {
    ENCODER_OPTION_NONE = 0,
    ENCODER_OPTION_COMPRESSION = 1,
    ENCODER_OPTION_QUALITY = 2
};

extern template class KYIMAGELOADER_EXPORT KyEnumWrapper<KyMediaFormatEnum>;

// A media format named by its file extensions (and the MIME sub-types
// "mpeg" and "quicktime"). Decoding ignores letter case; the first keyword
// of a format is the one written out.
class KYIMAGELOADER_EXPORT KyMediaFormat : public KyEnumWrapper<KyMediaFormatEnum>
{
    Q_DECLARE_TR_FUNCTIONS(KyMediaFormat)

public:
    KyMediaFormat() = default;
    KyMediaFormat(KyMediaFormatEnum value) : KyEnumWrapper<KyMediaFormatEnum>(value) {}
    KyMediaFormat(const KyEnumWrapper<KyMediaFormatEnum> &other) : KyEnumWrapper<KyMediaFormatEnum>(other) {}
    KyMediaFormat(const KyMediaFormat &) = default;
    KyMediaFormat(KyMediaFormat &&) noexcept = default;
    KyMediaFormat &operator=(const KyMediaFormat &) = default;
    KyMediaFormat &operator=(KyMediaFormat &&) noexcept = default;
    // An extension ("JPG"), a pattern ("*.jpg") or a comma-separated list of
    // them; text that names no format gives MEDIA_FORMAT_UNKNOWN and a warning.
    explicit KyMediaFormat(const QString &extension);
    explicit KyMediaFormat(const QByteArray &extension);
    // By the suffix after the last dot.
    explicit KyMediaFormat(const QFileInfo &file);

    KyMediaFormatEnum fileFormatEnum() const { return value(); }

    // "jpg" for JPEG: the keyword written out.
    QString defaultExtension() const;
    // All keywords, sorted: "jpeg", "jpg" for JPEG.
    QStringList fileExtensions() const;
    bool isValidExtension(const QString &extension) const;
    // The base name with the caller's extension when it fits the format,
    // else with the first sorted keyword; unchanged for a format without one.
    QString createFilename(const QString &baseName, const QString &extension) const;
    QSet<QString> fileExtensionFilters() const;
    // "description (*.jpeg *.jpg)", patterns in sorted order so that a filter
    // a user picked maps back to its format in every run.
    QString fileExtensionFilterEntry() const;

    QString description() const;
    QString shortDescription() const;
    QString describeSuperFormat() const;
    QString describeTransparency() const;

    // For a set of formats: true when every member is of that class.
    bool isBitmap() const;
    bool isRaw() const;
    bool isSVG() const;
    bool isVideo() const;

    KyMediaFormatAlphaChannelEnum supportedAlphaCannel() const;
    bool isAlphaChannelAsGoodAs(const KyMediaFormat &other) const;
    bool isAlphaChannelAsGoodAs(KyMediaFormatAlphaChannelEnum alpha) const;

    bool mustConvertVideo() const;
    bool canHandleMetadata() const;
    bool exiv2Supported() const;
    // Turned by rewriting the orientation in the metadata only.
    bool supportsSoftRotate() const;
    KyMediaFormat preferredSaveFormat() const;
    // Smaller sorts first: PNG, JPEG, SVG, everything else.
    int priority() const;
    KyMediaEncoderOptionEnum preferredEncoderOptionEnum() const;
    int preferredEncoderQuality() const;
    int preferredEncoderCompression() const;
    QString toUti() const;

    // By the sub-type ("image/jpeg", "video/quicktime"); an unknown sub-type
    // falls back to the default of its top-level type, anything else is
    // MEDIA_FORMAT_UNKNOWN.
    static KyMediaFormat fromMimeType(const QString &mimeType, const KyMediaFormat &defaultImageFormat,
                                      const KyMediaFormat &defaultVideoFormat);

protected:
    void fillTable(Table *table) const override;

private:
    static KyMediaFormatEnum fromFileExtension(const QString &text);
    QString firstSortedKeyword() const;
};
