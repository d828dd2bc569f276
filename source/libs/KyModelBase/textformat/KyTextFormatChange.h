#pragma once

#include "KyAlignment.h"
#include "KyDistance.h"
#include "KyOutlineConfig.h"
#include "KyTextFormat.h"
#include "KyTextFormatMask.h"
#include "kymodelbase_export.h"

#include <QMetaType>

class QDomElement;

// A partial text format: a target format and the fields of it that matter.
// Applying it copies exactly those fields (KyTextFormat::merge).
class KYMODELBASE_EXPORT KyTextFormatChange
{
public:
    KyTextFormatChange(const KyTextFormat &targetFormat = KyTextFormat(),
                       const KyTextFormatMask &relevantFields = KyTextFormatMask());
    KyTextFormatChange(const KyTextFormatChange &other);
    KyTextFormatChange(KyTextFormatChange &&other) noexcept;
    KyTextFormatChange &operator=(const KyTextFormatChange &other);
    KyTextFormatChange &operator=(KyTextFormatChange &&other) noexcept;
    virtual ~KyTextFormatChange();

    static KyTextFormatChange createFontFamilyChange(const QString &family);
    static KyTextFormatChange createFontSizeChange(int pointSize);
    static KyTextFormatChange createFontColorChange(const QColor &color);
    static KyTextFormatChange createBackgroundColorChange(const QColor &color);
    static KyTextFormatChange createHAlignmentChange(const KyAlignment &alignment);
    static KyTextFormatChange createBoldnessChange(bool bold);
    static KyTextFormatChange createItalicnessChange(bool italic);
    static KyTextFormatChange createHPaddingChange(const KyDistance &padding);
    static KyTextFormatChange createOutlineChange(const KyOutlineConfig &outline);
    static KyTextFormatChange createVAlignmentChange(const KyAlignment &alignment);
    static KyTextFormatChange createVPaddingChange(const KyDistance &padding);
    static KyTextFormatChange createHyphenationEnabledChange(bool enabled);

    KyTextFormat targetFormat() const;
    KyTextFormatMask relevantFields() const;

    // The other's fields overwrite this target's; the masks are united.
    void merge(const KyTextFormatChange &other);
    KyTextFormatChange merged(const KyTextFormatChange &other) const;
    bool wouldChangeFields(const KyTextFormatMask &mask) const;
    bool wouldChangeFormat(const KyTextFormat &format) const;
    // Centred both ways, whatever the mask.
    bool isCentered() const;
    KyTextFormatChange toGray() const;
    void scale(double factor);

    QTextCharFormat textCharFormat() const;
    QTextBlockFormat blockFormat() const;

    // The layout form: the target's attributes and "textFormatChanges" on
    // the element itself.
    static KyTextFormatChange fromLayoutsXML(const QDomElement &element);
    void toLayoutsXML(QDomElement &element) const;
    // The style of an SVG text element; resolution in dots per inch.
    static KyTextFormatChange fromSVG(const QDomElement &element, double resolution);

    bool operator==(const KyTextFormatChange &other) const;
    bool operator!=(const KyTextFormatChange &other) const { return !operator==(other); }

private:
    KyTextFormat m_targetFormat;
    KyTextFormatMask m_relevantFields;
};

Q_DECLARE_METATYPE(KyTextFormatChange)
