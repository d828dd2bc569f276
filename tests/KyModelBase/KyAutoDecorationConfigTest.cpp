#include "KyAutoDecorationConfig.h"

#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(KyAutoDecorationConfigTest, DecodesKeywordsWithStyleAsTheFallback)
{
    struct Case
    {
        const char *text;
        int expected;
    };
    const Case cases[] = {
        {"USER", 2}, {" user ", 2}, {"off", 1}, {"style", 4}, {"", 4}, {"auto", 4}, {"off,user", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(int(KyAutoDecorationConfig(QString::fromLatin1(c.text)).value()), c.expected);
    }
    EXPECT_EQ(KyAutoDecorationConfig(KyAutoDecorationConfigUser).encode(), QStringLiteral("user"));
    EXPECT_FALSE(KyAutoDecorationConfig().isValid());
}

TEST(KyAutoDecorationConfigTest, RadioButtonCarriesTheChoiceTexts)
{
    struct Case
    {
        KyAutoDecorationConfigEnum value;
        const char *text;
    };
    const Case cases[] = {
        {KyAutoDecorationConfigStyle, "An Zieldekoration anpassen"},
        {KyAutoDecorationConfigUser, "Gespeicherten Standard verwenden"},
        {KyAutoDecorationConfigOff, "Nur Objekt übernehmen"},
    };
    QWidget parent;
    QSet<QString> toolTips;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        QRadioButton *button = KyAutoDecorationConfig(c.value).createRadioButton(&parent);
        EXPECT_EQ(button->parent(), &parent);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.text));
        EXPECT_FALSE(button->toolTip().isEmpty());
        toolTips.insert(button->toolTip());
    }
    EXPECT_EQ(toolTips.size(), 3);

    QRadioButton *combined = KyAutoDecorationConfig(KyAutoDecorationConfigEnum(3)).createRadioButton(&parent);
    EXPECT_TRUE(combined->text().isEmpty());
    EXPECT_TRUE(combined->toolTip().isEmpty());
}

} // namespace
