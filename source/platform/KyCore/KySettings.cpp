#include "KySettings.h"

#include "KyConfigItem.h"
#include "KyDirectoryConfig.h"
#include "KySettingsLock.h"

#include <QDomDocument>
#include <QSettings>

namespace {
// QSettings keeps a per-file cache shared by all its objects in the process,
// so a short-lived object per access costs no re-read of the file.
bool readItem(QSettings &settings, KyConfigItem &item)
{
    const QVariant stored = settings.value(item.key());
    if (stored.isValid())
        item.setValue(stored);
    else
        item.resetToDefault();
    return settings.status() == QSettings::NoError;
}

bool synced(QSettings &settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}
} // namespace

KySettings::KySettings(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

KySettings::~KySettings() = default;

QString KySettings::name() const
{
    return m_name;
}

QString KySettings::fileName() const
{
    return KyDirectoryConfig::instance()->configDirectory() + QLatin1Char('/') + m_name + QStringLiteral(".ini");
}

void KySettings::registerItem(KyConfigItem &item)
{
    m_items.append(&item);
}

bool KySettings::load()
{
    KySettingsLock lock(KySettingsLock::Write);
    QSettings settings(fileName(), QSettings::IniFormat);
    bool ok = true;
    for (KyConfigItem *item : qAsConst(m_items))
        ok = readItem(settings, *item) && ok;
    return ok;
}

bool KySettings::save()
{
    KySettingsLock lock(KySettingsLock::Write);
    QSettings settings(fileName(), QSettings::IniFormat);
    for (const KyConfigItem *item : qAsConst(m_items))
        settings.setValue(item->key(), item->value());
    return synced(settings);
}

bool KySettings::load(KyConfigItem &item)
{
    KySettingsLock lock(KySettingsLock::Write);
    QSettings settings(fileName(), QSettings::IniFormat);
    return readItem(settings, item);
}

bool KySettings::save(const KyConfigItem &item)
{
    return writeEntry(item.key(), item.value());
}

QVariant KySettings::readEntry(const QString &key, const QVariant &defaultValue) const
{
    KySettingsLock lock(KySettingsLock::Read);
    QSettings settings(fileName(), QSettings::IniFormat);
    return settings.value(key, defaultValue);
}

bool KySettings::writeEntry(const QString &key, const QVariant &value)
{
    KySettingsLock lock(KySettingsLock::Write);
    QSettings settings(fileName(), QSettings::IniFormat);
    settings.setValue(key, value);
    return synced(settings);
}

bool KySettings::writeEntry(const QString &key, const QDomDocument &document)
{
    return writeEntry(key, document.toString());
}

bool KySettings::readBoolEntry(const QString &key, bool defaultValue) const
{
    const QString text = readEntry(key).toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return defaultValue;
}

int KySettings::readNumEntry(const QString &key, int defaultValue) const
{
    bool ok = false;
    const int value = readEntry(key).toString().toInt(&ok);
    return ok ? value : defaultValue;
}

double KySettings::readDoubleEntry(const QString &key, double defaultValue) const
{
    bool ok = false;
    const double value = readEntry(key).toString().toDouble(&ok);
    return ok ? value : defaultValue;
}

QColor KySettings::readColorEntry(const QString &key, const QColor &defaultValue) const
{
    const QColor color(readEntry(key).toString());
    return color.isValid() ? color : defaultValue;
}

KyDistance KySettings::readDistance(const QString &key, const KyDistance &defaultValue,
                                    const KyDistanceUnit &unit) const
{
    bool ok = false;
    const double value = readEntry(key).toString().toDouble(&ok);
    return ok ? KyDistance(value, unit) : defaultValue;
}

bool KySettings::applyStartupRule(int rule)
{
    const QString key = QStringLiteral("StartupRules/%1").arg(rule);
    if (readBoolEntry(key, false))
        return false;
    applyStartupRuleInternal(rule);
    writeEntry(key, QStringLiteral("true"));
    return true;
}

void KySettings::applyStartupRuleInternal(int rule)
{
    Q_UNUSED(rule)
}
