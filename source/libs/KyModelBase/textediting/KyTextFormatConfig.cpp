#include "KyTextFormatConfig.h"

#include "KyActionRegistry.h"
#include "KyColorSelectionAction.h"
#include "KyDistanceChooserAction.h"
#include "KyFontCreator.h"
#include "KyFontFamilyAction.h"
#include "KyFontSizeAction.h"
#include "KyScalarAction.h"
#include "KyTextFormatActionFactory.h"
#include "KyTextFormatImpl.h"

#include <QAction>
#include <QSignalBlocker>
#include <QSizeF>

namespace {
using Id = KyTextFormatActionFactory;

constexpr Qt::Alignment kVerticalMask = Qt::AlignVertical_Mask;

// Blocks the action's own change signal while a control shows a value, and
// restores whatever blocking was there before.
template <typename Action, typename Update>
void silently(Action *action, Update update)
{
    if (!action)
        return;
    const QSignalBlocker blocker(action);
    update(action);
}

template <typename Action>
Action *actionOfClass(int id)
{
    return qobject_cast<Action *>(KyActionRegistry::instance()->action(id));
}
} // namespace

KyTextFormatConfig::KyTextFormatConfig()
    : m_current(defaultTextFormat())
{
}

KyTextFormatConfig::~KyTextFormatConfig() = default;

KyTextFormat KyTextFormatConfig::currentTextFormat() const
{
    return m_current;
}

KyTextFormat KyTextFormatConfig::defaultTextFormat() const
{
    QFont font(KyFontCreator::instance()->defaultFontFamily());
    font.setPointSize(-1);
    font.setWeight(-1);
    font.setItalic(false);
    return KyTextFormat(font, Qt::black, Qt::transparent, Qt::AlignLeft, QSizeF(0, 50),
                        KyOutlineConfig(Qt::transparent, KyDistance(0.0)));
}

Qt::Alignment KyTextFormatConfig::alignment() const
{
    return m_current.alignment();
}

QFont KyTextFormatConfig::currentFont() const
{
    return m_current.font();
}

QColor KyTextFormatConfig::currentTextColor() const
{
    const KyColorSelectionAction *action = colorAction(Id::TextColor);
    return action ? action->currentColor() : QColor(Qt::black);
}

QColor KyTextFormatConfig::currentTextboxColor() const
{
    const KyColorSelectionAction *action = colorAction(Id::TextboxColor);
    return action ? action->currentColor() : QColor(Qt::transparent);
}

QTextBlockFormat KyTextFormatConfig::currentTextboxFormat() const
{
    QTextBlockFormat format;
    format.setAlignment((m_current.alignment() & kVerticalMask) | currentHorizontalAlignment());
    return format;
}

void KyTextFormatConfig::setCurrentTextFormat(const KyTextFormat &format)
{
    m_current = format.detachedFromDocument();
    emit currentTextFormatChanged();
}

void KyTextFormatConfig::setAlignment(Qt::Alignment alignment)
{
    signalIf(m_current.setAlignment(alignment));
}

void KyTextFormatConfig::setFGColor(const QColor &color)
{
    signalIf(m_current.setFGColor(color));
}

void KyTextFormatConfig::setBGColor(const QColor &color)
{
    signalIf(m_current.setBGColor(color));
}

void KyTextFormatConfig::setHyphenationEnabled(bool enabled)
{
    signalIf(m_current.setHyphenationEnabled(enabled));
}

void KyTextFormatConfig::setLetterSpacing(const KyDistance &spacing)
{
    signalIf(m_current.setLetterSpacing(spacing));
}

void KyTextFormatConfig::setLineHeight(int percent)
{
    signalIf(m_current.setLineHeight(percent));
}

void KyTextFormatConfig::setFont(const QFont &font)
{
    m_current.setFont(font);
}

void KyTextFormatConfig::setFontBold(bool bold)
{
    m_current.setFontBold(bold);
}

void KyTextFormatConfig::setFontFamily(const QString &family)
{
    m_current.setFontFamily(family);
}

void KyTextFormatConfig::setFontItalic(bool italic)
{
    m_current.setFontItalic(italic);
}

void KyTextFormatConfig::setFontPointSize(int pointSize)
{
    m_current.setFontPointSize(pointSize);
}

void KyTextFormatConfig::setFontUnderline(bool underline)
{
    m_current.setFontUnderline(underline);
}

void KyTextFormatConfig::setIndentMargin(const KyDistance &margin)
{
    m_current.setIndentMargin(margin);
}

void KyTextFormatConfig::setVerticalIndentMargin(const KyDistance &margin)
{
    m_current.setVerticalIndentMargin(margin);
}

void KyTextFormatConfig::setOutlineConfig(const KyOutlineConfig &outline)
{
    m_current.setOutlineConfig(outline);
}

void KyTextFormatConfig::silentUpdateForegroundColor(const QColor &color)
{
    silentUpdateColorBox(color, Id::TextColor);
    signalIf(m_current.setFGColor(color));
}

void KyTextFormatConfig::silentUpdateBackgroundColor(const QColor &color)
{
    silentUpdateColorBox(color, Id::TextboxColor);
    signalIf(m_current.setBGColor(color));
}

void KyTextFormatConfig::silentUpdateOutlineConfig(const KyOutlineConfig &outline)
{
    silentUpdateColorBox(outline.color(), Id::OutlineColor);
    silentUpdateDistanceBox(outline.width(), Id::OutlineWidth);
    m_current.setOutlineConfig(outline);
}

void KyTextFormatConfig::silentUpdatePadding(const KyDistance &padding)
{
    silentUpdateDistanceBox(padding, Id::Padding);
    m_current.setVerticalIndentMargin(padding);
    m_current.setIndentMargin(padding);
}

