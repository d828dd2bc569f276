#include "KyExiv2ExifData.h"

#include "KyGeoPosition.h"

#include <exiv2/exif.hpp>
#include <exiv2/value.hpp>

#include <QDebug>
#include <QLocale>
#include <QSet>
#include <QStringList>

#include <cmath>
#include <cstring>

#include <utility>

namespace {

const char *const exifColorProfileKeys[] = {
    "Exif.Canon.ColorSpace",          "Exif.Canon.ColorData",         "Exif.Canon.MeasuredColor",
    "Exif.Image.InterColorProfile",   "Exif.Image.PrimaryChromaticities", "Exif.Image.WhitePoint",
    "Exif.Image.YCbCrCoefficients",   "Exif.Photo.ColorSpace",        "Exif.Iop.InteroperabilityIndex"};

const char *const exifLargeProfileKeys[] = {"Exif.Image.InterColorProfile", "Exif.Image.CurrentICCProfile",
                                            "Exif.Image.CurrentPreProfileMatrix", "Exif.Image.AsShotICCProfile",
                                            "Exif.Image.AsShotPreProfileMatrix"};

const int exifSizeLimit = 65535;

bool exifIsUserComment(const char *key)
{
    return std::strcmp(key, "Exif.Photo.UserComment") == 0;
}

QString exifDecodeUcs2LittleEndian(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size() / 2);
    for (int i = 0; i + 1 < bytes.size(); i += 2) {
        const ushort unit = ushort(uchar(bytes.at(i)) | (uchar(bytes.at(i + 1)) << 8));
        if (unit == 0)
            break; // the tags end in a NUL character
        text.append(QChar(unit));
    }
    return text;
}

QString exifValueText(const Exiv2::Exifdatum &datum)
{
    return QString::fromStdString(datum.toString());
}

} // namespace

KyExiv2ExifData::KyExiv2ExifData(const Exiv2::Image::AutoPtr &image)
{
    // The opened image lives only for the read that opened it: its
    // containers are taken over, not copied.
    if (image.get())
        exifData = std::move(image->exifData());
}

KyExiv2ExifData::~KyExiv2ExifData() = default;

bool KyExiv2ExifData::decodeExifBlock(const QByteArray &tiff)
{
    try {
        Exiv2::ExifData decoded;
        const Exiv2::ByteOrder order = Exiv2::ExifParser::decode(
            decoded, reinterpret_cast<const Exiv2::byte *>(tiff.constData()), uint32_t(tiff.size()));
        if (order == Exiv2::invalidByteOrder)
            return false;
        exifData = std::move(decoded);
        return true;
    } catch (const Exiv2::AnyError &error) {
        describeError(QStringLiteral("bool KyExiv2ExifData::decodeExifBlock(const QByteArray&)"), error);
        return false;
    }
}

bool KyExiv2ExifData::isXpKey(const char *key)
{
    return std::strncmp(key, "Exif.Image.XP", 13) == 0;
}

Exiv2::ExifData::const_iterator KyExiv2ExifData::findKey(const char *key) const
{
    try {
        return exifData.findKey(Exiv2::ExifKey(key));
    } catch (const Exiv2::AnyError &) {
        return exifData.end(); // a key exiv2 does not know is simply absent
    }
}

QString KyExiv2ExifData::readString(const char *key) const
{
    const auto it = findKey(key);
    if (it == exifData.end())
        return QString();
    try {
        if (isXpKey(key) && it->value().size() > 0) {
            QByteArray bytes(int(it->value().size()), Qt::Uninitialized);
            it->value().copy(reinterpret_cast<Exiv2::byte *>(bytes.data()), Exiv2::littleEndian);
            return exifDecodeUcs2LittleEndian(bytes).trimmed();
        }
        if (exifIsUserComment(key)) {
            if (const auto *comment = dynamic_cast<const Exiv2::CommentValue *>(&it->value()))
                return QString::fromStdString(comment->comment()).remove(QChar(0)).trimmed();
        }
        return exifValueText(*it).trimmed();
    } catch (const Exiv2::AnyError &error) {
        describeError(QStringLiteral("KyExiv2ExifData::readString"), error);
        return QString();
    }
}

