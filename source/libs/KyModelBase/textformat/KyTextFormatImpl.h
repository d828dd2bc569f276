#pragma once

#include "KyDistance.h"
#include "KyOutlineConfig.h"
#include "KyTextFormatMask.h"
#include "kymodelbase_export.h"

#include <QColor>
#include <QFont>
#include <QSharedData>
#include <QSizeF>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>

class QDomElement;
class QTextDocument;

// The plain record behind a KyTextFormat: it keeps every field itself.
// Subclasses may answer some fields from elsewhere (a rich-text document);
// those fields are reached only through the virtual accessors and setters.
class KYMODELBASE_EXPORT KyTextFormatImpl : public QSharedData
{
public:
    KyTextFormatImpl();
    KyTextFormatImpl(const QFont &font, const QColor &fgColor, const QColor &bgColor, Qt::Alignment alignment,
                     const QSizeF &paddings, const KyOutlineConfig &outline);
    KyTextFormatImpl(const KyTextFormatImpl &other);
    KyTextFormatImpl &operator=(const KyTextFormatImpl &) = delete;
    virtual ~KyTextFormatImpl();

    // A new record of the same dynamic type and content; the caller owns it.
    virtual KyTextFormatImpl *clone() const;
    // A plain record with the current values: this record itself when it is
    // plain, else a new one the caller owns.
    virtual KyTextFormatImpl *detachedFromDocument();
    virtual void attachToDocument();
    virtual void setDocument(QTextDocument *document);

    virtual QFont font() const;
    virtual QColor bgColor() const;
    virtual int lineHeight() const;
    virtual KyDistance letterSpacing() const;
    virtual KyDistance indentMargin() const;
    virtual bool setBGColor(const QColor &color);
    virtual bool setLineHeight(int percent);
    virtual bool setIndentMargin(const KyDistance &margin);
    virtual bool setOutlineConfig(const KyOutlineConfig &outline);
    virtual bool setFont(const QFont &font);
    virtual bool setLetterSpacing(const KyDistance &spacing);
    virtual KyOutlineConfig outlineConfig() const;

    QStringList alternativFonts() const { return m_alternativFonts; }
    QColor fgColor() const { return m_fgColor; }
    Qt::Alignment alignment() const { return m_alignment; }
    KyDistance verticalIndentMargin() const { return m_verticalIndentMargin; }
    bool isValid() const { return m_isValid; }
    bool isNull() const;
    bool fontFamilyDefined() const { return m_fontFamilyDefined; }
    bool fontSizeDefined() const { return m_fontSizeDefined; }
    bool hyphenationEnabled() const { return m_hyphenationEnabled; }

    bool setFontFamily(const QString &family);
    bool setFontPointSize(int pointSize);
    bool setFontBold(bool bold);
    bool setFontItalic(bool italic);
    bool setFontUnderline(bool underline);
    bool setFGColor(const QColor &color);
    bool setAlignment(Qt::Alignment alignment);
    bool setHAlignment(Qt::Alignment alignment);
    bool setVAlignment(Qt::Alignment alignment);
    bool setVerticalIndentMargin(const KyDistance &margin);
    bool setHyphenationEnabled(bool enabled);
    bool setAlternativFonts(const QStringList &families);
    void setFontFamilyDefined(bool defined) { m_fontFamilyDefined = defined; }
    void setFontSizeDefined(bool defined) { m_fontSizeDefined = defined; }
    void invalidate() { m_isValid = false; }

    void merge(const KyTextFormatImpl &other, const KyTextFormatMask &mask);
    KyTextFormatMask changingFields(const KyTextFormatImpl &other) const;
    void scale(double factor);
    // Grey text, background and outline colours in this record.
    void makeGray();

    QTextCharFormat textCharFormat(const KyTextFormatMask &mask) const;
    QTextBlockFormat blockFormat(const KyTextFormatMask &mask) const;

    bool operator==(const KyTextFormatImpl &other) const;
    bool operator!=(const KyTextFormatImpl &other) const { return !operator==(other); }

    // The project-file form.
    void read(const QDomElement &element);
    void buildXML(QDomElement &element, const QString &name) const;

    // Above QFont::Medium.
    static bool isBold(const QFont &font) { return font.weight() > QFont::Medium; }
    static bool isItalic(const QFont &font) { return font.style() != QFont::StyleNormal; }

protected:
    void markValid() { m_isValid = true; }
    void write(QDomElement &element) const;
    // Some stored font descriptions repeat the trailing fields after the
    // family; QFont::fromString rejects those.
    static QString fixFontLengtheningError(const QString &description);

    // The stored fields; a document-bound subclass keeps them as the values
    // it pushes into its document and as fallbacks.
    QFont m_font;
    QStringList m_alternativFonts;
    QColor m_fgColor = QColor(Qt::black);
    QColor m_bgColor = QColor(Qt::transparent);
    int m_lineHeight = 100;
    KyDistance m_letterSpacing;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    KyDistance m_indentMargin = KyDistance(5.0);
    KyDistance m_verticalIndentMargin = KyDistance(50.0);
    KyOutlineConfig m_outlineConfig;
    bool m_isValid = false;
    bool m_fontFamilyDefined = true;
    bool m_fontSizeDefined = true;
    bool m_hyphenationEnabled = false;
};
