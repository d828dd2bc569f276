#include "KyApplicationLocale.h"

KyApplicationLocale::KyApplicationLocale() = default;

QLocale KyApplicationLocale::locale() const
{
    QReadLocker lock(&m_lock);
    return m_locale;
}

QString KyApplicationLocale::name() const
{
    return locale().name();
}

void KyApplicationLocale::setLocale(const QLocale &locale)
{
    QWriteLocker lock(&m_lock);
    m_locale = locale;
}

QString KyApplicationLocale::languageToCode(QLocale::Language language)
{
    return QLocale(language).name().section(QLatin1Char('_'), 0, 0);
}
