#pragma once

#include "kycore_export.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

class KyConfigItem;

// Base of the per-library settings singletons. Each lives in its own INI
// file, <config folder>/<name>.ini (KyDirectoryConfig). The derived class
// registers its KyConfigItem members in its constructor and usually loads
// them in setupInstance. Every access to the file holds a KySettingsLock.
class KYCORE_EXPORT KySettings : public QObject
{
    Q_OBJECT

public:
    ~KySettings() override;

    QString name() const;
    QString fileName() const;

    // Reads every registered item; an item missing from the file gets its
    // default.
    bool load();
    // Writes every registered item and syncs the file.
    bool save();
    bool load(KyConfigItem &item);
    bool save(const KyConfigItem &item);

    QVariant readEntry(const QString &key, const QVariant &defaultValue = QVariant()) const;
    bool writeEntry(const QString &key, const QVariant &value);

protected:
    explicit KySettings(const QString &name, QObject *parent = nullptr);

    // The item must outlive this object; members do.
    void registerItem(KyConfigItem &item);

private:
    const QString m_name;
    QVector<KyConfigItem *> m_items;
};
