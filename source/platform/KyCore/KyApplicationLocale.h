#pragma once

#include "kycore_export.h"
#include "KySingleton.h"

#include <QLocale>
#include <QReadWriteLock>

// The language and country the program presents itself in; the system locale
// until setLocale.
class KYCORE_EXPORT KyApplicationLocale : public KySingleton<KyApplicationLocale>
{
    friend class KySingleton<KyApplicationLocale>;

public:
    QLocale locale() const;
    // "de_DE" style.
    QString name() const;
    void setLocale(const QLocale &locale);

    // The ISO 639 code of the language, "de" for German.
    static QString languageToCode(QLocale::Language language);

protected:
    KyApplicationLocale();

private:
    mutable QReadWriteLock m_lock;
    QLocale m_locale;
};
