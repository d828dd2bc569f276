#pragma once

#include "KyEnumToStringTable.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>

// A bit-set enumeration as a small polymorphic value class.
//
// Each enumeration has exactly one derived wrapper, named after it without
// the closing "Enum" (KyArticleClass for KyArticleClassEnum). The derived
// class declares the keywords by overriding fillTable and repeats the
// constructors (KY_ENUM_WRAPPER_CONSTRUCTORS does that). The keyword table is
// shared by all objects of the enumeration, filled once on first use from
// any thread, and lives until the process ends.
//
// The library that defines a wrapper instantiates the template for its
// enumeration and exports that instantiation, so each enumeration has one
// table per process:
//   header: extern template class KYFOO_EXPORT KyEnumWrapper<KyBarEnum>;
//   source: template class KyEnumWrapper<KyBarEnum>;
template <typename E>
class KyEnumWrapper
{
public:
    using Enum = E;
    using Table = KyEnumToStringTable<E>;
    using Int = typename Table::Int;

    KyEnumWrapper() = default;
    KyEnumWrapper(E value) : m_value(value) {}
    KyEnumWrapper(const KyEnumWrapper &) = default;
    KyEnumWrapper(KyEnumWrapper &&) noexcept = default;
    KyEnumWrapper &operator=(const KyEnumWrapper &) = default;
    KyEnumWrapper &operator=(KyEnumWrapper &&) noexcept = default;
    virtual ~KyEnumWrapper() = default;

    virtual bool operator<(const KyEnumWrapper &other) const { return toInt() < other.toInt(); }
    virtual bool operator<=(const KyEnumWrapper &other) const { return toInt() <= other.toInt(); }
    virtual bool operator>(const KyEnumWrapper &other) const { return toInt() > other.toInt(); }
    virtual bool operator==(E value) const { return m_value == value; }
    virtual bool operator==(const KyEnumWrapper &other) const { return m_value == other.m_value; }
    virtual bool operator!=(E value) const { return m_value != value; }
    virtual bool operator!=(const KyEnumWrapper &other) const { return m_value != other.m_value; }
    virtual KyEnumWrapper &operator|=(E value)
    {
        m_value = Table::fromInt(toInt() | Table::toInt(value));
        return *this;
    }
    virtual KyEnumWrapper &operator|=(const KyEnumWrapper &other) { return operator|=(other.m_value); }
    virtual KyEnumWrapper &operator&=(E value)
    {
        m_value = Table::fromInt(toInt() & Table::toInt(value));
        return *this;
    }
    virtual KyEnumWrapper &operator&=(const KyEnumWrapper &other) { return operator&=(other.m_value); }
    virtual E operator&(const KyEnumWrapper &other) const { return Table::fromInt(toInt() & other.toInt()); }
    virtual E operator|(const KyEnumWrapper &other) const { return Table::fromInt(toInt() | other.toInt()); }
    virtual KyEnumWrapper &exclude(E value)
    {
        m_value = Table::fromInt(toInt() & ~Table::toInt(value));
        return *this;
    }
    virtual KyEnumWrapper &exclude(const KyEnumWrapper &other) { return exclude(other.m_value); }
    virtual KyEnumWrapper &expandTo(E value) { return operator|=(value); }
    virtual KyEnumWrapper &expandTo(const KyEnumWrapper &other) { return expandTo(other.m_value); }
    virtual KyEnumWrapper &reduceTo(E value) { return operator&=(value); }
    virtual E reducedTo(E value) const { return Table::fromInt(toInt() & Table::toInt(value)); }
    virtual bool isValid() const { return toInt() != 0; }

    E value() const { return m_value; }
    void setValue(E value) { m_value = value; }
    void setValue(const QString &text) { m_value = decodeCSV(text); }

    // Goes through the virtual expandTo/exclude so that a derived override is honoured.
    KyEnumWrapper &setBit(E bit, bool on) { return on ? expandTo(bit) : exclude(bit); }

