#pragma once

#include <QSet>

// A restriction on a choice where the empty set restricts nothing.
template <typename T>
class KyEmptyMeansAllSet : public QSet<T>
{
public:
    KyEmptyMeansAllSet() { this->reserve(100); }
    KyEmptyMeansAllSet(std::initializer_list<T> values) : QSet<T>(values) {}
    explicit KyEmptyMeansAllSet(const QSet<T> &values) : QSet<T>(values) {}

    bool allows(const T &value) const { return this->isEmpty() || this->contains(value); }
};
