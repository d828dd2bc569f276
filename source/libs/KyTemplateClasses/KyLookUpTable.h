#pragma once

#include <QList>
#include <QMap>
#include <QPair>

#include <initializer_list>
#include <utility>

// Ordered key-to-value table with defaults for absent keys and values; the
// display names and tool tips of enumeration wrappers use it. Built once,
// then only read.
template <typename K, typename V>
class KyLookUpTable
{
public:
    KyLookUpTable() = default;
    KyLookUpTable(std::initializer_list<std::pair<K, V>> pairs)
    {
        for (const auto &pair : pairs)
            insert(pair.first, pair.second);
    }
    explicit KyLookUpTable(const QList<QPair<K, V>> &pairs)
    {
        for (const auto &pair : pairs)
            insert(pair.first, pair.second);
    }

    void insert(const K &key, const V &value) { m_map.insert(key, value); }

    V value(const K &key) const { return m_map.value(key, defaultValue); }

    // The lowest key holding the value, so equal display texts resolve to one key.
    K key(const V &value) const
    {
        for (auto it = m_map.cbegin(); it != m_map.cend(); ++it) {
            if (it.value() == value)
                return it.key();
        }
        return defaultKey;
    }

    int size() const { return m_map.size(); }
    QList<K> keys() const { return m_map.keys(); }

    K defaultKey = K();
    V defaultValue = V();

private:
    QMap<K, V> m_map;
};
