#include "KyLocale.h"

#include <QHashFunctions>

KyLocale::KyLocale()
    : KyLocale(QLocale())
{
}

KyLocale::KyLocale(const QLocale &locale)
    : m_language(locale.language())
    , m_country(locale.country())
{
}

KyLocale::KyLocale(QLocale::Language language, QLocale::Country country)
    : m_language(language)
    , m_country(country)
{
}

QString KyLocale::name() const
{
    return toQLocale().name();
}

uint qHash(const KyLocale &locale, uint seed) noexcept
{
    return qHash(qMakePair(int(locale.language()), int(locale.country())), seed);
}
