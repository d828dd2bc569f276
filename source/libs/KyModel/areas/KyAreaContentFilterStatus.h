#pragma once

// Selects areas by whether they hold content; a mask, so both together
// select every area.
enum KyAreaContentFilterStatusEnum : int {
    KyAreaContentFilterStatusNone = 0,
    KyAreaContentFilterStatusEmpty = 1,
    KyAreaContentFilterStatusFilled = 2,
    KyAreaContentFilterStatusAll = 3,
};

// The mask as a small value; a status that is not given selects every area.
class KyAreaContentFilterStatus
{
public:
    constexpr KyAreaContentFilterStatus(KyAreaContentFilterStatusEnum value = KyAreaContentFilterStatusAll)
        : m_value(value)
    {
    }

    constexpr KyAreaContentFilterStatusEnum value() const { return m_value; }
    constexpr bool selectsEmpty() const { return (m_value & KyAreaContentFilterStatusEmpty) != 0; }
    constexpr bool selectsFilled() const { return (m_value & KyAreaContentFilterStatusFilled) != 0; }
    constexpr bool operator==(const KyAreaContentFilterStatus &other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const KyAreaContentFilterStatus &other) const { return m_value != other.m_value; }

private:
    KyAreaContentFilterStatusEnum m_value;
};
