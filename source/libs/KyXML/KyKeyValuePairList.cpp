#include "KyKeyValuePairList.h"

#include "KyAngle.h"

#include <QColor>
#include <QDebug>
#include <QDomElement>
#include <QDomNamedNodeMap>

#include <algorithm>

KyKeyValuePairList::KyKeyValuePairList() = default;
KyKeyValuePairList::KyKeyValuePairList(const KyKeyValuePairList &other) = default;
KyKeyValuePairList::KyKeyValuePairList(KyKeyValuePairList &&other) noexcept = default;
KyKeyValuePairList &KyKeyValuePairList::operator=(const KyKeyValuePairList &other) = default;
KyKeyValuePairList &KyKeyValuePairList::operator=(KyKeyValuePairList &&other) noexcept = default;
KyKeyValuePairList::~KyKeyValuePairList() = default;

KyKeyValuePairList KyKeyValuePairList::deserialize(const QString &text)
{
    KyKeyValuePairList list;
    if (text.isEmpty())
        return list;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            ++i;
        } else if (c == QLatin1Char(',')) {
            list.append(KyKeyValuePair::deserializeCSV(text.mid(start, i - start)));
            start = i + 1;
        }
    }
    list.append(KyKeyValuePair::deserializeCSV(text.mid(start)));
    return list;
}

QString KyKeyValuePairList::serializeCSV() const
{
    QStringList parts;
    parts.reserve(size());
    for (const KyKeyValuePair &pair : *this)
        parts.append(pair.serializeCSV());
    return parts.join(QLatin1Char(','));
}

KyKeyValuePairList KyKeyValuePairList::fromXML(const QDomElement &element)
{
    KyKeyValuePairList list;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        list.append(KyKeyValuePair(attribute.name(), attribute.value()));
    }
    return list;
}

void KyKeyValuePairList::toXml(QDomElement &element) const
{
    for (const KyKeyValuePair &pair : *this)
        element.setAttribute(pair.key(), pair.value());
}

QString KyKeyValuePairList::value(const QString &key) const
{
    for (const KyKeyValuePair &pair : *this) {
        if (pair.key() == key)
            return pair.value();
    }
    return QString();
}

int KyKeyValuePairList::intValue(const QString &key) const
{
    return value(key).toInt(nullptr, 10);
}

uint KyKeyValuePairList::uintValue(const QString &key) const
{
    return value(key).toUInt(nullptr, 10);
}

double KyKeyValuePairList::realValue(const QString &key) const
{
    return value(key).toDouble();
}

QColor KyKeyValuePairList::colorValue(const QString &key) const
{
    return QColor(QRgb(uintValue(key)));
}

KyAngle KyKeyValuePairList::angleValue(const QString &key) const
{
    return KyAngle(intValue(key));
}

void KyKeyValuePairList::setValue(const QString &key, const QString &value)
{
    append(KyKeyValuePair(key, value));
}

void KyKeyValuePairList::setValue(const QString &key, const char *value)
{
    setValue(key, QString::fromUtf8(value));
}

void KyKeyValuePairList::setValue(const QString &key, int value)
{
    setValue(key, QString::number(value));
}

void KyKeyValuePairList::setValue(const QString &key, uint value)
{
    setValue(key, QString::number(value));
}

void KyKeyValuePairList::setValue(const QString &key, double value)
{
    setValue(key, QString::number(value, 'g', 6));
}

void KyKeyValuePairList::setValue(const QString &key, const KyAngle &value)
{
    setValue(key, QString::number(value.degrees()));
}

void KyKeyValuePairList::setValue(const QString &key, const QColor &value)
{
    setValue(key, QString::number(value.rgba()));
}

void KyKeyValuePairList::sort()
{
    std::sort(begin(), end());
}

QDebug operator<<(QDebug debug, const KyKeyValuePairList &list)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << list.serializeCSV();
    return debug;
}
