#pragma once

#include "KyDistance.h"
#include "KyOutlineConfig.h"
#include "KySharedRecord.h"
#include "KyTextFormatMask.h"
#include "kymodelbase_export.h"

#include <QColor>
#include <QFont>
#include <QMetaType>
#include <QSharedDataPointer>
#include <QSizeF>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>

class QDebug;
class QDomElement;
class QTextDocument;
class KyTextFormatChange;
class KyTextFormatImpl;

// Detaching must keep the dynamic type of the record (a format bound to a
// document stays bound), so the shared pointer clones through the record.
template <>
KYMODELBASE_EXPORT KyTextFormatImpl *QSharedDataPointer<KyTextFormatImpl>::clone();

// How a piece of text is set: font, colours, alignment, paddings, letter
// spacing, line height, outline and hyphenation.
//
// Lengths are tenths of a millimetre. The record behind the handle is either
// a plain one or one bound to a rich-text document, which then answers for
// font, letter spacing, horizontal padding and outline.
class KYMODELBASE_EXPORT KyTextFormat
{
public:
    KyTextFormat();
    // paddings: width horizontal, height vertical. An invalid background
    // becomes transparent.
    KyTextFormat(const QFont &font, const QColor &fgColor, const QColor &bgColor, Qt::Alignment alignment,
                 const QSizeF &paddings, const KyOutlineConfig &outline);
    // Reads the child element of that name, or the element itself when the
    // name is empty. A missing child leaves a default, not valid format.
    KyTextFormat(const QDomElement &element, const QString &name);
    // Binds a copy of the other's stored fields to the document and pushes
    // font, letter spacing, horizontal padding and outline into it.
    KyTextFormat(QTextDocument *document, const KyTextFormat &other);
    KyTextFormat(const KyTextFormat &other);
    KyTextFormat(KyTextFormat &&other) noexcept;
    KyTextFormat &operator=(const KyTextFormat &other);
    KyTextFormat &operator=(KyTextFormat &&other) noexcept;
    ~KyTextFormat();
    void swap(KyTextFormat &other) noexcept { d.swap(other.d); }

    // Writes into a new child of that name, or onto the element itself when
    // the name is empty.
    void buildXML(QDomElement &element, const QString &name) const;

    // Rebinds a document-bound format without writing into either document;
    // a plain format ignores the call.
    void setDocument(QTextDocument *document);
    // A plain format with the current values, sharing nothing with this one.
    KyTextFormat detachedFromDocument() const;

    QFont font() const;
    QStringList alternativFonts() const;
    QColor fgColor() const;
    QColor bgColor() const;
    int lineHeight() const;
    KyDistance letterSpacing() const;
    Qt::Alignment alignment() const;
    KyDistance indentMargin() const;
    KyDistance verticalIndentMargin() const;
    KyOutlineConfig outlineConfig() const;
    QColor outlineColor() const;
    KyDistance outlineWidth() const;
    bool isValid() const;
    bool isNull() const;
    bool fontFamilyDefined() const;
    bool fontSizeDefined() const;
    bool hyphenationEnabled() const;

    // Each returns whether the value changed.
    bool setFont(const QFont &font);
    bool setFontFamily(const QString &family);
    bool setFontPointSize(int pointSize);
    bool setFontBold(bool bold);
    bool setFontItalic(bool italic);
    bool setFontUnderline(bool underline);
    bool setFGColor(const QColor &color);
    bool setBGColor(const QColor &color);
    bool setAlignment(Qt::Alignment alignment);
    bool setHAlignment(Qt::Alignment alignment);
    bool setVAlignment(Qt::Alignment alignment);
    bool setIndentMargin(const KyDistance &margin);
    bool setVerticalIndentMargin(const KyDistance &margin);
    bool setLetterSpacing(const KyDistance &spacing);
    bool setLineHeight(int percent);
    bool setOutlineConfig(const KyOutlineConfig &outline);
    bool setHyphenationEnabled(bool enabled);
    bool setAlternativFonts(const QStringList &families);
    void setFontFamilyDefined(bool defined);
    void setFontSizeDefined(bool defined);
    void invalidate();

    void merge(const KyTextFormat &other, const KyTextFormatMask &mask);
    void merge(const KyTextFormatChange &change);
    KyTextFormat merged(const KyTextFormat &other, const KyTextFormatMask &mask) const;
    KyTextFormat merged(const KyTextFormatChange &change) const;
    KyTextFormatMask changingFields(const KyTextFormat &other) const;
    void scale(double factor);
    KyTextFormat toGray() const;

    QTextCharFormat textCharFormat(const KyTextFormatMask &mask) const;
    QTextBlockFormat blockFormat(const KyTextFormatMask &mask) const;

    bool operator==(const KyTextFormat &other) const;
    bool operator!=(const KyTextFormat &other) const { return !operator==(other); }

    // Qt fonts and rich-text documents hold letter spacing in "broken" points:
    // tenths of a millimetre divided by the whole factor of
    // brokenQtPointsFactor for the primary screen.
    static double toBrokenQtPoints(const KyDistance &distance);
    static KyDistance fromBrokenQtPoints(double brokenPoints);
    // 254 / qRound(dpi), integer division, never below 1: screens above
    // 254 dpi would otherwise give 0 and a division by it.
    static int brokenQtPointsFactor(double logicalDpi);

private:
    friend class KyTextFormatImpl;
    KySharedRecord<KyTextFormatImpl> d;
};

Q_DECLARE_SHARED(KyTextFormat)
Q_DECLARE_METATYPE(KyTextFormat)

KYMODELBASE_EXPORT QDebug operator<<(QDebug debug, const KyTextFormat &format);
