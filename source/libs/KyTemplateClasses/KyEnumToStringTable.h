#pragma once

#include "KyTextExcerpt.h"

#include <QDebug>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

// Separator of keyword lists: read at a bare comma, written with a blank after it.
inline const QString KyEnumKeywordSeparator = QStringLiteral(",");
inline const QString KyEnumKeywordListJoiner = QStringLiteral(", ");

namespace KyEnumDetail {

inline QString readableTypeName(const std::type_info &type)
{
#if defined(__GNUG__)
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && demangled)
        return QString::fromLatin1(demangled.get());
#endif
    return QString::fromLatin1(type.name());
}

} // namespace KyEnumDetail

// Keyword table of one bit-set enumeration E (signed 32 or 64 bits).
//
// The first keyword registered for a value is its canonical keyword and is
// the one written out, in its registered letter case; later keywords for the
// same value are aliases that are only read. Decoding trims and ignores case.
// A table is filled once before it is shared and only read afterwards.
template <typename E>
class KyEnumToStringTable
{
    static_assert(std::is_enum<E>::value, "KyEnumToStringTable needs an enumeration");

public:
    using Int = std::underlying_type_t<E>;
    static_assert(std::is_signed<Int>::value && (sizeof(Int) == 4 || sizeof(Int) == 8),
                  "keyword enumerations are signed 32- or 64-bit bit sets");

    // Tells "not found" apart from any found value; no enumeration uses it.
    static constexpr Int notFoundMarker = -260570;

    void insert(const QString &keyword, E value)
    {
        m_keywordToValue.insert(keyword.toLower(), toInt(value));
        if (!m_valueToKeyword.contains(toInt(value)))
            m_valueToKeyword.insert(toInt(value), keyword);
    }

    void setDefaultValue(E value) { m_defaultValue = toInt(value); }
    void setDefaultString(const QString &text) { m_defaultString = text; }
    E defaultValue() const { return fromInt(m_defaultValue); }
    QString defaultString() const { return m_defaultString; }

    E decodeOneElement(const QString &text, bool warn) const
    {
        const Int found = toInt(decode(text, fromInt(notFoundMarker)));
        if (found != notFoundMarker)
            return fromInt(found);
        if (warn && !text.isEmpty()) {
            const QByteArray typeName = KyEnumDetail::readableTypeName(typeid(E)).toUtf8();
            qWarning() << "undecodable:" << KyTextExcerpt::of(text) << "(using default in" << typeName.constData() << ")";
        }
        return defaultValue();
    }

    E decodeCSV(const QString &text) const
    {
        Int result = 0;
        for (const QString &element : text.split(KyEnumKeywordSeparator, Qt::KeepEmptyParts))
            result |= toInt(decode(element, defaultValue()));
        return fromInt(result);
    }

    QSet<E> decodeAsSet(const QString &text) const
    {
        QSet<E> result;
        for (const QString &element : text.split(KyEnumKeywordSeparator, Qt::KeepEmptyParts)) {
            for (E bit : splitToBitsSorted(decode(element, fromInt(0))))
                result.insert(bit);
        }
        if (result.isEmpty())
            result.insert(defaultValue());
        return result;
    }

    QString encode(E value) const { return m_valueToKeyword.value(toInt(value), m_defaultString); }

    QStringList encodeAsList(E value) const
    {
        QStringList result;
        for (E bit : splitToBitsSorted(value))
            result << encode(bit);
        return result;
    }

    QString encodeCSV(E value) const
    {
        const QStringList keywords = encodeAsList(value);
        return keywords.isEmpty() ? m_defaultString : keywords.join(KyEnumKeywordListJoiner);
    }

    QStringList allPossibleKeywordsOneElement(E value) const
    {
        QStringList result;
        for (auto it = m_keywordToValue.cbegin(); it != m_keywordToValue.cend(); ++it) {
            if (it.value() == toInt(value))
                result << it.key();
        }
        std::sort(result.begin(), result.end());
        return result;
    }

    QStringList allPossibleKeywords(E value) const
    {
        QStringList result;
        for (E bit : splitToBitsSorted(value))
            result << allPossibleKeywordsOneElement(bit);
        return result;
    }

    QStringList allKnownKeywords() const { return m_keywordToValue.keys(); }

    QList<E> allKnownEnumValues() const
    {
        QList<E> result;
        for (auto it = m_valueToKeyword.cbegin(); it != m_valueToKeyword.cend(); ++it)
            result << fromInt(it.key());
        return result;
    }

    // Bit operations. A value is walked from the bit of weight 1 upwards while
    // what remains is greater than zero, so 0 and negative values (sign bit
    // set) have no bits at all.
    static QList<E> splitToBitsSorted(E value)
    {
        QList<E> bits;
        Int remaining = toInt(value);
        for (Int bit = 1; remaining > 0; bit = Int(bit << 1)) {
            if (remaining & bit) {
                bits << fromInt(bit);
                remaining &= ~bit;
            }
        }
        return bits;
    }

    static QSet<E> splitToBits(E value)
    {
        const QList<E> sorted = splitToBitsSorted(value);
        return QSet<E>(sorted.cbegin(), sorted.cend());
    }

    static int countBits(E value) { return splitToBitsSorted(value).size(); }
    static bool hasExactlyOneBit(E value) { return countBits(value) == 1; }

    static constexpr Int toInt(E value) { return static_cast<Int>(value); }
    static constexpr E fromInt(Int value) { return static_cast<E>(value); }

protected:
    E decode(const QString &text, E fallback) const
    {
        const auto it = m_keywordToValue.constFind(text.trimmed().toLower());
        return it == m_keywordToValue.cend() ? fallback : fromInt(it.value());
    }

private:
    QHash<QString, Int> m_keywordToValue;
    QHash<Int, QString> m_valueToKeyword;
    QString m_defaultString;
    Int m_defaultValue = 0;
};
