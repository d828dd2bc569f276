#include "KyArticleVariants.h"

#include "KyXMLParser.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString compoundSeparator = QStringLiteral(";");
const QString pairSeparator = QStringLiteral(":");

// Splits a compound key and value into position-matched pairs; empty when the
// numbers of parts differ.
QList<QPair<QString, QString>> splitCompound(const QString &key, const QString &value)
{
    const QStringList keyParts = key.split(compoundSeparator, Qt::SkipEmptyParts);
    const QStringList valueParts = value.split(compoundSeparator, Qt::SkipEmptyParts);
    QList<QPair<QString, QString>> pairs;
    if (keyParts.size() != valueParts.size())
        return pairs;
    for (int i = 0; i < keyParts.size(); ++i)
        pairs.append({keyParts.at(i), valueParts.at(i)});
    return pairs;
}

} // namespace

KyArticleVariants::KyArticleVariants(const QString &key, const QString &value)
{
    if (!key.isEmpty() && !value.isEmpty())
        m_pairs.insert(key, value);
}

KyArticleVariants::KyArticleVariants(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[:|+]"));
    const QStringList pieces = text.split(separators, Qt::KeepEmptyParts);
    if (pieces.size() == 2)
        m_pairs.insert(pieces.at(0), pieces.at(1));
}

KyArticleVariants::KyArticleVariants(const QDomElement &element)
{
    m_pairs.insert(KyXMLParser::attribute(element, QStringLiteral("key")),
                   KyXMLParser::attribute(element, QStringLiteral("value")));
}

KyArticleVariants::KyArticleVariants(const QJsonArray &array)
{
    const QString prefix = QStringLiteral("form_parameter-");
    for (const QJsonValue &element : array) {
        const QStringList pieces = element.toString().remove(prefix).split(pairSeparator, Qt::KeepEmptyParts);
        if (pieces.size() == 2)
            m_pairs.insert(pieces.at(0), pieces.at(1));
    }
}

KyArticleVariants::~KyArticleVariants() = default;

QString KyArticleVariants::coverColorKeyName()
{
    return QStringLiteral("alcolor");
}

QString KyArticleVariants::coverFotoKeyName()
{
    return QStringLiteral("coverphoto");
}

QString KyArticleVariants::pictureBoxKeyName()
{
    return QStringLiteral("boxstyle");
}

QString KyArticleVariants::flyLeafKeyColorName()
{
    return QStringLiteral("flyleafcolor");
}

QString KyArticleVariants::zdqGiftBoxColorKeyName()
{
    return QStringLiteral("giftboxcolor");
}

QString KyArticleVariants::blackZDQGiftBoxValue()
{
    return QStringLiteral("black");
}

KyArticleVariants KyArticleVariants::blackZDQGiftBox()
{
    return KyArticleVariants(zdqGiftBoxColorKeyName(), blackZDQGiftBoxValue());
}

KyArticleVariants KyArticleVariants::createFromPBD(const QString &text)
{
    KyArticleVariants result;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const KyArticleVariants pair(part);
        if (pair.isValid())
            result.insert(pair);
    }
    return result;
}

void KyArticleVariants::insert(const QString &key, const QString &value)
{
    m_pairs.insert(key, value);
}

void KyArticleVariants::insert(const KyArticleVariants &other)
{
    for (auto it = other.m_pairs.cbegin(); it != other.m_pairs.cend(); ++it)
        m_pairs.insert(it.key(), it.value());
}

QString KyArticleVariants::value(const QString &key, const QString &fallback) const
{
    return m_pairs.value(key, fallback);
}

QStringList KyArticleVariants::keys() const
{
    QStringList result = m_pairs.keys();
    std::sort(result.begin(), result.end());
    return result;
}

QStringList KyArticleVariants::values() const
{
    return m_pairs.values();
}

bool KyArticleVariants::hasCoverColor() const
{
    return m_pairs.contains(coverColorKeyName());
}

bool KyArticleVariants::hasFlyLeafColor() const
{
    return m_pairs.contains(flyLeafKeyColorName());
}

bool KyArticleVariants::contains(const KyArticleVariants &other) const
{
    for (auto it = other.m_pairs.cbegin(); it != other.m_pairs.cend(); ++it) {
        if (m_pairs.value(it.key()) != it.value())
            return false;
    }
    return true;
}

bool KyArticleVariants::containsAtLeastOne(const KyArticleVariants &other) const
{
    if (m_pairs.isEmpty() || other.m_pairs.isEmpty())
        return true;
    for (auto it = m_pairs.cbegin(); it != m_pairs.cend(); ++it) {
        if (other.m_pairs.value(it.key()) == it.value())
            return true;
    }
    return false;
}

uint KyArticleVariants::hash() const
{
    // A sum of per-pair hashes: equal sets hash equally whatever the order
    // in which QHash happens to iterate them.
    constexpr uint golden = 0x9E3779B9u;
    uint sum = 0;
    for (auto it = m_pairs.cbegin(); it != m_pairs.cend(); ++it) {
        const uint h = ::qHash(it.key(), 0) + golden;
        sum += h ^ (::qHash(it.value(), 0) + golden + (h << 6) + (h >> 2));
    }
    return sum;
}

QString KyArticleVariants::toPBD() const
{
    QStringList parts;
    for (auto it = m_pairs.cbegin(); it != m_pairs.cend(); ++it) {
        if (!it.key().isEmpty() && !it.value().isEmpty())
            parts << it.key() + pairSeparator + it.value();
    }
    return parts.join(QLatin1Char(','));
}

QString KyArticleVariants::toOrderTxt() const
{
    QStringList parts;
    for (auto it = m_pairs.cbegin(); it != m_pairs.cend(); ++it) {
        for (const auto &pair : splitCompound(it.key(), it.value()))
            parts << pair.first + pairSeparator + pair.second;
    }
    return parts.join(compoundSeparator);
}

KyArticleVariants KyArticleVariants::toOSRP() const
{
    KyArticleVariants result;
    for (auto it = m_pairs.cbegin(); it != m_pairs.cend(); ++it)
        result.splitForProduction(it.key(), it.value());
    return result;
}

void KyArticleVariants::splitForProduction(const QString &key, const QString &value)
{
    for (const auto &pair : splitCompound(key, value))
        m_pairs.insert(pair.first, pair.second);
}

uint qHash(const KyArticleVariants &variants, uint seed) noexcept
{
    return variants.hash() ^ seed;
}

QDebug operator<<(QDebug debug, const KyArticleVariants &variants)
{
    QStringList pairs;
    for (const QString &key : variants.keys())
        pairs << QStringLiteral("%1 = %2").arg(key, variants.value(key));
    return debug << pairs.join(QStringLiteral("; "));
}