int KyExiv2ExifData::readInt(const char *key) const
{
    const auto it = findKey(key);
    if (it == exifData.end() || it->value().count() == 0)
        return 0;
    return int(it->toLong(0));
}

QList<int> KyExiv2ExifData::readIntList(const char *key) const
{
    QList<int> list;
    const auto it = findKey(key);
    if (it == exifData.end())
        return list;
    const long count = it->value().count();
    for (long i = 0; i < count; ++i)
        list.append(QString::fromStdString(it->value().toString(i)).toInt());
    return list;
}

KyRational KyExiv2ExifData::readRational(const char *key) const
{
    const auto it = findKey(key);
    if (it == exifData.end() || it->value().count() < 1)
        return KyRational(0, 1);
    const Exiv2::TypeId type = it->typeId();
    if (type != Exiv2::unsignedRational && type != Exiv2::signedRational)
        return KyRational(0, 1);
    try {
        if (it->toString().empty())
            return KyRational(0, 1);
        const Exiv2::Rational rational = it->toRational(0);
        return KyRational(rational.first, rational.second);
    } catch (...) {
        return KyRational(0, 1);
    }
}

KyImageOrientation KyExiv2ExifData::readRotation() const
{
    // The tag holds any number the file chooses; codes outside 1 to 8 name no
    // orientation (and are no value the enumeration can hold).
    const int code = readInt("Exif.Image.Orientation");
    if (code < IMAGE_ORIENTATION_UPRIGHT || code > IMAGE_ORIENTATION_TURNED_270)
        return IMAGE_ORIENTATION_NONE;
    return KyImageOrientation(code);
}

QDateTime KyExiv2ExifData::dateTime(const char *key) const
{
    const auto it = findKey(key);
    if (it == exifData.end())
        return QDateTime();
    QString text = exifValueText(*it);
    const int zulu = text.indexOf(QLatin1Char('Z'));
    if (zulu >= 0)
        text.truncate(zulu);
    return QDateTime::fromString(text.trimmed(), Qt::ISODate);
}

void KyExiv2ExifData::setString(const char *key, const QString &value)
{
    try {
        const Exiv2::ExifKey exifKey(key);
        if (isXpKey(key)) {
            // UCS-2 little-endian with a closing NUL, the form Windows reads.
            QByteArray bytes;
            for (const QChar c : value) {
                bytes.append(char(c.unicode() & 0xff));
                bytes.append(char(c.unicode() >> 8));
            }
            bytes.append(2, '\0');
            Exiv2::DataValue data(Exiv2::unsignedByte);
            data.read(reinterpret_cast<const Exiv2::byte *>(bytes.constData()), long(bytes.size()));
            exifData[key].setValue(&data);
            return;
        }
        std::string text = value.toStdString();
        if (exifIsUserComment(key)) {
            // Without a header exiv2 stores "undefined" bytes; text beyond
            // ASCII then reads back as garbage elsewhere.
            bool ascii = true;
            for (const QChar c : value)
                ascii = ascii && c.unicode() < 0x80;
            text = (ascii ? std::string("charset=Ascii ") : std::string("charset=Unicode ")) + text;
        }
        const auto it = exifData.findKey(exifKey);
        if (it == exifData.end()) {
            Exiv2::Exifdatum datum(exifKey);
            if (datum.setValue(text) != 0)
                throw Exiv2::Error(Exiv2::kerInvalidDataset, key);
            exifData.add(datum);
        } else {
            Exiv2::Exifdatum datum(*it);
            if (datum.setValue(text) != 0)
                throw Exiv2::Error(Exiv2::kerInvalidDataset, key);
            *it = datum;
        }
    } catch (const Exiv2::AnyError &error) {
        describeError(QStringLiteral("void KyExiv2ExifData::setString(const char*, const QString&)"), error);
    } catch (...) {
        qWarning().noquote() << QString::fromLatin1(key) << value << QStringLiteral(" does not work");
    }
}

