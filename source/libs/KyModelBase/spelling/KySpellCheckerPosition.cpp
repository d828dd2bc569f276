#include "KySpellCheckerPosition.h"

KySpellCheckerPosition::KySpellCheckerPosition(int start, int length)
    : m_start(start)
    , m_length(length)
{
}

KySpellCheckerPosition::~KySpellCheckerPosition() = default;

bool KySpellCheckerPosition::operator==(const KySpellCheckerPosition &other) const
{
    return m_start == other.m_start && m_length == other.m_length;
}

bool KySpellCheckerPosition::operator!=(const KySpellCheckerPosition &other) const
{
    return !(*this == other);
}

int KySpellCheckerPosition::start() const
{
    return m_start;
}

int KySpellCheckerPosition::length() const
{
    return m_length;
}

bool KySpellCheckerPosition::contains(int index) const
{
    return m_start <= index && index <= m_start + m_length;
}

bool KySpellCheckerPosition::isValid() const
{
    return m_start >= 0 && m_length > 0;
}
