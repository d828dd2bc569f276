#include "KyCalendarWordsRegistry.h"

#include "KyApplicationLocale.h"

KyCalendarWordsRegistry::KyCalendarWordsRegistry() = default;

KyLocale KyCalendarWordsRegistry::defaultLanguage() const
{
    return KyLocale(KyApplicationLocale::instance()->locale());
}

QString KyCalendarWordsRegistry::monthNameLong(const KyLocale &language, int month) const
{
    if (month < 1 || month > 12)
        return QStringLiteral("unknown");
    return language.toQLocale().standaloneMonthName(month, QLocale::LongFormat);
}
