#pragma once

#include "KySettings.h"
#include "kymodelbase_export.h"

#include <QMutex>
#include <QString>

#include <atomic>

// The user's text settings: spell checking on or off and the chosen hunspell
// dictionary (the full path of its ".dic" file). The spell checker reads them
// from any thread; the setters belong to the GUI thread.
//
// Stored keys: "spellChecker" and "spellCheckingDictionaryUTF8", the latter
// only while the chosen dictionary is not the configured default.
class KYMODELBASE_EXPORT KyTextSettings : public KySettings
{
    Q_OBJECT

public:
    // Created and loaded on the first call. Calls from other threads during
    // the creation wait for the loading to finish.
    static KyTextSettings *instance();

    ~KyTextSettings() override;

    // False while suppressed, whatever the user chose.
    bool spellChecking() const;
    // Switching on without any usable dictionary leaves it off. Nothing is
    // written to the store.
    void setSpellChecking(bool on);
    // Masks spellChecking for this run only; the user's value stays.
    void setForceSuppressSpellChecking(bool suppress);

    QString spellCheckingDictionary() const;
    // Taken as given, without any check.
    void setSpellCheckingDictionary(const QString &path);

    void loadSettings();
    void saveSettings();

protected:
    KyTextSettings();

    // Keeps a valid dictionary, else falls back to the configured default;
    // false when neither exists.
    bool findDictionary();
    bool isCurrentDictionaryValid() const;

private:
    QString defaultDictionaryPath() const;

    std::atomic<bool> m_spellChecking{true};
    std::atomic<bool> m_forceSuppress{false};
    mutable QMutex m_dictionaryMutex;
    QString m_dictionary;
};
