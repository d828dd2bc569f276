#include "KyKeyValuePair.h"

#include "KyReadWarnings.h"

#include <QDebug>
#include <QHash>

KyKeyValuePair::KyKeyValuePair() = default;

KyKeyValuePair::KyKeyValuePair(const QString &key, const QString &value)
    : m_key(key)
    , m_value(value)
{
}

KyKeyValuePair::KyKeyValuePair(const KyKeyValuePair &other) = default;
KyKeyValuePair::KyKeyValuePair(KyKeyValuePair &&other) noexcept = default;
KyKeyValuePair &KyKeyValuePair::operator=(const KyKeyValuePair &other) = default;
KyKeyValuePair &KyKeyValuePair::operator=(KyKeyValuePair &&other) noexcept = default;
KyKeyValuePair::~KyKeyValuePair() = default;

bool KyKeyValuePair::operator==(const KyKeyValuePair &other) const
{
    return m_key == other.m_key && m_value == other.m_value;
}

bool KyKeyValuePair::operator<(const KyKeyValuePair &other) const
{
    if (m_key != other.m_key)
        return m_key < other.m_key;
    return m_value < other.m_value;
}

uint KyKeyValuePair::hashValue() const
{
    return ::qHash(m_key, 0);
}

QString KyKeyValuePair::serializeCSV() const
{
    return escaped(m_key) + QLatin1Char('=') + escaped(m_value);
}

KyKeyValuePair KyKeyValuePair::deserializeCSV(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            ++i;
        } else if (c == QLatin1Char('=')) {
            return KyKeyValuePair(unEscaped(text.left(i)), unEscaped(text.mid(i + 1)));
        }
    }
    KyReadWarnings::warn(QStringLiteral("Error decoding"), QStringLiteral("Error decoding ") + KyReadWarnings::excerpt(text));
    return KyKeyValuePair();
}

QString KyKeyValuePair::escaped(const QString &text) const
{
    QString result = text;
    // The backslash goes first, or the escapes added below would be doubled.
    result.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    result.replace(QLatin1Char(','), QLatin1String("\\,"));
    result.replace(QLatin1Char('='), QLatin1String("\\="));
    result.replace(QLatin1Char('/'), QLatin1String("\\/"));
    return result;
}

QString KyKeyValuePair::unEscaped(const QString &text)
{
    QString result = text;
    // In an escaped text every "/", "," and "=" follows its own escape, so
    // these replacements never take the second half of a doubled backslash;
    // undoubling comes last.
    result.replace(QLatin1String("\\/"), QLatin1String("/"));
    result.replace(QLatin1String("\\,"), QLatin1String(","));
    result.replace(QLatin1String("\\="), QLatin1String("="));
    result.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return result;
}

uint qHash(const KyKeyValuePair &pair, uint)
{
    return pair.hashValue();
}
