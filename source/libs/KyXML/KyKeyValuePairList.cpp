#include "KyKeyValuePairList.h"

#include "KyAngle.h"
#include "KyReadWarnings.h"

#include <QColor>
#include <QDebug>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QSet>
#include <QTextStream>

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
    KyReadWarnings read;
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
    const int count = attributes.count();
    if (count == 0)
        return list;
    list.reserve(count);
    // Qt 5 finds the i-th attribute by walking its table from the start, so
    // reading them by index takes time quadratic in their number. Its writer
    // walks the table once, in the same order: the names are taken from the
    // element's start tag as Qt writes it, the values looked up by name.
    QString startTag;
    {
        QTextStream stream(&startTag);
        stream.setCodec("UTF-8");
        element.cloneNode(false).save(stream, -1);
    }
    QSet<QString> seen;
    seen.reserve(count);
    int i = startTag.indexOf(QLatin1Char(' '));
    while (i >= 0 && list.size() < count) {
        const int equals = startTag.indexOf(QLatin1Char('='), i);
        const int open = equals + 1;
        if (equals < 0 || open >= startTag.size() || startTag.at(open) != QLatin1Char('"'))
            break;
        const QString name = startTag.mid(i, equals - i).trimmed();
        // Quotes inside values are written as entities.
        const int close = startTag.indexOf(QLatin1Char('"'), open + 1);
        if (close < 0)
            break;
        i = close + 1;
        // Namespace declarations the writer adds are no attributes of the map.
        const QDomAttr attribute = attributes.namedItem(name).toAttr();
        if (attribute.isNull() || seen.contains(name))
            continue;
        seen.insert(name);
        list.append(KyKeyValuePair(attribute.name(), attribute.value()));
    }
    if (list.size() == count)
        return list;
    // Should the writer ever not give every attribute, the slow way is right.
    list.clear();
    for (int index = 0; index < count; ++index) {
        const QDomAttr attribute = attributes.item(index).toAttr();
        list.append(KyKeyValuePair(attribute.name(), attribute.value()));
    }
    return list;
}

void KyKeyValuePairList::toXml(QDomElement &element) const
{
    // An attribute without a name makes the document unreadable; the text
    // form keeps such pairs, the XML form cannot.
    KyReadWarnings collapsed;
    for (const KyKeyValuePair &pair : *this) {
        if (pair.key().trimmed().isEmpty()) {
            KyReadWarnings::warn(QStringLiteral("KyKeyValuePairList: pair without a name"),
                                 QStringLiteral("KyKeyValuePairList: pair without a name left out of the XML form: %1")
                                     .arg(KyReadWarnings::excerpt(pair.serializeCSV())));
            continue;
        }
        element.setAttribute(pair.key(), pair.value());
    }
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
