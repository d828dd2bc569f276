#include "KyRange.h"

template <>
QDate KyRange<QDate>::center() const
{
    if (!m_minimum.isValid() || !m_maximum.isValid())
        return QDate();
    return m_minimum.addDays(m_minimum.daysTo(m_maximum) / 2);
}

template <>
QDateTime KyRange<QDateTime>::center() const
{
    if (!m_minimum.isValid() || !m_maximum.isValid())
        return QDateTime();
    return m_minimum.addMSecs(m_minimum.msecsTo(m_maximum) / 2);
}
