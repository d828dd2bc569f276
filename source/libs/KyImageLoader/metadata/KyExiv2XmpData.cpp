#include "KyExiv2XmpData.h"

#include "KyXmpRegions.h"

#include "KyRegularExpression.h"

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

QList<int> KyExiv2XmpData::readIntList(const char *key) const
{
    QList<int> values;
    const auto it = xmpFind(xmpData, key);
    if (it == xmpData.end())
        return values;
    for (long i = 0; i < it->count(); ++i)
        values.append(QString::fromStdString(it->toString(i)).trimmed().toInt());
    return values;
}

double KyExiv2XmpData::readReal(const char *key) const
{
    const auto it = xmpFind(xmpData, key);
    if (it == xmpData.end())
        return 0;
    return QString::fromStdString(it->toString()).trimmed().toDouble();
}

QString KyExiv2XmpData::readStringWithLocale(const char *key) const
{
    static const KyRegularExpression repairedLanguage(QStringLiteral(", lang=\"x-repair\".*"));
    const auto it = xmpFind(xmpData, key);
    if (it == xmpData.end())
        return QString();
    Exiv2::LangAltValue alternative;
    alternative.read(it->toString());
    QString text = QString::fromStdString(alternative.toString(0));
    text.remove(QStringLiteral("lang=\"x-default\""));
    repairedLanguage.removeFrom(text);
    return text;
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
    itemsChanged = true;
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

void KyExiv2XmpData::setReal(const char *key, double value)
{
    setString(key, QString::number(value, 'g', 6));
}

void KyExiv2XmpData::setDateTime(const char *key, const QDateTime &value)
{
    // A "Z" behind a local or offset time would move the moment; the time is
    // turned into UTC first, whose ISO form ends in the one "Z".
    setString(key, value.toUTC().toString(Qt::ISODate));
}

void KyExiv2XmpData::setIntList(const char *key, const QList<int> &values)
{
    itemsChanged = true;
    try {
        Exiv2::XmpArrayValue sequence(Exiv2::xmpSeq);
        for (const int value : values)
            sequence.read(std::to_string(value));
        const Exiv2::XmpKey xmpKey(key);
        const auto it = xmpData.findKey(xmpKey);
        if (it == xmpData.end())
            xmpData.add(xmpKey, &sequence);
        else
            it->setValue(&sequence);
    } catch (const Exiv2::AnyError &error) {
        describeError(QStringLiteral("void KyExiv2XmpData::setIntList(const char*, const QList<int>&)"), error);
    } catch (...) {
        qWarning() << "does not work";
    }
}

void KyExiv2XmpData::setStringList(const char *key, const QStringList &values)
{
    itemsChanged = true;
    try {
        const Exiv2::XmpKey xmpKey(key);
        for (auto it = xmpData.begin(); it != xmpData.end();) {
            if (it->key() == xmpKey.key())
                it = xmpData.erase(it);
            else
                ++it;
        }
        // An array takes one entry per read, a simple text the last one.
        const Exiv2::Value::AutoPtr value = Exiv2::Value::create(Exiv2::XmpProperties::propertyType(xmpKey));
        for (const QString &text : values)
            value->read(text.simplified().toStdString());
        xmpData.add(xmpKey, value.get());
    } catch (const Exiv2::AnyError &error) {
        describeError(QStringLiteral("void KyExiv2XmpData::setStringList(const char*, const QStringList&)"), error);
    } catch (...) {
        qWarning() << "does not work";
    }
}

void KyExiv2XmpData::setStringWithLocale(const char *key, const QString &value)
{
    itemsChanged = true;
    try {
        Exiv2::LangAltValue alternative;
        alternative.value_[std::string("x-default")] = value.toStdString();
        const Exiv2::XmpKey xmpKey(key);
        const auto it = xmpData.findKey(xmpKey);
        if (it == xmpData.end())
            xmpData.add(xmpKey, &alternative);
        else
            it->setValue(&alternative);
    } catch (const Exiv2::AnyError &error) {
        describeError(QStringLiteral("void KyExiv2XmpData::setStringWithLocale(const char*, const QString&)"), error);
    } catch (...) {
        qWarning() << "does not work";
    }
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
    itemsChanged = false;
    return true;
}

std::string KyExiv2XmpData::currentPacket() const
{
    if (!itemsChanged)
        return xmpData.xmpPacket();
    std::string packet;
    try {
        if (Exiv2::XmpParser::encode(packet, xmpData, Exiv2::XmpParser::useCompactFormat, 0) == 0)
            return packet;
    } catch (const Exiv2::AnyError &error) {
        describeError(QStringLiteral("std::string KyExiv2XmpData::currentPacket() const"), error);
    }
    return xmpData.xmpPacket();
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
    mergeInto(target);
    return true;
}

void KyExiv2XmpData::mergeInto(Exiv2::XmpData &target) const
{
    mergeXmpData(target, xmpData);
    makeSureXmpDataIsLessThan64k(target);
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
