#pragma once

#include "kycore_export.h"

#include <QLocale>
#include <QString>

// A language together with its country, as calendars and holidays are
// chosen by it.
class KYCORE_EXPORT KyLocale
{
public:
    // Qt's default locale.
    KyLocale();
    explicit KyLocale(const QLocale &locale);
    KyLocale(QLocale::Language language, QLocale::Country country);

    QLocale::Language language() const { return m_language; }
    QLocale::Country country() const { return m_country; }
    // "de_DE" and the like.
    QString name() const;
    QLocale toQLocale() const { return QLocale(m_language, m_country); }

    bool operator==(const KyLocale &other) const
    {
        return m_language == other.m_language && m_country == other.m_country;
    }
    bool operator!=(const KyLocale &other) const { return !operator==(other); }

private:
    QLocale::Language m_language;
    QLocale::Country m_country;
};

KYCORE_EXPORT uint qHash(const KyLocale &locale, uint seed = 0) noexcept;
