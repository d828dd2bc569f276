#include "KyActionRegistry.h"
#include "KyColorSelectionAction.h"
#include "KyDistanceChooserAction.h"
#include "KyFontFamilyAction.h"
#include "KyFontSizeAction.h"
#include "KyScalarAction.h"
#include "KyTextFormatActionFactory.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QSignalSpy>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using Id = KyTextFormatActionFactory;

// Records what reaches the editor's handlers.
class Handler : public QObject
{
    Q_OBJECT

public:
    QStringList calls;

public slots:
    void onTriggered(bool checked) { calls << (checked ? QStringLiteral("triggered true") : QStringLiteral("triggered false")); }
    void onFamily(const QString &family) { calls << QStringLiteral("family ") + family; }
    void onSize(int size) { calls << QStringLiteral("size %1").arg(size); }
    void onColor(const QColor &color) { calls << QStringLiteral("color ") + color.name(); }
    void onDistance(const KyDistance &distance) { calls << QStringLiteral("distance %1").arg(distance.value()); }
    void onPercent(int percent) { calls << QStringLiteral("percent %1").arg(percent); }
};

class KyActionRegistryTest : public testing::Test
{
protected:
    void SetUp() override { registry()->registerFactory(&m_factory); }
    void TearDown() override { registry()->unregisterFactory(&m_factory); }

    static KyActionRegistry *registry() { return KyActionRegistry::instance(); }

    template <typename Control>
    Control *controlOf(int id)
    {
        auto *action = qobject_cast<QWidgetAction *>(registry()->action(id));
        return action ? qobject_cast<Control *>(action->requestWidget(&m_window)) : nullptr;
    }

    KyTextFormatActionFactory m_factory;
    QWidget m_window;
};

TEST_F(KyActionRegistryTest, MakesEachActionOnceAndOnlyForKnownIds)
{
    QAction *bold = registry()->action(Id::Bold);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(registry()->action(Id::Bold), bold);
    EXPECT_EQ(bold->text(), QStringLiteral("Fett"));
    EXPECT_TRUE(bold->isCheckable());
    EXPECT_EQ(registry()->action(4711), nullptr);

    QAction *separator = registry()->action(0);
    ASSERT_NE(separator, nullptr);
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_NE(registry()->action(0), separator);

    registry()->unregisterFactory(&m_factory);
    EXPECT_EQ(registry()->action(Id::Bold), nullptr);
}

