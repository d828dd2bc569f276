#include "KyPreferencesGeoLocation.h"

#include "KyGeoLocationSettings.h"

#include <QCheckBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Settings go to a folder of the test's own.
class KyPreferencesGeoLocationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_config.isValid());
        m_previous = qgetenv("KY_CONFIG_DIR");
        qputenv("KY_CONFIG_DIR", m_config.path().toUtf8());
    }
    void TearDown() override
    {
        KyGeoLocationSettings::instance()->setInstantlyAddLocations(true);
        qputenv("KY_CONFIG_DIR", m_previous);
    }

    static QCheckBox *checkBoxOf(const KyPreferencesGeoLocation &page)
    {
        return page.findChild<QCheckBox *>(QStringLiteral("myInstantlyAddLocations"));
    }

    QTemporaryDir m_config;
    QByteArray m_previous;
};

TEST_F(KyPreferencesGeoLocationTest, IsTheMapsBoxWithOneCheckBox)
{
    QWidget dialog;
    KyPreferencesGeoLocation page(&dialog);
    EXPECT_EQ(page.title(), QStringLiteral("Landkarten"));
    EXPECT_EQ(page.objectName(), QStringLiteral("GeoLocationGroupBox"));
    EXPECT_EQ(page.type().value(), KyPreferencesTypeNone);
    EXPECT_EQ(page.stackItemWidget(), &page);
    EXPECT_EQ(page.parentWidget(), &dialog);
    QCheckBox *box = checkBoxOf(page);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(),
              QStringLiteral("Wenn man ein Suchergebnis anklickt, soll es direkt in die Liste der Orte eingefügt werden."));
    EXPECT_EQ(box->toolTip(), QStringLiteral("Alternativ wird hierfür ein Knopf angeboten, der explizit benutzt werden muss."));
}

TEST_F(KyPreferencesGeoLocationTest, AcceptingStoresTheChoiceAndReopeningShowsIt)
{
    KyGeoLocationSettings *settings = KyGeoLocationSettings::instance();
    for (bool instantly : {false, true, false}) {
        SCOPED_TRACE(instantly);
        settings->setInstantlyAddLocations(!instantly);
        {
            KyPreferencesGeoLocation page;
            page.readFromConfig();
            EXPECT_EQ(checkBoxOf(page)->isChecked(), !instantly);
            checkBoxOf(page)->setChecked(instantly);
            QSignalSpy disabled(settings, &KyGeoLocationSettings::instantlyAddLocationsDisabled);
            page.writeToConfig();
            ASSERT_EQ(disabled.count(), 1);
            EXPECT_EQ(disabled.at(0).at(0).toBool(), !instantly);
        }
        EXPECT_EQ(settings->instantlyAddLocations(), instantly);
        // Saved, not only kept: the file says so, and loading brings it back.
        QSettings file(settings->fileName(), QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("instantlyAddLocations")).toBool(), instantly);
        settings->setInstantlyAddLocations(!instantly);
        settings->loadSettings();
        KyPreferencesGeoLocation reopened;
        reopened.readFromConfig();
        EXPECT_EQ(checkBoxOf(reopened)->isChecked(), instantly);
    }
}

} // namespace
