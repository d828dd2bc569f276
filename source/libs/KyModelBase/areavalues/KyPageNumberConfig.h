#pragma once

#include "KyTextFormat.h"
#include "kymodelbase_export.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>

class QDomElement;

// The number systems page numbers are written in.
enum KyMerrowinPageNumberFormat : int {
    PageNumberFormatDecimal = 0,
    PageNumberFormatRomanLower = 1,
    PageNumberFormatRomanUpper = 2,
    PageNumberFormatLettersLower = 3,
    PageNumberFormatLettersUpper = 4,
    PageNumberFormatBinary = 5,
    PageNumberFormatHexadecimal = 6,
};

// The page numbering of a project: where the number stands, its number
// system, the text around it and the text format it is set in.
//
// Position codes: 0 no numbers; 1 top, outer edge; 2 top, centred;
// 3 bottom, centred; 4 bottom, outer edge; any other bottom, centred.
class KYMODELBASE_EXPORT KyPageNumberConfig
{
    Q_DECLARE_TR_FUNCTIONS(KyPageNumberConfig)

public:
    KyPageNumberConfig();
    // Reads a "pagenumbering" element. convertFontSize: the stored size is a
    // pixel size of older projects and is brought to points (96/254).
    KyPageNumberConfig(const QDomElement &element, bool convertFontSize);
    KyPageNumberConfig(const KyPageNumberConfig &other);
    KyPageNumberConfig(KyPageNumberConfig &&other) noexcept;
    KyPageNumberConfig &operator=(const KyPageNumberConfig &other);
    KyPageNumberConfig &operator=(KyPageNumberConfig &&other) noexcept;
    virtual ~KyPageNumberConfig();

    // Roman numeral pieces with their values, largest first. Besides the
    // usual subtractive pairs it has IM, XM, ID, XD, IC and IL, so 49 gives IL
    // and 999 gives IM; stored projects show their pages that way.
    static const QList<QPair<QString, int>> ROMAN_LITERALS;

    int pageNumberPosition() const { return m_position; }
    void setPageNumberPosition(int position);
    KyMerrowinPageNumberFormat pageNumberFormat() const { return m_format; }
    void setPageNumberFormat(KyMerrowinPageNumberFormat format);
    QString pageNumberTemplate() const { return m_template; }
    // Every "%" in the template stands for the number.
    void setPageNumberTemplate(const QString &pageNumberTemplate);
    KyTextFormat textFormat() const { return m_textFormat; }
    void setTextFormat(const KyTextFormat &textFormat);

    bool isVisible() const;
    bool isTopAligned() const;
    // Outer-edge positions follow the page side; the others are centred.
    Qt::Alignment textAlignment(bool rightHandPage) const;
    QString createVisiblePageNumber(int n) const;

    static QString exampleText(KyMerrowinPageNumberFormat format);
    QString exampleText() const;

    // Appends a "pagenumbering" child, also for position 0.
    void buildXML(QDomElement &parent) const;

    bool operator==(const KyPageNumberConfig &other) const;
    bool operator!=(const KyPageNumberConfig &other) const { return !operator==(other); }

protected:
    QString createNumber(int n) const;
    static QString romanNumber(int n);
    // Spreadsheet-column letters: 1 A, 26 Z, 27 AA.
    static QString letterNumber(int n);
    // Upper case, at least two digits.
    static QString hexNumber(int n);

private:
    int m_position = 0;
    KyMerrowinPageNumberFormat m_format = PageNumberFormatDecimal;
    QString m_template;
    KyTextFormat m_textFormat;
};
