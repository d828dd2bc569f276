#pragma once

#include <gtest/gtest.h>

#include <QList>

// Irreflexive, asymmetric, transitive, and two values are incomparable
// exactly when they are equal: what std::sort, QMap and std::map need of
// operator< on values whose operator== is the full identity.
template <typename T>
void expectStrictTotalOrder(const QList<T> &values)
{
    for (int i = 0; i < values.size(); ++i) {
        for (int j = 0; j < values.size(); ++j) {
            SCOPED_TRACE(testing::Message() << "pair " << i << ", " << j);
            const T &a = values.at(i);
            const T &b = values.at(j);
            EXPECT_FALSE(a < b && b < a);
            EXPECT_EQ(!(a < b) && !(b < a), a == b);
            for (int k = 0; k < values.size(); ++k) {
                if (a < b && b < values.at(k)) {
                    EXPECT_TRUE(a < values.at(k)) << "transitivity through " << k;
                }
            }
        }
    }
}
