#include "KyActionRegistry.h"
#include "KyColorSelectionAction.h"
#include "KyDistanceChooserAction.h"
#include "KyFontCreator.h"
#include "KyFontFamilyAction.h"
#include "KyFontSizeAction.h"
#include "KyScalarAction.h"
#include "KyTextFormatActionFactory.h"
#include "KyTextFormatConfig.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Id = KyTextFormatActionFactory;

// A holder of its own per test; the process-wide one stays untouched.
class TestConfig : public KyTextFormatConfig
{
public:
    TestConfig() = default;
    using KyTextFormatConfig::currentHorizontalAlignment;
    using KyTextFormatConfig::currentVerticalAlignment;
};

QString someInstalledFamily()
{
    const QStringList families = QFontDatabase().families();
    return families.isEmpty() ? QString() : families.first();
}

KyTextFormat configRichFormat()
{
    QFont font(someInstalledFamily());
    font.setPointSize(14);
    font.setWeight(58);
    font.setItalic(true);
    font.setUnderline(true);
    KyTextFormat format(font, Qt::red, Qt::blue, Qt::AlignRight | Qt::AlignBottom, QSizeF(30, 30),
                        KyOutlineConfig(Qt::green, KyDistance(5.0)));
    format.setLineHeight(120);
    format.setLetterSpacing(KyDistance(7.0));
    return format;
}

TEST(KyTextFormatConfigTest, WithoutEditorActionsOnlyTheFormatChanges)
{
    ASSERT_EQ(KyActionRegistry::instance()->action(Id::TextColor), nullptr);
    TestConfig config;
    QSignalSpy changed(&config, &KyTextFormatConfig::currentTextFormatChanged);

    EXPECT_EQ(config.currentTextColor(), QColor(Qt::black));
    EXPECT_EQ(config.currentTextboxColor(), QColor(Qt::transparent));
    EXPECT_EQ(config.currentHorizontalAlignment(), Qt::AlignLeft);
    EXPECT_EQ(config.currentVerticalAlignment(), Qt::AlignTop);

    config.silentUpdateForegroundColor(Qt::red);
    config.silentUpdateBackgroundColor(Qt::yellow);
    config.silentUpdatePadding(KyDistance(40.0));
    config.silentUpdateOutlineConfig(KyOutlineConfig(Qt::green, KyDistance(3.0)));
    EXPECT_EQ(config.currentTextFormat().fgColor(), QColor(Qt::red));
    EXPECT_EQ(config.currentTextFormat().bgColor(), QColor(Qt::yellow));
    EXPECT_EQ(config.currentTextFormat().indentMargin(), KyDistance(40.0));
    EXPECT_EQ(config.currentTextFormat().verticalIndentMargin(), KyDistance(40.0));
    EXPECT_EQ(config.currentTextFormat().outlineConfig(), KyOutlineConfig(Qt::green, KyDistance(3.0)));
    // Only the two colour updates changed what listeners care about.
    EXPECT_EQ(changed.count(), 2);
    // The controls still answer nothing.
    EXPECT_EQ(config.currentTextColor(), QColor(Qt::black));
}

TEST(KyTextFormatConfigTest, TheDefaultFormatDoesNotDependOnTheState)
{
    TestConfig config;
    const KyTextFormat expected(
        [] {
            QFont font(KyFontCreator::instance()->defaultFontFamily());
            font.setPointSize(-1);
            font.setWeight(-1);
            font.setItalic(false);
            return font;
        }(),
        Qt::black, Qt::transparent, Qt::AlignLeft, QSizeF(0, 50), KyOutlineConfig(Qt::transparent, KyDistance(0.0)));
    EXPECT_EQ(config.currentTextFormat(), expected);
    config.setCurrentTextFormat(configRichFormat());
    EXPECT_EQ(config.defaultTextFormat(), expected);
    EXPECT_EQ(config.defaultTextFormat().verticalIndentMargin(), KyDistance(50.0));
    EXPECT_EQ(config.defaultTextFormat().alignment(), Qt::AlignLeft);
}

TEST(KyTextFormatConfigTest, TheCurrentFormatNeverFollowsADocument)
{
    QTextDocument document;
    const KyTextFormat bound(&document, configRichFormat());
    TestConfig stored;
    stored.setCurrentTextFormat(bound);
    TestConfig configured;
    configured.configure(bound, KyIntRange(6, 72), -1);

    QFont other = configRichFormat().font();
    other.setPointSize(40);
    document.setDefaultFont(other);
    ASSERT_EQ(bound.font().pointSize(), 40);
    EXPECT_EQ(stored.currentFont().pointSize(), 14);
    EXPECT_EQ(configured.currentFont().pointSize(), 14);
}

