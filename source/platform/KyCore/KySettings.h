#pragma once

#include "kycore_export.h"
#include "KyDistance.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

class KyConfigItem;
class QDomDocument;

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
    // Typed reads: a missing key, or a stored text that is no value of the
    // type, gives the default. Booleans are "true" or "false", colours any
    // text QColor reads ("#AARRGGBB" included), distances a number in unit.
    bool readBoolEntry(const QString &key, bool defaultValue) const;
    int readNumEntry(const QString &key, int defaultValue) const;
    double readDoubleEntry(const QString &key, double defaultValue) const;
    QColor readColorEntry(const QString &key, const QColor &defaultValue) const;
    KyDistance readDistance(const QString &key, const KyDistance &defaultValue, const KyDistanceUnit &unit) const;
    bool writeEntry(const QString &key, const QVariant &value);
    // The document as its XML text.
    bool writeEntry(const QString &key, const QDomDocument &document);

    // Runs applyStartupRuleInternal for the rule unless it has already run
    // for this settings file, then records it there, so a rule that repairs
    // stored values runs once per installation. Returns whether it ran.
    bool applyStartupRule(int rule);

protected:
    explicit KySettings(const QString &name, QObject *parent = nullptr);

    // The item must outlive this object; members do.
    void registerItem(KyConfigItem &item);
    // Called without the settings lock held; does nothing by default.
    virtual void applyStartupRuleInternal(int rule);

private:
    const QString m_name;
    QVector<KyConfigItem *> m_items;
};