void KyExiv2ExifData::setInt(const char *key, int value)
{
    setString(key, QString::number(value));
}

void KyExiv2ExifData::setIntList(const char *key, const QList<int> &values)
{
    // An Exif tag holds numbers in its own TIFF type; an XMP sequence value
    // there could not be encoded into the file.
    QStringList texts;
    for (const int value : values)
        texts.append(QString::number(value));
    setString(key, texts.join(QLatin1Char(' ')));
}

void KyExiv2ExifData::setStringWithLocale(const char *key, const QString &value)
{
    setString(key, QStringLiteral("lang=") + QLocale::languageToString(QLocale::system().language())
                       + QLatin1Char(' ') + value);
}

void KyExiv2ExifData::setRational(const char *key, const KyRational &value)
{
    setString(key, value.toString());
}

void KyExiv2ExifData::setRotation(int orientation)
{
    setString("Exif.Image.Orientation", QString::number(orientation));
}

void KyExiv2ExifData::setDateTime(const char *key, const QDateTime &value)
{
    setString(key, value.toString(QStringLiteral("yyyy:MM:dd hh:mm:ss")));
}

double KyExiv2ExifData::getGPSArc(const char *valueKey, const char *referenceKey) const
{
    const double unset = 720.0;
    try {
        const QString reference = readString(referenceKey);
        if (reference.isEmpty())
            return unset;
        const auto it = findKey(valueKey);
        if (it == exifData.end() || it->value().count() != 3)
            return unset;
        const Exiv2::Rational degrees = it->toRational(0);
        const Exiv2::Rational minutes = it->toRational(1);
        const Exiv2::Rational seconds = it->toRational(2);
        if (degrees.second == 0 || minutes.second == 0)
            return unset;
        double d = double(degrees.first) / degrees.second;
        double m = double(minutes.first) / minutes.second;
        double s = 0;
        if (seconds.first == 0) {
            s = (m - std::trunc(m)) * 60;
            m = std::trunc(m);
        } else {
            if (seconds.second == 0)
                return unset;
            s = double(seconds.first) / seconds.second;
        }
        if (reference.at(0) == QLatin1Char('S') || reference.at(0) == QLatin1Char('W')) {
            d = -d;
            m = -m;
            s = -s;
        }
        return d + m / 60 + s / 3600;
    } catch (const Exiv2::AnyError &error) {
        qWarning().noquote() << QStringLiteral("Cannot get Exif GPS tag using Exiv2 due to error : ")
                                    + QString::fromUtf8(error.what());
        return unset;
    }
}

KyGeoPosition KyExiv2ExifData::geoPosition() const
{
    const double latitude = getGPSArc("Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef");
    const double longitude = getGPSArc("Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef");
    if (latitude == 720.0 || longitude == 720.0)
        return KyGeoPosition();
    return KyGeoPosition(latitude, longitude);
}

void KyExiv2ExifData::setGeoPosition(const KyGeoPosition &position)
{
    if (!position.isValid())
        return;
    const double latitude = position.latitude().decimalDegrees();
    const double longitude = position.longitude().decimalDegrees();
    setString("Exif.GPSInfo.GPSLatitudeRef", latitude < 0 ? QStringLiteral("S") : QStringLiteral("N"));
    setString("Exif.GPSInfo.GPSLongitudeRef", longitude < 0 ? QStringLiteral("W") : QStringLiteral("E"));
    setString("Exif.GPSInfo.GPSLatitude", position.latitude().toExifRational());
    setString("Exif.GPSInfo.GPSLongitude", position.longitude().toExifRational());
}

bool KyExiv2ExifData::isAdobeRGB() const
{
    return readString("Exif.Iop.InteroperabilityIndex") == QLatin1String("R03");
}

void KyExiv2ExifData::clearAllColorProfileData()
{
    for (const char *key : exifColorProfileKeys) {
        try {
            const auto it = exifData.findKey(Exiv2::ExifKey(key));
            if (it != exifData.end())
                exifData.erase(it);
        } catch (const Exiv2::AnyError &) {
            // a maker-note key unknown to this exiv2 build cannot be present
        }
    }
}

