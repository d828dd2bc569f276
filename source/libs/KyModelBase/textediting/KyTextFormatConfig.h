#pragma once

#include "KyDistance.h"
#include "KyIntRange.h"
#include "KyOutlineConfig.h"
#include "KySingleton.h"
#include "KyTextFormat.h"
#include "kymodelbase_export.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QTextBlockFormat>

class QAction;
class KyColorSelectionAction;
class KyDistanceChooserAction;

// The editor's current text format: what a new text area gets and what the
// ribbon's text controls show. Showing a format in the controls never makes
// them edit the document: the widget actions are updated with their signals
// blocked, and the checkable ones reach their handlers only when triggered.
//
// Actions are looked up in KyActionRegistry at the moment of use; a missing
// action is skipped. GUI thread only.
class KYMODELBASE_EXPORT KyTextFormatConfig : public QObject, public KySingleton<KyTextFormatConfig>
{
    Q_OBJECT
    friend class KySingleton<KyTextFormatConfig>;

public:
    ~KyTextFormatConfig() override;

    KyTextFormat currentTextFormat() const;
    // Independent of the state: default family, black on transparent, left,
    // no horizontal and 5 mm vertical padding, no outline.
    KyTextFormat defaultTextFormat() const;
    Qt::Alignment alignment() const;
    QFont currentFont() const;
    // From the colour controls: black or transparent when there is none.
    QColor currentTextColor() const;
    QColor currentTextboxColor() const;
    // Vertical alignment of the current format, horizontal from the controls.
    QTextBlockFormat currentTextboxFormat() const;

    // Always signals, even for an equal format.
    void setCurrentTextFormat(const KyTextFormat &format);
    // These signal when the format changed.
    void setAlignment(Qt::Alignment alignment);
    void setFGColor(const QColor &color);
    void setBGColor(const QColor &color);
    void setHyphenationEnabled(bool enabled);
    void setLetterSpacing(const KyDistance &spacing);
    void setLineHeight(int percent);
    // These never signal.
    void setFont(const QFont &font);
    void setFontBold(bool bold);
    void setFontFamily(const QString &family);
    void setFontItalic(bool italic);
    void setFontPointSize(int pointSize);
    void setFontUnderline(bool underline);
    void setIndentMargin(const KyDistance &margin);
    void setVerticalIndentMargin(const KyDistance &margin);
    void setOutlineConfig(const KyOutlineConfig &outline);

    void silentUpdateForegroundColor(const QColor &color);
    void silentUpdateBackgroundColor(const QColor &color);
    void silentUpdateOutlineConfig(const KyOutlineConfig &outline);
    void silentUpdatePadding(const KyDistance &padding);

public slots:
    // Shows the format of the current selection in the controls and makes
    // it current. A minimum line height of -1 keeps the control's minimum.
    void configure(const KyTextFormat &theTextFormat, const KyIntRange &theFontSizeRange, int minimumLineHeight);

signals:
    void currentTextFormatChanged();

protected:
    KyTextFormatConfig();

    Qt::Alignment currentHorizontalAlignment() const;
    Qt::Alignment currentVerticalAlignment() const;

    void silentUpdateFontFamily(const KyTextFormat &format, const QFont &font);
    void silentUpdateFontSize(const KyTextFormat &format, const QFont &font, const KyIntRange &range);
    void silentUpdateColorBox(const QColor &color, int actionId);
    void silentUpdateDistanceBox(const KyDistance &distance, int actionId);
    void silentUpdateTextLetterSpacing(const KyDistance &spacing);
    void silentUpdateTextLineHeight(int percent, int minimumPercent);
    void silentUpdateAlignment(const KyTextFormat &format);
    void silentUpdateTextHighlighting(const QFont &font);

    static QAction *action(int id);
    static KyColorSelectionAction *colorAction(int id);
    static KyDistanceChooserAction *distanceChooserAction(int id);
    static bool isActionChecked(int id);
    static void setActionChecked(int id, bool checked);

private:
    void signalIf(bool changed);

    KyTextFormat m_current;
};
