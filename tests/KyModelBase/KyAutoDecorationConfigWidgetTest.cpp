#include "KyAutoDecorationConfigWidget.h"
#include "KyModelBaseSettings.h"

#include <QButtonGroup>
#include <QLayout>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include "KyTestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString kStoreKey = QStringLiteral("AutoDecorationConfiguration");

// The widget writes the process-wide settings; each test gets a store of
// its own.
class KyAutoDecorationConfigWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_configDir.isValid());
        settings()->loadSettings();
    }

    static KyModelBaseSettings *settings() { return KyModelBaseSettings::instance(); }

    static QString stored()
    {
        QSettings store(settings()->fileName(), QSettings::IniFormat);
        return store.value(kStoreKey).toString();
    }

    static void overwriteStore(const QString &keyword)
    {
        QSettings store(settings()->fileName(), QSettings::IniFormat);
        store.setValue(kStoreKey, keyword);
        store.sync();
    }

    // The buttons from top to bottom.
    static QList<QRadioButton *> buttons(const QWidget &widget)
    {
        QList<QRadioButton *> result;
        for (int i = 0; i < widget.layout()->count(); ++i)
            result << qobject_cast<QRadioButton *>(widget.layout()->itemAt(i)->widget());
        return result;
    }

    QTemporaryDir m_configDir;
    KyTest::ScopedEnvironment m_configVariable{"KY_CONFIG_DIR", m_configDir.path().toLocal8Bit()};
};

TEST_F(KyAutoDecorationConfigWidgetTest, ShowsTheChoicesWithTheCurrentOneSelected)
{
    struct Case
    {
        const char *name;
        KyAutoDecorationConfigEnum current;
        int selectedRow;
    };
    const Case cases[] = {
        {"style", KyAutoDecorationConfigStyle, 0},
        {"user", KyAutoDecorationConfigUser, 1},
        {"off", KyAutoDecorationConfigOff, 2},
        {"unset", KyAutoDecorationConfigNone, -1},
        {"combined", KyAutoDecorationConfigEnum(3), -1},
    };
    const char *const texts[] = {"An Zieldekoration anpassen", "Gespeicherten Standard verwenden",
                                 "Nur Objekt übernehmen"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        settings()->setCurrentAutoDecorationConfig(KyAutoDecorationConfig(c.current));
        const KyAutoDecorationConfigWidget widget;
        const QList<QRadioButton *> rows = buttons(widget);
        ASSERT_EQ(rows.size(), 3);
        for (int row = 0; row < rows.size(); ++row) {
            SCOPED_TRACE(row);
            ASSERT_NE(rows.at(row), nullptr);
            EXPECT_EQ(rows.at(row)->text(), QString::fromUtf8(texts[row]));
            EXPECT_EQ(rows.at(row)->isChecked(), row == c.selectedRow);
        }
    }
}

TEST_F(KyAutoDecorationConfigWidgetTest, AClickIsStoredAndSavedAtOnce)
{
    settings()->setCurrentAutoDecorationConfig(KyAutoDecorationConfig());
    const KyAutoDecorationConfigWidget widget;
    const QList<QRadioButton *> rows = buttons(widget);
    ASSERT_EQ(rows.size(), 3);

    rows.at(2)->click();
    EXPECT_EQ(settings()->currentAutoDecorationConfig().value(), KyAutoDecorationConfigOff);
    EXPECT_EQ(stored(), QStringLiteral("off"));

    // Starting with nothing selected, the buttons still exclude each other.
    rows.at(1)->click();
    EXPECT_TRUE(rows.at(1)->isChecked());
    EXPECT_FALSE(rows.at(2)->isChecked());
    EXPECT_EQ(settings()->currentAutoDecorationConfig().value(), KyAutoDecorationConfigUser);
    EXPECT_EQ(stored(), QStringLiteral("user"));

    // The selected button saves again when clicked once more.
    overwriteStore(QStringLiteral("style"));
    rows.at(1)->click();
    EXPECT_EQ(stored(), QStringLiteral("user"));
}

} // namespace
