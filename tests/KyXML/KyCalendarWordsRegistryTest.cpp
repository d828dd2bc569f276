#include "KyApplicationLocale.h"
#include "KyCalendarWordsRegistry.h"

#include <gtest/gtest.h>

TEST(KyCalendarWordsRegistryTest, LongMonthNamesInTheAskedLanguageAndUnknownOutsideTheYear)
{
    const KyCalendarWordsRegistry *words = KyCalendarWordsRegistry::instance();
    const KyLocale german(QLocale::German, QLocale::Germany);
    const KyLocale english(QLocale::English, QLocale::UnitedKingdom);
    EXPECT_EQ(words->monthNameLong(german, 3), QStringLiteral("März"));
    EXPECT_EQ(words->monthNameLong(english, 12), QStringLiteral("December"));
    for (int month : {0, 13, -1})
        EXPECT_EQ(words->monthNameLong(german, month), QStringLiteral("unknown")) << month;
}

TEST(KyCalendarWordsRegistryTest, DefaultLanguageFollowsTheProgramsLocale)
{
    KyApplicationLocale *application = KyApplicationLocale::instance();
    const QLocale saved = application->locale();
    application->setLocale(QLocale(QLocale::French, QLocale::Switzerland));
    const KyLocale language = KyCalendarWordsRegistry::instance()->defaultLanguage();
    application->setLocale(saved);

    EXPECT_EQ(language, KyLocale(QLocale::French, QLocale::Switzerland));
    EXPECT_EQ(language.name(), QStringLiteral("fr_CH"));
}