TEST(KyTextFormatConfigTest, OnlySomeSettersTellListeners)
{
    struct Case
    {
        const char *name;
        std::function<void(KyTextFormatConfig &)> change;
        int emissions;
        bool changesFormat;
    };
    const Case cases[] = {
        {"equal format set again", [](KyTextFormatConfig &c) { c.setCurrentTextFormat(c.currentTextFormat()); }, 1, false},
        {"new alignment", [](KyTextFormatConfig &c) { c.setAlignment(Qt::AlignRight | Qt::AlignTop); }, 1, true},
        {"same alignment", [](KyTextFormatConfig &c) { c.setAlignment(c.alignment()); }, 0, false},
        {"new text colour", [](KyTextFormatConfig &c) { c.setFGColor(Qt::red); }, 1, true},
        {"new line height", [](KyTextFormatConfig &c) { c.setLineHeight(150); }, 1, true},
        {"new letter spacing", [](KyTextFormatConfig &c) { c.setLetterSpacing(KyDistance(3.0)); }, 1, true},
        {"bold", [](KyTextFormatConfig &c) { c.setFontBold(true); }, 0, true},
        {"italic", [](KyTextFormatConfig &c) { c.setFontItalic(true); }, 0, true},
        {"underline", [](KyTextFormatConfig &c) { c.setFontUnderline(true); }, 0, true},
        {"point size", [](KyTextFormatConfig &c) { c.setFontPointSize(31); }, 0, true},
        {"padding", [](KyTextFormatConfig &c) { c.setIndentMargin(KyDistance(12.0)); }, 0, true},
        {"outline", [](KyTextFormatConfig &c) { c.setOutlineConfig(KyOutlineConfig(Qt::red, KyDistance(2.0))); }, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestConfig config;
        QFont plain(someInstalledFamily());
        plain.setPointSize(12);
        plain.setWeight(QFont::Normal);
        config.setCurrentTextFormat(KyTextFormat(plain, Qt::black, Qt::transparent, Qt::AlignLeft | Qt::AlignTop,
                                                 QSizeF(0, 50), KyOutlineConfig()));
        const KyTextFormat before = config.currentTextFormat();
        QSignalSpy changed(&config, &KyTextFormatConfig::currentTextFormatChanged);
        c.change(config);
        EXPECT_EQ(changed.count(), c.emissions);
        EXPECT_EQ(config.currentTextFormat() != before, c.changesFormat);
    }
}

// The editor's text-format actions, each with one control in a window.
class KyTextFormatConfigActionsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        KyActionRegistry::instance()->registerFactory(&m_factory);
        for (int id : {int(Id::FontFamily), int(Id::FontSize), int(Id::TextColor), int(Id::TextboxColor),
                       int(Id::OutlineColor), int(Id::OutlineWidth), int(Id::Padding), int(Id::LetterSpacing),
                       int(Id::LineHeight)}) {
            auto *widgetAction = qobject_cast<QWidgetAction *>(KyActionRegistry::instance()->action(id));
            ASSERT_NE(widgetAction, nullptr) << id;
            m_controls[id] = widgetAction->requestWidget(&m_window);
        }
    }

    void TearDown() override { KyActionRegistry::instance()->unregisterFactory(&m_factory); }

    template <typename T>
    T *control(int id)
    {
        return qobject_cast<T *>(m_controls.value(id));
    }

    static QAction *action(int id) { return KyActionRegistry::instance()->action(id); }

    KyTextFormatActionFactory m_factory;
    QWidget m_window;
    QHash<int, QWidget *> m_controls;
};

