#include "KyConfigItem.h"

KyConfigItem::KyConfigItem(const QString &key, const QVariant &defaultValue)
    : m_key(key)
    , m_default(defaultValue)
    , m_value(defaultValue)
{
}

KyConfigItem::~KyConfigItem() = default;

QString KyConfigItem::key() const
{
    return m_key;
}

QVariant KyConfigItem::value() const
{
    return m_value;
}

void KyConfigItem::setValue(const QVariant &value)
{
    m_value = value;
    if (!m_default.isValid() || value.userType() == m_default.userType())
        return;
    QVariant converted = value;
    // A failed conversion would leave a null variant; the original is kept.
    if (converted.convert(m_default.userType()))
        m_value = converted;
}

QVariant KyConfigItem::defaultValue() const
{
    return m_default;
}

void KyConfigItem::resetToDefault()
{
    m_value = m_default;
}

bool KyConfigItem::isDefault() const
{
    return m_value == m_default;
}
