#include "KyWindowsImagingComponentMetaDataQueryWrapper.h"

#include "KyGeoPosition.h"
#include "KyMetaDataField.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>

namespace {

// The platform's rating number of one to five stars.
int queryRatingPercent(int stars)
{
    static const int percent[] = {0, 1, 25, 50, 75, 99};
    return percent[stars];
}

// An integer item of the record, or false when it is missing or no
// integer.
bool queryInteger(const QHash<QString, QString> &items, const char *key, int *value)
{
    const auto it = items.constFind(QLatin1String(key));
    if (it == items.constEnd())
        return false;
    bool ok = false;
    const int number = it.value().trimmed().toInt(&ok);
    if (ok)
        *value = number;
    return ok;
}

} // namespace

KyWindowsImagingComponentMetaDataQueryWrapper::KyWindowsImagingComponentMetaDataQueryWrapper(const QString &path)
{
    const QFileInfo file(path);
    if (file.isFile()) {
        m_record = KyExiv2Wrapper(file);
        const QSize size = m_record.unrotatedSize();
        m_valid = size.width() > 0 && size.height() > 0;
    }
    if (!m_valid)
        qDebug().noquote() << QStringLiteral("Could not read Metadata with WindowsImagingComponent for file") << path;
}

KyWindowsImagingComponentMetaDataQueryWrapper::KyWindowsImagingComponentMetaDataQueryWrapper(
    const KyWindowsImagingComponentMetaDataQueryWrapper &other) = default;
KyWindowsImagingComponentMetaDataQueryWrapper &
KyWindowsImagingComponentMetaDataQueryWrapper::operator=(const KyWindowsImagingComponentMetaDataQueryWrapper &other) =
    default;
KyWindowsImagingComponentMetaDataQueryWrapper::~KyWindowsImagingComponentMetaDataQueryWrapper() = default;

bool KyWindowsImagingComponentMetaDataQueryWrapper::isValid() const
{
    return m_valid;
}

QSize KyWindowsImagingComponentMetaDataQueryWrapper::size() const
{
    return m_valid ? m_record.unrotatedSize() : QSize();
}

QDateTime KyWindowsImagingComponentMetaDataQueryWrapper::pictureTaken() const
{
    // Exif's date is the camera's local time, and stays that: the platform's
    // detour through a UTC file time put it off by the zone's offset.
    return m_valid ? m_record.pictureTaken() : QDateTime();
}

int KyWindowsImagingComponentMetaDataQueryWrapper::rating() const
{
    return getIntegerValue(QStringLiteral("System.Rating"));
}

bool KyWindowsImagingComponentMetaDataQueryWrapper::flash() const
{
    return getBooleanProperty(QStringLiteral("System.Photo.Flash"));
}

KyGeoPosition KyWindowsImagingComponentMetaDataQueryWrapper::geoPosition() const
{
    return KyGeoPosition(getRationalValue(QStringLiteral("System.GPS.Latitude")),
                         getRationalValue(QStringLiteral("System.GPS.Longitude")));
}

QString KyWindowsImagingComponentMetaDataQueryWrapper::applicationName() const
{
    return getStringProperty(QStringLiteral("System.ApplicationName"));
}

QString KyWindowsImagingComponentMetaDataQueryWrapper::author() const
{
    return getStringProperty(QStringLiteral("System.Author"));
}

QString KyWindowsImagingComponentMetaDataQueryWrapper::cameraManufacturer() const
{
    return getStringProperty(QStringLiteral("System.Photo.Manufacturer"));
}

QString KyWindowsImagingComponentMetaDataQueryWrapper::cameraModel() const
{
    return getStringProperty(QStringLiteral("System.Photo.CameraModel"));
}

QString KyWindowsImagingComponentMetaDataQueryWrapper::comment() const
{
    return getStringProperty(QStringLiteral("System.Comment"));
}

QString KyWindowsImagingComponentMetaDataQueryWrapper::copyright() const
{
    return getStringProperty(QStringLiteral("System.Copyright"));
}

QString KyWindowsImagingComponentMetaDataQueryWrapper::keywords() const
{
    return QString();
}

QString KyWindowsImagingComponentMetaDataQueryWrapper::getStringProperty(const QString &name) const
{
    if (!m_valid)
        return QString();
    if (name == QLatin1String("System.ApplicationName")) {
        // The metadata field of the software also falls back to the
        // creator, who is no application.
        const QHash<QString, QString> items = m_record.allData();
        for (const char *key : {"Exif.Image.Software", "Xmp.xmp.CreatorTool"}) {
            const QString text = items.value(QLatin1String(key)).trimmed();
            if (!text.isEmpty())
                return text;
        }
        return QString();
    }
    static const QHash<QString, KyMetaDataFieldEnum> fields{
        {QStringLiteral("System.Author"), META_DATA_FIELD_AUTHOR},
        {QStringLiteral("System.Photo.Manufacturer"), META_DATA_FIELD_EXIF_MAKE},
        {QStringLiteral("System.Photo.CameraModel"), META_DATA_FIELD_EXIF_MODEL},
        {QStringLiteral("System.Comment"), META_DATA_FIELD_EXIF_USER_COMMENT},
        {QStringLiteral("System.Copyright"), META_DATA_FIELD_COPYRIGHT},
    };
    const auto it = fields.constFind(name);
    return it == fields.constEnd() ? QString() : m_record.read(KyMetaDataField(it.value()));
}

bool KyWindowsImagingComponentMetaDataQueryWrapper::getBooleanProperty(const QString &name) const
{
    if (!m_valid || name != QLatin1String("System.Photo.Flash"))
        return false;
    int value = 0;
    return queryInteger(m_record.allData(), "Exif.Photo.Flash", &value) && value != 0;
}

int KyWindowsImagingComponentMetaDataQueryWrapper::getIntegerValue(const QString &name) const
{
    if (!m_valid || name != QLatin1String("System.Rating"))
        return -1;
    const QHash<QString, QString> items = m_record.allData();
    int value = 0;
    // The platform's own number first, then the stars of other programs.
    for (const char *key : {"Exif.Image.RatingPercent", "Xmp.MicrosoftPhoto.Rating"}) {
        if (queryInteger(items, key, &value))
            return value;
    }
    for (const char *key : {"Xmp.xmp.Rating", "Exif.Image.Rating"}) {
        if (queryInteger(items, key, &value) && value >= 0 && value <= 5)
            return queryRatingPercent(value);
    }
    return -1;
}

double KyWindowsImagingComponentMetaDataQueryWrapper::getRationalValue(const QString &name) const
{
    if (!m_valid)
        return 0.0;
    // Degrees, minutes and seconds with the hemisphere: the platform's first
    // rational alone dropped the minutes and seconds and the sign.
    const KyGeoPosition position = m_record.geoPosition();
    if (!position.isValid())
        return 0.0;
    if (name == QLatin1String("System.GPS.Latitude"))
        return position.latitude().decimalDegrees();
    if (name == QLatin1String("System.GPS.Longitude"))
        return position.longitude().decimalDegrees();
    return 0.0;
}