TEST_F(KyActionRegistryTest, ActionsHaveTheClassTheirIdNeeds)
{
    struct Case
    {
        int id;
        const char *className;
    };
    const Case cases[] = {
        {Id::FontFamily, "KyFontFamilyAction"},          {Id::FontSize, "KyFontSizeAction"},
        {Id::TextColor, "KyColorSelectionAction"},       {Id::TextboxColor, "KyColorSelectionAction"},
        {Id::OutlineColor, "KyColorSelectionAction"},    {Id::OutlineWidth, "KyDistanceChooserAction"},
        {Id::Padding, "KyDistanceChooserAction"},        {Id::LetterSpacing, "KyDistanceChooserAction"},
        {Id::LineHeight, "KyScalarAction"},              {Id::AlignVCenter, "QAction"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        QAction *action = registry()->action(c.id);
        ASSERT_NE(action, nullptr);
        EXPECT_STREQ(action->metaObject()->className(), c.className);
    }
}

TEST_F(KyActionRegistryTest, HandlersHearTheUserButNotProgrammaticCheckChanges)
{
    Handler handler;
    registry()->action(Id::Italic, &handler, SLOT(onTriggered(bool)));
    // Connecting again keeps one connection.
    QAction *italic = registry()->action(Id::Italic, &handler, SLOT(onTriggered(bool)));
    italic->setChecked(true);
    EXPECT_TRUE(handler.calls.isEmpty());
    italic->trigger();
    EXPECT_EQ(handler.calls, QStringList{QStringLiteral("triggered false")});
}

TEST_F(KyActionRegistryTest, WidgetActionsReachHandlersThroughTheirChangeSignals)
{
    const QStringList families = QFontDatabase().families();
    ASSERT_GE(families.size(), 2);
    Handler handler;
    registry()->action(Id::FontFamily, &handler, SLOT(onFamily(QString)));
    registry()->action(Id::FontSize, &handler, SLOT(onSize(int)));
    registry()->action(Id::TextColor, &handler, SLOT(onColor(QColor)));
    registry()->action(Id::Padding, &handler, SLOT(onDistance(KyDistance)));
    registry()->action(Id::LineHeight, &handler, SLOT(onPercent(int)));

    controlOf<QComboBox>(Id::FontFamily)->setCurrentIndex(1);
    controlOf<QComboBox>(Id::FontSize)->setEditText(QStringLiteral("18"));
    qobject_cast<KyColorSelectionAction *>(registry()->action(Id::TextColor))->setColor(Qt::red);
    controlOf<QToolButton>(Id::TextColor)->click();
    controlOf<QDoubleSpinBox>(Id::Padding)->setValue(2.5);
    controlOf<QDoubleSpinBox>(Id::LineHeight)->setValue(1.5);

    EXPECT_EQ(handler.calls, (QStringList{QStringLiteral("family ") + families.at(1), QStringLiteral("size 18"),
                                          QStringLiteral("color #ff0000"), QStringLiteral("distance 25"),
                                          QStringLiteral("percent 150")}));
}

TEST_F(KyActionRegistryTest, ControlsShowWhatTheActionsAreGiven)
{
    auto *family = qobject_cast<KyFontFamilyAction *>(registry()->action(Id::FontFamily));
    auto *size = qobject_cast<KyFontSizeAction *>(registry()->action(Id::FontSize));
    auto *color = qobject_cast<KyColorSelectionAction *>(registry()->action(Id::TextColor));
    auto *distance = qobject_cast<KyDistanceChooserAction *>(registry()->action(Id::Padding));
    auto *scalar = qobject_cast<KyScalarAction *>(registry()->action(Id::LineHeight));
    QComboBox *familyBox = controlOf<QComboBox>(Id::FontFamily);
    QComboBox *sizeBox = controlOf<QComboBox>(Id::FontSize);
    QDoubleSpinBox *distanceBox = controlOf<QDoubleSpinBox>(Id::Padding);
    QDoubleSpinBox *scalarBox = controlOf<QDoubleSpinBox>(Id::LineHeight);

    const QString someFamily = QFontDatabase().families().value(0);
    ASSERT_FALSE(someFamily.isEmpty());
    family->setFontFamily(someFamily);
    EXPECT_EQ(familyBox->currentText(), someFamily);
    family->setFontFamily(someFamily.toUpper() == someFamily ? someFamily.toLower() : someFamily.toUpper());
    EXPECT_EQ(familyBox->currentIndex(), -1);

    struct SizeCase
    {
        KyIntRange range;
        int size;
        QString shown;
    };
    for (const SizeCase &c : {SizeCase{KyIntRange(6, 72), 14, QStringLiteral("14")},
                              SizeCase{KyIntRange(6, 72), 200, QStringLiteral("72")},
                              SizeCase{KyIntRange(8, 20), 2, QStringLiteral("8")},
                              SizeCase{KyIntRange(), 100, QStringLiteral("20")},
                              SizeCase{KyIntRange(6, 72), KyFontSizeAction::NoSize, QString()}}) {
        SCOPED_TRACE(c.size);
        size->setFontSizeRange(c.range);
        size->setFontSize(c.size);
        EXPECT_EQ(sizeBox->currentText(), c.shown);
    }

    QSignalSpy colorShown(color, &KyColorSelectionAction::colorButtonTriggered);
    color->setColor(Qt::blue);
    EXPECT_EQ(color->currentColor(), QColor(Qt::blue));
    EXPECT_EQ(colorShown.count(), 0);

    distance->setDistance(KyDistance(35.0));
    EXPECT_DOUBLE_EQ(distanceBox->value(), 3.5);

    scalar->setPercentValue(150);
    EXPECT_DOUBLE_EQ(scalarBox->value(), 1.5);
    QSignalSpy percent(scalar, &KyScalarAction::percentValueChanged);
    scalar->setMinimumPercent(180);
    EXPECT_DOUBLE_EQ(scalarBox->minimum(), 1.8);
    EXPECT_DOUBLE_EQ(scalarBox->maximum(), 100.0);
    EXPECT_DOUBLE_EQ(scalarBox->value(), 1.8);
    EXPECT_EQ(percent.count(), 0);
}

} // namespace

#include "KyActionRegistryTest.moc"