TEST_F(KyTextFormatConfigActionsTest, ConfigureShowsTheFormatWithoutFiringAnyHandler)
{
    ASSERT_FALSE(someInstalledFamily().isEmpty());
    // Every change signal a handler could be connected to.
    std::vector<std::unique_ptr<QSignalSpy>> handlers;
    handlers.push_back(std::make_unique<QSignalSpy>(action(Id::FontFamily), SIGNAL(fontFamilyChanged(QString))));
    handlers.push_back(std::make_unique<QSignalSpy>(action(Id::FontSize), SIGNAL(fontSizeChanged(int))));
    for (int id : {int(Id::TextColor), int(Id::TextboxColor), int(Id::OutlineColor)})
        handlers.push_back(std::make_unique<QSignalSpy>(action(id), SIGNAL(colorButtonTriggered(QColor))));
    for (int id : {int(Id::OutlineWidth), int(Id::Padding), int(Id::LetterSpacing)})
        handlers.push_back(std::make_unique<QSignalSpy>(action(id), SIGNAL(distanceChanged(KyDistance))));
    handlers.push_back(std::make_unique<QSignalSpy>(action(Id::LineHeight), SIGNAL(percentValueChanged(int))));
    for (int id : {13, 14, 15, 16, 17, 18, 19, 373, 374, 375})
        handlers.push_back(std::make_unique<QSignalSpy>(action(id), SIGNAL(triggered(bool))));

    TestConfig config;
    QSignalSpy changed(&config, &KyTextFormatConfig::currentTextFormatChanged);
    const KyTextFormat format = configRichFormat();
    config.configure(format, KyIntRange(6, 72), 80);

    for (const auto &spy : handlers)
        EXPECT_EQ(spy->count(), 0) << spy->signal().constData();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(config.currentTextFormat(), format);

    EXPECT_EQ(control<QComboBox>(Id::FontFamily)->currentText(), someInstalledFamily());
    EXPECT_EQ(control<QComboBox>(Id::FontSize)->currentText(), QStringLiteral("14"));
    EXPECT_EQ(config.currentTextColor(), QColor(Qt::red));
    EXPECT_EQ(config.currentTextboxColor(), QColor(Qt::blue));
    EXPECT_EQ(qobject_cast<KyColorSelectionAction *>(action(Id::OutlineColor))->currentColor(), QColor(Qt::green));
    EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>(Id::OutlineWidth)->value(), 0.5);
    EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>(Id::Padding)->value(), 3.0);
    EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>(Id::LetterSpacing)->value(), 0.7);
    EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>(Id::LineHeight)->value(), 1.2);
    EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>(Id::LineHeight)->minimum(), 0.8);

    struct Checked
    {
        int id;
        bool checked;
    };
    for (const Checked &c : {Checked{13, false}, Checked{14, true}, Checked{16, false}, Checked{15, false},
                             Checked{373, false}, Checked{374, false}, Checked{375, true}, Checked{17, true},
                             Checked{18, true}, Checked{19, true}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(action(c.id)->isChecked(), c.checked);
    }
}

TEST_F(KyTextFormatConfigActionsTest, UndefinedFamilyAndSizeShowEmptyControls)
{
    KyTextFormat format = configRichFormat();
    format.setFontFamilyDefined(false);
    format.setFontSizeDefined(false);
    TestConfig config;
    config.configure(configRichFormat(), KyIntRange(6, 72), -1);
    config.configure(format, KyIntRange(6, 72), -1);
    EXPECT_EQ(control<QComboBox>(Id::FontFamily)->currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>(Id::FontSize)->currentText(), QString());
}

TEST_F(KyTextFormatConfigActionsTest, AMinimumLineHeightOfMinusOneKeepsTheControlsMinimum)
{
    TestConfig config;
    config.configure(configRichFormat(), KyIntRange(6, 72), 80);
    KyTextFormat taller = configRichFormat();
    taller.setLineHeight(200);
    config.configure(taller, KyIntRange(6, 72), -1);
    EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>(Id::LineHeight)->value(), 2.0);
    EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>(Id::LineHeight)->minimum(), 0.8);
}

TEST_F(KyTextFormatConfigActionsTest, BoldStartsAboveWeight57)
{
    for (int weight : {57, 58}) {
        SCOPED_TRACE(weight);
        KyTextFormat format = configRichFormat();
        QFont font = format.font();
        font.setWeight(weight);
        format.setFont(font);
        TestConfig config;
        config.configure(format, KyIntRange(6, 72), -1);
        EXPECT_EQ(action(Id::Bold)->isChecked(), weight > 57);
    }
}

TEST_F(KyTextFormatConfigActionsTest, TheTextboxTakesItsHorizontalAlignmentFromTheControls)
{
    TestConfig config;
    config.setAlignment(Qt::AlignTop | Qt::AlignRight);
    action(Id::AlignHCenter)->setChecked(true);
    EXPECT_EQ(config.currentTextboxFormat().alignment(), Qt::AlignTop | Qt::AlignHCenter);

    struct Case
    {
        int checked;
        Qt::Alignment horizontal;
    };
    for (const Case &c : {Case{Id::AlignRight, Qt::AlignRight}, Case{Id::AlignJustify, Qt::AlignJustify}}) {
        SCOPED_TRACE(c.checked);
        action(c.checked)->setChecked(true);
        EXPECT_EQ(config.currentHorizontalAlignment(), c.horizontal);
        action(c.checked)->setChecked(false);
    }
    action(Id::AlignHCenter)->setChecked(false);
    action(Id::AlignVCenter)->setChecked(true);
    EXPECT_EQ(config.currentVerticalAlignment(), Qt::AlignVCenter);
    action(Id::AlignVCenter)->setChecked(false);
}

} // namespace