    void toggleBits(const KyEnumWrapper &other)
    {
        enumToStringTable();
        for (E bit : Table::splitToBitsSorted(other.m_value)) {
            if (toInt() & Table::toInt(bit))
                exclude(bit);
            else
                expandTo(bit);
        }
    }

    bool matches(E value) const { return (toInt() & Table::toInt(value)) != 0; }
    bool matches(const KyEnumWrapper &other) const { return matches(other.m_value); }
    bool containsAll(E value) const { return (toInt() & Table::toInt(value)) == Table::toInt(value); }
    bool containsAll(const KyEnumWrapper &other) const { return containsAll(other.m_value); }
    bool hasValue(E value) const { return m_value == value; }
    bool isNull() const { return toInt() == 0; }

    int countBits() const
    {
        enumToStringTable();
        return Table::countBits(m_value);
    }
    bool hasExactlyOneBit() const { return countBits() == 1; }
    bool isConglumerate() const { return countBits() > 1; }
    QSet<E> splitToBits() const
    {
        enumToStringTable();
        return Table::splitToBits(m_value);
    }
    QList<E> splitToBitsSorted() const
    {
        enumToStringTable();
        return Table::splitToBitsSorted(m_value);
    }

    QString encode() const { return enumToStringTable()->encode(m_value); }
    QString encodeCSV() const { return enumToStringTable()->encodeCSV(m_value); }
    QStringList encodeBits() const { return enumToStringTable()->encodeAsList(m_value); }
    E decodeOneElement(const QString &text) const { return enumToStringTable()->decodeOneElement(text, true); }
    E decodeCSV(const QString &text) const { return enumToStringTable()->decodeCSV(text); }
    QStringList allPossibleKeywords() const { return enumToStringTable()->allPossibleKeywords(m_value); }
    QStringList allPossibleKeywordsOneElement() const
    {
        return enumToStringTable()->allPossibleKeywordsOneElement(m_value);
    }
    QStringList allKnownKeywords() const { return enumToStringTable()->allKnownKeywords(); }
    QList<E> allKnownEnumValues() const { return enumToStringTable()->allKnownEnumValues(); }

protected:
    virtual void fillTable(Table *table) const = 0;

    // Fills the shared table through this object's fillTable on first use.
    // fillTable must not ask for the table of its own enumeration: the mutex
    // is not recursive.
    const Table *enumToStringTable() const
    {
        if (const Table *ready = s_table.load(std::memory_order_acquire))
            return ready;
        static QMutex creation;
        QMutexLocker locker(&creation);
        if (!s_table.load(std::memory_order_relaxed)) {
            auto *table = new Table;
            fillTable(table);
            s_table.store(table, std::memory_order_release);
        }
        return s_table.load(std::memory_order_relaxed);
    }

private:
    Int toInt() const { return Table::toInt(m_value); }

    E m_value = Table::fromInt(0);
    static std::atomic<const Table *> s_table;
};

template <typename E>
std::atomic<const KyEnumToStringTable<E> *> KyEnumWrapper<E>::s_table{nullptr};

template <typename E>
inline uint qHash(const KyEnumWrapper<E> &wrapper, uint seed = 0) noexcept
{
    return uint(quint64(KyEnumToStringTable<E>::toInt(wrapper.value())) & 0xffffffffu) ^ seed;
}

// The constructors every derived wrapper repeats: default, from the
// enumeration, copy, move, and from keyword text (decodeCSV). The text
// constructor decodes in the derived constructor body, where fillTable
// already dispatches to the derived class.
#define KY_ENUM_WRAPPER_CONSTRUCTORS(Class, EnumType)                                                       \
    Class() = default;                                                                                        \
    Class(EnumType value) : KyEnumWrapper<EnumType>(value) {}                                                 \
    Class(const KyEnumWrapper<EnumType> &other) : KyEnumWrapper<EnumType>(other) {}                           \
    Class(const Class &) = default;                                                                           \
    Class(Class &&) noexcept = default;                                                                       \
    Class &operator=(const Class &) = default;                                                                 \
    Class &operator=(Class &&) noexcept = default;                                                            \
    explicit Class(const QString &text) { setValue(text); }