void KyExiv2ExifData::readIccData(Exiv2::DataBuf &out) const
{
    // Asked of every photo read without an embedded profile; building the
    // key from its text each time costs more than the search.
    static const Exiv2::ExifKey profileKey("Exif.Image.InterColorProfile");
    const auto it = exifData.findKey(profileKey);
    if (it == exifData.end() || it->size() < 1)
        return;
    Exiv2::DataBuf buffer(it->size());
    it->copy(buffer.pData_, Exiv2::invalidByteOrder);
    out = buffer;
}

bool KyExiv2ExifData::extractThumbnailData(QByteArray &out) const
{
    try {
        const Exiv2::ExifThumbC thumb(exifData);
        const Exiv2::DataBuf data = thumb.copy();
        if (data.size_ <= 0)
            return false;
        out = QByteArray(reinterpret_cast<const char *>(data.pData_), int(data.size_));
        return true;
    } catch (const Exiv2::AnyError &error) {
        describeError(QStringLiteral("KyExiv2ExifData::extractThumbnailData"), error);
        return false;
    }
}

QImage KyExiv2ExifData::thumbnail() const
{
    QByteArray data;
    if (!extractThumbnailData(data))
        return QImage();
    return QImage::fromData(data);
}

void KyExiv2ExifData::writeThumbnail(const QByteArray &jpeg)
{
    try {
        Exiv2::ExifThumb thumb(exifData);
        thumb.setJpegThumbnail(reinterpret_cast<const Exiv2::byte *>(jpeg.constData()), long(jpeg.size()),
                               Exiv2::URational(72, 1), Exiv2::URational(72, 1), 2);
    } catch (const Exiv2::AnyError &error) {
        describeError(QStringLiteral("KyExiv2ExifData::writeThumbnail"), error);
    }
}

void KyExiv2ExifData::eraseThumbnail()
{
    Exiv2::ExifThumb thumb(exifData);
    thumb.erase();
}

KyFacePositions KyExiv2ExifData::facePositions(const QSize &imageSize) const
{
    const KyFacePositions fuji = facesFujifilm(imageSize);
    if (!fuji.isEmpty())
        return fuji;
    return facesCanon();
}

KyFacePositions KyExiv2ExifData::facesFujifilm(const QSize &imageSize) const
{
    const auto it = findKey("Exif.Fujifilm.0x4100");
    if (it == exifData.end() || it->size() <= 0 || it->value().count() < 1)
        return KyFacePositions();
    const long faces = it->toLong(0);
    if (faces <= 0 || faces > 1000)
        return KyFacePositions();
    const QList<int> numbers = readIntList("Exif.Fujifilm.0x4103");
    if (numbers.size() != 4 * faces)
        return KyFacePositions();
    QList<QRect> rects;
    QList<KyFaceDetectionEngineType> engines;
    for (int i = 0; i + 3 < numbers.size(); i += 4) {
        rects.append(QRect(QPoint(numbers.at(i), numbers.at(i + 1)), QPoint(numbers.at(i + 2), numbers.at(i + 3))));
        engines.append(faceDetectionEngineExifFuji);
    }
    return KyFacePositions(imageSize, rects, engines);
}

KyFacePositions KyExiv2ExifData::facesCanon() const
{
    const QList<int> numbers = readIntList("Exif.Canon.0x0024");
    if (numbers.size() != 78 || numbers.at(0) != 156 || numbers.at(1) != 35 || numbers.at(2) == 0)
        return KyFacePositions();
    const int faces = qMin(numbers.at(2), 8);
    const QSize frame(numbers.at(3), numbers.at(4));
    if (!frame.isValid() || frame.isEmpty())
        return KyFacePositions();
    QList<QPoint> centres;
    QList<KyFaceDetectionEngineType> engines;
    for (int i = 0; i < faces; ++i) {
        // Each position is a signed 16-bit offset of the face centre from the
        // frame centre, positive to the right and downwards.
        const int dx = qint16(quint16(numbers.at(8 + 2 * i)));
        const int dy = qint16(quint16(numbers.at(9 + 2 * i)));
        centres.append(QPoint(frame.width() / 2 + dx, frame.height() / 2 + dy));
        engines.append(faceDetectionEngineExifCanon);
    }
    return KyFacePositions(frame, centres, engines);
}