void KyTextFormatConfig::configure(const KyTextFormat &theTextFormat, const KyIntRange &theFontSizeRange,
                                   int minimumLineHeight)
{
    m_current = theTextFormat.detachedFromDocument();
    const QFont font = theTextFormat.font();
    silentUpdateFontFamily(theTextFormat, font);
    silentUpdateFontSize(theTextFormat, font, theFontSizeRange);
    silentUpdateForegroundColor(theTextFormat.fgColor());
    silentUpdateBackgroundColor(theTextFormat.bgColor());
    silentUpdateOutlineConfig(theTextFormat.outlineConfig());
    silentUpdatePadding(theTextFormat.indentMargin());
    silentUpdateAlignment(theTextFormat);
    silentUpdateTextLineHeight(theTextFormat.lineHeight(), minimumLineHeight);
    silentUpdateTextLetterSpacing(theTextFormat.letterSpacing());
    silentUpdateTextHighlighting(font);
    if (!font.family().isEmpty() && font.pointSize() != KyFontSizeAction::NoSize)
        m_current.setFont(font);
    signalIf(m_current.setAlignment(theTextFormat.alignment()));
    m_current.setOutlineConfig(theTextFormat.outlineConfig());
    m_current.setIndentMargin(theTextFormat.indentMargin());
}

Qt::Alignment KyTextFormatConfig::currentHorizontalAlignment() const
{
    if (isActionChecked(Id::AlignRight))
        return Qt::AlignRight;
    if (isActionChecked(Id::AlignJustify))
        return Qt::AlignJustify;
    if (isActionChecked(Id::AlignHCenter))
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

Qt::Alignment KyTextFormatConfig::currentVerticalAlignment() const
{
    if (isActionChecked(Id::AlignTop))
        return Qt::AlignTop;
    if (isActionChecked(Id::AlignVCenter))
        return Qt::AlignVCenter;
    if (isActionChecked(Id::AlignBottom))
        return Qt::AlignBottom;
    return Qt::AlignTop;
}

void KyTextFormatConfig::silentUpdateFontFamily(const KyTextFormat &format, const QFont &font)
{
    silently(actionOfClass<KyFontFamilyAction>(Id::FontFamily), [&](KyFontFamilyAction *action) {
        action->setFontFamily(format.fontFamilyDefined() ? font.family() : QString());
    });
}

void KyTextFormatConfig::silentUpdateFontSize(const KyTextFormat &format, const QFont &font, const KyIntRange &range)
{
    silently(actionOfClass<KyFontSizeAction>(Id::FontSize), [&](KyFontSizeAction *action) {
        action->setFontSizeRange(range);
        action->setFontSize(format.fontSizeDefined() ? font.pointSize() : KyFontSizeAction::NoSize);
    });
}

void KyTextFormatConfig::silentUpdateColorBox(const QColor &color, int actionId)
{
    silently(colorAction(actionId), [&](KyColorSelectionAction *action) { action->setColor(color); });
}

void KyTextFormatConfig::silentUpdateDistanceBox(const KyDistance &distance, int actionId)
{
    silently(distanceChooserAction(actionId), [&](KyDistanceChooserAction *action) { action->setDistance(distance); });
}

void KyTextFormatConfig::silentUpdateTextLetterSpacing(const KyDistance &spacing)
{
    silentUpdateDistanceBox(spacing, Id::LetterSpacing);
}

void KyTextFormatConfig::silentUpdateTextLineHeight(int percent, int minimumPercent)
{
    silently(actionOfClass<KyScalarAction>(Id::LineHeight), [&](KyScalarAction *action) {
        action->setPercentValue(percent);
        if (minimumPercent != -1)
            action->setMinimumPercent(minimumPercent);
    });
}

// The checkable actions reach their handlers only when triggered, so their
// signals stay open here.
void KyTextFormatConfig::silentUpdateAlignment(const KyTextFormat &format)
{
    const Qt::Alignment alignment = format.alignment();
    setActionChecked(Id::AlignLeft, alignment & Qt::AlignLeft);
    setActionChecked(Id::AlignRight, alignment & Qt::AlignRight);
    setActionChecked(Id::AlignHCenter, alignment & Qt::AlignHCenter);
    setActionChecked(Id::AlignJustify, alignment & Qt::AlignJustify);
    setActionChecked(Id::AlignTop, alignment & Qt::AlignTop);
    setActionChecked(Id::AlignVCenter, alignment & Qt::AlignVCenter);
    setActionChecked(Id::AlignBottom, alignment & Qt::AlignBottom);
}

void KyTextFormatConfig::silentUpdateTextHighlighting(const QFont &font)
{
    setActionChecked(Id::Bold, KyTextFormatImpl::isBold(font));
    setActionChecked(Id::Italic, KyTextFormatImpl::isItalic(font));
    setActionChecked(Id::Underline, font.underline());
}

QAction *KyTextFormatConfig::action(int id)
{
    return KyActionRegistry::instance()->action(id);
}

KyColorSelectionAction *KyTextFormatConfig::colorAction(int id)
{
    return actionOfClass<KyColorSelectionAction>(id);
}

KyDistanceChooserAction *KyTextFormatConfig::distanceChooserAction(int id)
{
    return actionOfClass<KyDistanceChooserAction>(id);
}

bool KyTextFormatConfig::isActionChecked(int id)
{
    const QAction *found = action(id);
    return found && found->isChecked();
}

void KyTextFormatConfig::setActionChecked(int id, bool checked)
{
    if (QAction *found = action(id))
        found->setChecked(checked);
}

void KyTextFormatConfig::signalIf(bool changed)
{
    if (changed)
        emit currentTextFormatChanged();
}
