#pragma once

#include "kycore_export.h"

#include <QString>

// A fraction of two signed 32-bit integers, the form of Exif rationals.
class KYCORE_EXPORT KyRational
{
public:
    KyRational() = default;
    KyRational(int numerator, int denominator);
    // The value over the given denominator, the numerator rounded to the
    // nearest integer (halves away from zero) and kept inside the int range.
    // The fraction is not reduced: Exif readers expect the denominator they
    // were given.
    KyRational(double value, int denominator);

    int numerator() const { return m_numerator; }
    int denominator() const { return m_denominator; }

    // A zero denominator makes the fraction meaningless.
    bool isValid() const { return m_denominator != 0; }
    // 0.0 for an invalid fraction.
    double value() const;
    // "numerator/denominator", for example "3/4".
    QString toString() const;

    bool operator==(const KyRational &other) const
    {
        return m_numerator == other.m_numerator && m_denominator == other.m_denominator;
    }
    bool operator!=(const KyRational &other) const { return !(*this == other); }

private:
    int m_numerator = 0;
    int m_denominator = 1;
};