void KyExiv2ExifData::mergeExifData(Exiv2::ExifData &target, const Exiv2::ExifData &source)
{
    // A key that occurs more than once here is replaced as a whole: copying
    // each occurrence over the target's first item would keep only the last.
    QSet<QString> seen;
    QSet<QString> repeated;
    for (const Exiv2::Exifdatum &datum : source) {
        const QString key = QString::fromStdString(datum.key());
        if (seen.contains(key))
            repeated.insert(key);
        seen.insert(key);
    }
    if (!repeated.isEmpty()) {
        for (auto it = target.begin(); it != target.end();) {
            if (repeated.contains(QString::fromStdString(it->key())))
                it = target.erase(it);
            else
                ++it;
        }
    }
    for (const Exiv2::Exifdatum &datum : source) {
        if (repeated.contains(QString::fromStdString(datum.key()))) {
            target.add(datum);
            continue;
        }
        const auto it = target.findKey(Exiv2::ExifKey(datum.key()));
        if (it == target.end())
            target.add(datum);
        else
            *it = datum;
    }
}

bool KyExiv2ExifData::mergeTo(Exiv2::Image::AutoPtr &image) const
{
    if (!canWriteTo(image))
        return false;
    mergeInto(image->exifData());
    return true;
}

void KyExiv2ExifData::mergeInto(Exiv2::ExifData &target) const
{
    mergeExifData(target, exifData);
    makeSureExifDataIsLessThan64k(target);
}

int KyExiv2ExifData::exifDataSize(const Exiv2::ExifData &data)
{
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, nullptr, 0, Exiv2::littleEndian, data);
    return int(blob.size()) + 8;
}

void KyExiv2ExifData::makeSureExifDataIsLessThan64k(Exiv2::ExifData &data) const
{
    if (exifDataSize(data) < exifSizeLimit)
        return;
    for (const char *key : exifLargeProfileKeys) {
        if (exifDataSize(data) < exifSizeLimit)
            return;
        const auto it = data.findKey(Exiv2::ExifKey(key));
        if (it != data.end()) {
            qWarning().noquote() << QStringLiteral(" exifData is to large. Deleting the exifData key")
                                 << QString::fromStdString(it->key());
            data.erase(it);
        }
    }
    while (!data.empty() && exifDataSize(data) >= exifSizeLimit) {
        auto largest = data.begin();
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (it->size() >= largest->size())
                largest = it;
        }
        qWarning().noquote() << QStringLiteral(" exifData is to large. Deleting the exifData key")
                             << QString::fromStdString(largest->key());
        data.erase(largest);
    }
}

QHash<QString, QString> KyExiv2ExifData::allData() const
{
    QHash<QString, QString> all;
    for (const Exiv2::Exifdatum &datum : exifData)
        all.insert(QString::fromStdString(datum.key()), exifValueText(datum));
    return all;
}

QStringList KyExiv2ExifData::debugOutput() const
{
    QStringList lines;
    long total = 0;
    for (const Exiv2::Exifdatum &datum : exifData) {
        const char *typeName = datum.typeName();
        lines.append(QStringLiteral("%1 0x%2 %3 %4 Bytes  %5")
                         .arg(QString::fromStdString(datum.key()), QString::number(datum.tag(), 16),
                              typeName ? QString::fromLatin1(typeName) : QStringLiteral("Unknown"),
                              QString::number(datum.size()), exifValueText(datum)));
        total += datum.size();
    }
    lines.append(QStringLiteral("EXIF total size: %1 Bytes").arg(total));
    return lines;
}
