#include "KyExiv2IptcData.h"

#include "KyRegularExpression.h"

#include <exiv2/value.hpp>

#include <QDebug>
#include <QSet>
#include <QStringList>
#include <QTextCodec>

#include <utility>

namespace {

const char *const iptcCharsetKey = "Iptc.Envelope.CharacterSet";
// ISO 2022 escape sequence "ESC % G": UTF-8.
const char iptcUtf8Marker[] = "\x1b%G";

QString iptcDecode(const std::string &bytes, bool utf8Declared)
{
    if (utf8Declared)
        return QString::fromUtf8(bytes.data(), int(bytes.size()));
    QTextCodec *codec = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    const QString text = codec->toUnicode(bytes.data(), int(bytes.size()), &state);
    if (state.invalidChars == 0)
        return text;
    return QString::fromLatin1(bytes.data(), int(bytes.size()));
}

} // namespace

KyExiv2IptcData::KyExiv2IptcData(const Exiv2::Image::AutoPtr &image)
{
    // The opened image lives only for the read that opened it: its
    // containers are taken over, not copied.
    if (image.get())
        iptcData = std::move(image->iptcData());
}

KyExiv2IptcData::~KyExiv2IptcData() = default;

bool KyExiv2IptcData::declaresUtf8() const
{
    try {
        const auto it = iptcData.findKey(Exiv2::IptcKey(iptcCharsetKey));
        return it != iptcData.end() && it->toString() == iptcUtf8Marker;
    } catch (const Exiv2::AnyError &) {
        return false;
    }
}

QString KyExiv2IptcData::readString(const char *key) const
{
    try {
        const Exiv2::IptcKey iptcKey(key);
        const bool utf8 = declaresUtf8();
        QStringList values;
        for (const Exiv2::Iptcdatum &datum : iptcData) {
            if (datum.tag() == iptcKey.tag() && datum.record() == iptcKey.record())
                values.append(iptcDecode(datum.toString(), utf8));
        }
        if (values.isEmpty())
            return QString();
        return values.join(QStringLiteral(", "));
    } catch (const Exiv2::AnyError &error) {
        describeError(QStringLiteral("QString KyExiv2IptcData::readString(const char*) const"), error);
        return QString();
    }
}

void KyExiv2IptcData::declareUtf8For(const QString &value)
{
    bool ascii = true;
    for (const QChar c : value)
        ascii = ascii && c.unicode() < 0x80;
    if (!ascii && !declaresUtf8()) {
        // Other datasets may hold Latin-1 bytes; those still read back,
        // because bytes that are not UTF-8 fall back to Latin-1.
        iptcData[iptcCharsetKey] = std::string(iptcUtf8Marker);
    }
}

Exiv2::IptcData::const_iterator KyExiv2IptcData::findKey(const char *key) const
{
    try {
        return iptcData.findKey(Exiv2::IptcKey(key));
    } catch (const Exiv2::AnyError &) {
        return iptcData.end(); // no dataset exiv2 knows: it cannot be there
    }
}

void KyExiv2IptcData::writeString(const char *key, const QString &value)
{
    try {
        const Exiv2::IptcKey iptcKey(key);
        for (auto it = iptcData.begin(); it != iptcData.end();) {
            if (it->tag() == iptcKey.tag() && it->record() == iptcKey.record())
                it = iptcData.erase(it);
            else
                ++it;
        }
        declareUtf8For(value);
        Exiv2::Iptcdatum datum(iptcKey);
        datum.setValue(value.toStdString());
        iptcData.add(datum);
    } catch (const Exiv2::AnyError &error) {
        describeError(QStringLiteral("void KyExiv2IptcData::writeString(const char*, const QString&)"), error);
        qWarning().noquote() << QStringLiteral("Parameters:") << QString::fromLatin1(key) << value;
    } catch (...) {
        qWarning().noquote() << QStringLiteral(" does not work");
    }
}

QDateTime KyExiv2IptcData::dateTime(const char *dateKey, const char *timeKey) const
{
    const QString date = readString(dateKey);
    if (date.isEmpty())
        return QDateTime();
    const QString time = readString(timeKey);
    return QDateTime::fromString(time.isEmpty() ? date : date + QLatin1Char('T') + time, Qt::ISODate);
}

void KyExiv2IptcData::setInt(const char *key, int value)
{
    writeString(key, QString::number(value));
}

void KyExiv2IptcData::setDateTime(const QDateTime &value)
{
    setDateTime("Iptc.Application2.DateCreated", "Iptc.Application2.TimeCreated", value);
}

void KyExiv2IptcData::setDateTime(const char *dateKey, const char *timeKey, const QDateTime &value)
{
    writeString(dateKey, value.date().toString(Qt::ISODate));
    writeString(timeKey, value.time().toString(QStringLiteral("hh:mm:ss")));
}

QString KyExiv2IptcData::stringWithLocale(const char *key) const
{
    static const KyRegularExpression defaultLanguage(QStringLiteral("lang=\"x-default\""));
    static const KyRegularExpression repairedLanguage(QStringLiteral(", lang=\"x-repair\".*"));
    const auto it = findKey(key);
    if (it == iptcData.end())
        return QString(QLatin1String(""));
    Exiv2::LangAltValue alternative;
    alternative.read(iptcDecode(it->toString(), declaresUtf8()).toStdString());
    QString text = QString::fromStdString(alternative.toString(0));
    defaultLanguage.removeFrom(text);
    repairedLanguage.removeFrom(text);
    return text;
}

void KyExiv2IptcData::writeStringWithLocale(const char *key, const QString &value)
{
    try {
        const Exiv2::IptcKey iptcKey(key);
        Exiv2::LangAltValue alternative;
        alternative.value_[std::string("x-default")] = value.toStdString();
        const std::string text = static_cast<const Exiv2::Value &>(alternative).toString();
        declareUtf8For(value);
        const auto it = iptcData.findKey(iptcKey);
        if (it == iptcData.end()) {
            Exiv2::Iptcdatum datum(iptcKey);
            datum.setValue(text);
            iptcData.add(datum);
        } else {
            it->setValue(text);
        }
    } catch (const Exiv2::AnyError &error) {
        describeError(QStringLiteral("void KyExiv2IptcData::writeStringWithLocale(const char*, const QString&)"), error);
        qWarning().noquote() << QStringLiteral("Parameters:") << QString::fromLatin1(key) << value;
    }
}

bool KyExiv2IptcData::mergeTo(Exiv2::Image::AutoPtr &image) const
{
    if (!canWriteTo(image))
        return false;
    mergeInto(image->iptcData());
    return true;
}

void KyExiv2IptcData::mergeInto(Exiv2::IptcData &target) const
{
    // Repeatable datasets (keywords) are replaced as a whole: the record's
    // values, each once and in its order.
    QSet<QPair<uint16_t, uint16_t>> replaced;
    for (const Exiv2::Iptcdatum &datum : iptcData)
        replaced.insert(qMakePair(datum.record(), datum.tag()));
    for (auto it = target.begin(); it != target.end();) {
        if (replaced.contains(qMakePair(it->record(), it->tag())))
            it = target.erase(it);
        else
            ++it;
    }
    for (const Exiv2::Iptcdatum &datum : iptcData)
        target.add(datum);
}

QHash<QString, QString> KyExiv2IptcData::allData() const
{
    QHash<QString, QString> all;
    const bool utf8 = declaresUtf8();
    for (const Exiv2::Iptcdatum &datum : iptcData)
        all.insert(QString::fromStdString(datum.key()), iptcDecode(datum.toString(), utf8));
    return all;
}
