#include "KyTextSettings.h"

#include "KyDirectoryConfig.h"
#include "KySettingsLock.h"
#include "KySpellCheckerConfig.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QSettings>

#include <atomic>

namespace {
const QString kSpellCheckerKey = QStringLiteral("spellChecker");
const QString kDictionaryKey = QStringLiteral("spellCheckingDictionaryUTF8");
} // namespace

KyTextSettings *KyTextSettings::instance()
{
    // Published only after loading, so a background spell check never sees
    // half-loaded settings. Loading itself asks for the instance again
    // (through the dictionary list of the configuration); that same thread
    // gets the object under construction.
    static std::atomic<KyTextSettings *> loaded{nullptr};
    if (KyTextSettings *settings = loaded.load(std::memory_order_acquire))
        return settings;
    static QRecursiveMutex creation;
    static KyTextSettings *loading = nullptr;
    QMutexLocker lock(&creation);
    if (KyTextSettings *settings = loaded.load(std::memory_order_acquire))
        return settings;
    if (loading)
        return loading;
    loading = new KyTextSettings;
    loading->loadSettings();
    loaded.store(loading, std::memory_order_release);
    return loading;
}

KyTextSettings::KyTextSettings()
    : KySettings(QStringLiteral("text"))
{
}

KyTextSettings::~KyTextSettings() = default;

bool KyTextSettings::spellChecking() const
{
    return !m_forceSuppress.load(std::memory_order_relaxed) && m_spellChecking.load(std::memory_order_relaxed);
}

void KyTextSettings::setSpellChecking(bool on)
{
    m_spellChecking = on;
    if (!findDictionary() && on)
        m_spellChecking = false;
}

void KyTextSettings::setForceSuppressSpellChecking(bool suppress)
{
    m_forceSuppress = suppress;
}

QString KyTextSettings::spellCheckingDictionary() const
{
    QMutexLocker lock(&m_dictionaryMutex);
    return m_dictionary;
}

void KyTextSettings::setSpellCheckingDictionary(const QString &path)
{
    QMutexLocker lock(&m_dictionaryMutex);
    m_dictionary = path;
}

void KyTextSettings::loadSettings()
{
    KySettingsLock lock(KySettingsLock::Write);
    setSpellCheckingDictionary(readEntry(kDictionaryKey, QString()).toString());
    if (readEntry(kSpellCheckerKey).isValid()) {
        const bool on = readBoolEntry(kSpellCheckerKey, true);
        setSpellChecking(on);
        if (on && !m_spellChecking)
            writeEntry(kSpellCheckerKey, false);
        return;
    }
    // First run: the installation decides.
    const bool on = KySpellCheckerConfig::instance()->useHunSpell() && findDictionary();
    m_spellChecking = on;
    writeEntry(kSpellCheckerKey, on);
}

void KyTextSettings::saveSettings()
{
    KySettingsLock lock(KySettingsLock::Write);
    writeEntry(kSpellCheckerKey, m_spellChecking.load());
    // Two missing files both give an empty canonical path and count as equal.
    const QString chosen = spellCheckingDictionary();
    if (QFileInfo(defaultDictionaryPath()).canonicalFilePath() == QFileInfo(chosen).canonicalFilePath()) {
        QSettings store(fileName(), QSettings::IniFormat);
        store.remove(kDictionaryKey);
        store.sync();
    } else {
        writeEntry(kDictionaryKey, chosen);
    }
}

bool KyTextSettings::findDictionary()
{
    if (isCurrentDictionaryValid())
        return true;
    setSpellCheckingDictionary(defaultDictionaryPath());
    if (isCurrentDictionaryValid())
        return true;
    qWarning().noquote() << QStringLiteral("Keine gültigen Wörterbuchdateien gefunden.");
    return false;
}

bool KyTextSettings::isCurrentDictionaryValid() const
{
    const QString path = spellCheckingDictionary();
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString KyTextSettings::defaultDictionaryPath() const
{
    return KyDirectoryConfig::instance()->resource(
        QStringLiteral("international/%1.dic").arg(KySpellCheckerConfig::instance()->hunSpellDict()));
}
