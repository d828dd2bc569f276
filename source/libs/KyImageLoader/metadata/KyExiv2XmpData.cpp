#include "KyExiv2XmpData.h"

#include "KyXmpRegions.h"

#include <QDebug>

#include <utility>

namespace {

const int xmpSizeLimit = 65535;

Exiv2::XmpData::const_iterator xmpFind(const Exiv2::XmpData &data, const char *key)
{
    try {
        return data.findKey(Exiv2::XmpKey(key));
    } catch (const Exiv2::AnyError &) {
        return data.end(); // an unregistered prefix: the property cannot be there
    }
}

} // namespace

KyExiv2XmpData::KyExiv2XmpData(const Exiv2::Image::AutoPtr &image)
{
    // The opened image lives only for the read that opened it: its
    // containers are taken over, not copied.
    if (image.get())
        xmpData = std::move(image->xmpData());
}

KyExiv2XmpData::~KyExiv2XmpData() = default;

QString KyExiv2XmpData::readString(const char *key) const
{
    const auto it = xmpFind(xmpData, key);
    if (it == xmpData.end())
        return QString();
    return QString::fromStdString(it->toString());
}

int KyExiv2XmpData::readInt(const char *key) const
{
    const auto it = xmpFind(xmpData, key);
    if (it == xmpData.end() || it->count() == 0)
        return 0;
    // Texts that are no number read as 0; exiv2's own conversion reports
    // them through its error flag.
    bool ok = false;
    const int value = QString::fromStdString(it->toString(0)).trimmed().toInt(&ok);
    return ok ? value : 0;
}

QDateTime KyExiv2XmpData::dateTime(const char *key) const
{
    const auto it = xmpFind(xmpData, key);
    if (it == xmpData.end())
        return QDateTime();
    return QDateTime::fromString(QString::fromStdString(it->toString()).trimmed(), Qt::ISODate);
}

int KyExiv2XmpData::adobeRating() const
{
    if (xmpFind(xmpData, "Xmp.xmp.Rating") == xmpData.end())
        return -1;
    return readInt("Xmp.xmp.Rating");
}

bool KyExiv2XmpData::hasXMPKey(const QString &key) const
{
    return xmpFind(xmpData, key.toLatin1().constData()) != xmpData.end();
}

void KyExiv2XmpData::setString(const char *key, const QString &value)
{
    try {
        const Exiv2::XmpKey xmpKey(key);
        const auto it = xmpData.findKey(xmpKey);
        if (it != xmpData.end())
            xmpData.erase(it);
        // Takes the type registered for the property: text, or the only
        // entry of an array or the default-language entry of an alternative.
        xmpData[key] = value.toStdString();
    } catch (const Exiv2::AnyError &error) {
        describeError(QStringLiteral("void KyExiv2XmpData::setString(const char*, const QString&)"), error);
    } catch (...) {
        qWarning() << "does not work";
    }
}

void KyExiv2XmpData::setInt(const char *key, int value)
{
    setString(key, QString::number(value));
}

bool KyExiv2XmpData::setXmpPacket(const std::string &packet)
{
    int result = 0;
    try {
        result = Exiv2::XmpParser::decode(xmpData, packet);
    } catch (const Exiv2::AnyError &error) {
        result = error.code();
    }
    if (result != 0) {
        qWarning().noquote() << QStringLiteral("setXmpPacket failed:") << result;
        return false;
    }
    xmpData.setPacket(packet);
    return true;
}

KyFacePositions KyExiv2XmpData::facePositions() const
{
    return KyXmpRegions().facePositionsByXMP(this);
}

void KyExiv2XmpData::mergeXmpData(Exiv2::XmpData &target, const Exiv2::XmpData &source)
{
    for (const Exiv2::Xmpdatum &datum : source) {
        const auto it = target.findKey(Exiv2::XmpKey(datum.key()));
        if (it == target.end())
            target.add(datum);
        else
            *it = datum;
    }
}

bool KyExiv2XmpData::mergeTo(Exiv2::Image::AutoPtr &image) const
{
    if (!canWriteTo(image))
        return false;
    Exiv2::XmpData &target = image->xmpData();
    // The record's regions replace the file's instead of mixing with them;
    // without regions of its own the record leaves the file's alone.
    KyXmpRegions regions;
    if (regions.containsXmpData(xmpData))
        regions.stripRegions(target);
    mergeXmpData(target, xmpData);
    makeSureXmpDataIsLessThan64k(target);
    return true;
}

int KyExiv2XmpData::xmpDataSize(const Exiv2::XmpData &data)
{
    std::string packet;
    if (Exiv2::XmpParser::encode(packet, data,
                                 Exiv2::XmpParser::useCompactFormat | Exiv2::XmpParser::omitAllFormatting, 0)
        != 0)
        return 0;
    return int(packet.size());
}

void KyExiv2XmpData::makeSureXmpDataIsLessThan64k(Exiv2::XmpData &data) const
{
    while (!data.empty() && xmpDataSize(data) >= xmpSizeLimit) {
        auto largest = data.begin();
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (it->size() >= largest->size())
                largest = it;
        }
        qWarning().noquote() << QStringLiteral("xmpData is to large. Deleting the xmpData key")
                             << QString::fromStdString(largest->key());
        data.erase(largest);
    }
}

QHash<QString, QString> KyExiv2XmpData::allData() const
{
    QHash<QString, QString> all;
    for (const Exiv2::Xmpdatum &datum : xmpData)
        all.insert(QString::fromStdString(datum.key()), QString::fromStdString(datum.toString()));
    return all;
}

QStringList KyExiv2XmpData::debugOutput() const
{
    QStringList lines;
    long total = 0;
    for (const Exiv2::Xmpdatum &datum : xmpData) {
        const char *typeName = datum.typeName();
        lines.append(QStringLiteral("%1 0x%2 %3 %4 Bytes  %5")
                         .arg(QString::fromStdString(datum.key()), QString::number(datum.tag(), 16),
                              typeName ? QString::fromLatin1(typeName) : QStringLiteral("Unknown"),
                              QString::number(datum.size()), QString::fromStdString(datum.toString())));
        total += datum.size();
    }
    lines.append(QStringLiteral("XMP total size: %1 Bytes").arg(total));
    return lines;
}
