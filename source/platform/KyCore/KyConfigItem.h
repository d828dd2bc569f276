#pragma once

#include "kycore_export.h"

#include <QString>
#include <QVariant>

// One persistent setting of a KySettings object: its key in the settings
// file, its current value and its default. The owning settings object
// registers it and loads and saves it. Identity, not a value: the owner keeps
// a pointer to it.
class KYCORE_EXPORT KyConfigItem
{
public:
    // The value starts as the default.
    KyConfigItem(const QString &key, const QVariant &defaultValue);
    virtual ~KyConfigItem();

    KyConfigItem(const KyConfigItem &) = delete;
    KyConfigItem &operator=(const KyConfigItem &) = delete;

    QString key() const;
    QVariant value() const;
    // A value of another type is converted to the default's type when it can
    // be, so what comes back from a text-only settings file keeps its type.
    void setValue(const QVariant &value);
    QVariant defaultValue() const;
    void resetToDefault();
    bool isDefault() const;

private:
    const QString m_key;
    const QVariant m_default;
    QVariant m_value;
};

// Typed access to a setting.
template <class T>
class KyConfigItemT : public KyConfigItem
{
public:
    KyConfigItemT(const QString &key, const T &defaultValue)
        : KyConfigItem(key, QVariant::fromValue(defaultValue))
    {
    }

    T value() const { return KyConfigItem::value().template value<T>(); }
    void setValue(const T &value) { KyConfigItem::setValue(QVariant::fromValue(value)); }
    T defaultValue() const { return KyConfigItem::defaultValue().template value<T>(); }
};
