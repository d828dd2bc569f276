#include "KyTextFormat.h"

#include "KyDocumentTextFormatImpl.h"
#include "KyFontCreator.h"
#include "KyTextFormatChange.h"
#include "KyTextFormatImpl.h"

#include <QDebug>
#include <QDomElement>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

template <>
KyTextFormatImpl *QSharedDataPointer<KyTextFormatImpl>::clone()
{
    return d->clone();
}

KyTextFormat::KyTextFormat()
    : d(new KyTextFormatImpl)
{
}

KyTextFormat::KyTextFormat(const QFont &font, const QColor &fgColor, const QColor &bgColor, Qt::Alignment alignment,
                           const QSizeF &paddings, const KyOutlineConfig &outline)
    : d(new KyTextFormatImpl(KyFontCreator::instance()->createFont(font), fgColor, bgColor, alignment, paddings,
                             outline))
{
}

KyTextFormat::KyTextFormat(const QDomElement &element, const QString &name)
    : d(new KyTextFormatImpl)
{
    const QDomElement source = name.isEmpty() ? element : element.firstChildElement(name);
    if (!source.isNull())
        d->read(source);
}

KyTextFormat::KyTextFormat(QTextDocument *document, const KyTextFormat &other)
    : d(new KyDocumentTextFormatImpl(document, *other.d))
{
    d->attachToDocument();
}

KyTextFormat::KyTextFormat(const KyTextFormat &other) = default;
KyTextFormat::KyTextFormat(KyTextFormat &&other) noexcept = default;
KyTextFormat &KyTextFormat::operator=(const KyTextFormat &other) = default;
KyTextFormat &KyTextFormat::operator=(KyTextFormat &&other) noexcept = default;
KyTextFormat::~KyTextFormat() = default;

void KyTextFormat::buildXML(QDomElement &element, const QString &name) const
{
    d->buildXML(element, name);
}

void KyTextFormat::setDocument(QTextDocument *document)
{
    d->setDocument(document);
}

KyTextFormat KyTextFormat::detachedFromDocument() const
{
    KyTextFormat copy(*this);
    copy.d.detach();
    KyTextFormatImpl *plain = copy.d->detachedFromDocument();
    if (plain != copy.d.constData())
        copy.d = plain;
    return copy;
}

QFont KyTextFormat::font() const
{
    return d->font();
}

QStringList KyTextFormat::alternativFonts() const
{
    return d->alternativFonts();
}

QColor KyTextFormat::fgColor() const
{
    return d->fgColor();
}

QColor KyTextFormat::bgColor() const
{
    return d->bgColor();
}

int KyTextFormat::lineHeight() const
{
    return d->lineHeight();
}

KyDistance KyTextFormat::letterSpacing() const
{
    return d->letterSpacing();
}

Qt::Alignment KyTextFormat::alignment() const
{
    return d->alignment();
}

KyDistance KyTextFormat::indentMargin() const
{
    return d->indentMargin();
}

KyDistance KyTextFormat::verticalIndentMargin() const
{
    return d->verticalIndentMargin();
}

KyOutlineConfig KyTextFormat::outlineConfig() const
{
    return d->outlineConfig();
}

QColor KyTextFormat::outlineColor() const
{
    return d->outlineConfig().color();
}

KyDistance KyTextFormat::outlineWidth() const
{
    return d->outlineConfig().width();
}

bool KyTextFormat::isValid() const
{
    return d->isValid();
}

bool KyTextFormat::isNull() const
{
    return d->isNull();
}

bool KyTextFormat::fontFamilyDefined() const
{
    return d->fontFamilyDefined();
}

bool KyTextFormat::fontSizeDefined() const
{
    return d->fontSizeDefined();
}

bool KyTextFormat::hyphenationEnabled() const
{
    return d->hyphenationEnabled();
}

bool KyTextFormat::setFont(const QFont &font)
{
    return d->setFont(font);
}

bool KyTextFormat::setFontFamily(const QString &family)
{
    return d->setFontFamily(family);
}

bool KyTextFormat::setFontPointSize(int pointSize)
{
    return d->setFontPointSize(pointSize);
}

bool KyTextFormat::setFontBold(bool bold)
{
    return d->setFontBold(bold);
}

bool KyTextFormat::setFontItalic(bool italic)
{
    return d->setFontItalic(italic);
}

bool KyTextFormat::setFontUnderline(bool underline)
{
    return d->setFontUnderline(underline);
}

bool KyTextFormat::setFGColor(const QColor &color)
{
    return d->setFGColor(color);
}

bool KyTextFormat::setBGColor(const QColor &color)
{
    return d->setBGColor(color);
}

bool KyTextFormat::setAlignment(Qt::Alignment alignment)
{
    return d->setAlignment(alignment);
}

bool KyTextFormat::setHAlignment(Qt::Alignment alignment)
{
    return d->setHAlignment(alignment);
}

bool KyTextFormat::setVAlignment(Qt::Alignment alignment)
{
    return d->setVAlignment(alignment);
}

bool KyTextFormat::setIndentMargin(const KyDistance &margin)
{
    return d->setIndentMargin(margin);
}

bool KyTextFormat::setVerticalIndentMargin(const KyDistance &margin)
{
    return d->setVerticalIndentMargin(margin);
}

bool KyTextFormat::setLetterSpacing(const KyDistance &spacing)
{
    return d->setLetterSpacing(spacing);
}

bool KyTextFormat::setLineHeight(int percent)
{
    return d->setLineHeight(percent);
}

bool KyTextFormat::setOutlineConfig(const KyOutlineConfig &outline)
{
    return d->setOutlineConfig(outline);
}

bool KyTextFormat::setHyphenationEnabled(bool enabled)
{
    return d->setHyphenationEnabled(enabled);
}

bool KyTextFormat::setAlternativFonts(const QStringList &families)
{
    return d->setAlternativFonts(families);
}

void KyTextFormat::setFontFamilyDefined(bool defined)
{
    d->setFontFamilyDefined(defined);
}

void KyTextFormat::setFontSizeDefined(bool defined)
{
    d->setFontSizeDefined(defined);
}

void KyTextFormat::invalidate()
{
    d->invalidate();
}

void KyTextFormat::merge(const KyTextFormat &other, const KyTextFormatMask &mask)
{
    d->merge(*other.d, mask);
}

void KyTextFormat::merge(const KyTextFormatChange &change)
{
    merge(change.targetFormat(), change.relevantFields());
}

KyTextFormat KyTextFormat::merged(const KyTextFormat &other, const KyTextFormatMask &mask) const
{
    KyTextFormat result(*this);
    result.merge(other, mask);
    return result;
}

KyTextFormat KyTextFormat::merged(const KyTextFormatChange &change) const
{
    KyTextFormat result(*this);
    result.merge(change);
    return result;
}

KyTextFormatMask KyTextFormat::changingFields(const KyTextFormat &other) const
{
    return d->changingFields(*other.d);
}

void KyTextFormat::scale(double factor)
{
    d->scale(factor);
}

KyTextFormat KyTextFormat::toGray() const
{
    KyTextFormat result(*this);
    result.d->makeGray();
    return result;
}

QTextCharFormat KyTextFormat::textCharFormat(const KyTextFormatMask &mask) const
{
    return d->textCharFormat(mask);
}

QTextBlockFormat KyTextFormat::blockFormat(const KyTextFormatMask &mask) const
{
    return d->blockFormat(mask);
}

bool KyTextFormat::operator==(const KyTextFormat &other) const
{
    return d == other.d || *d == *other.d;
}

int KyTextFormat::brokenQtPointsFactor(double logicalDpi)
{
    const int dpi = qRound(logicalDpi);
    return dpi > 0 ? std::max(1, 254 / dpi) : 1;
}

namespace {

// Without a screen (a tool with no GUI application) the spacing is kept
// unconverted.
int primaryScreenFactor()
{
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    return screen ? KyTextFormat::brokenQtPointsFactor(screen->logicalDotsPerInchY()) : 1;
}

} // namespace

double KyTextFormat::toBrokenQtPoints(const KyDistance &distance)
{
    return distance.value() / primaryScreenFactor();
}

KyDistance KyTextFormat::fromBrokenQtPoints(double brokenPoints)
{
    return KyDistance(primaryScreenFactor() * brokenPoints, KyDistanceUnitBase);
}

QDebug operator<<(QDebug debug, const KyTextFormat &format)
{
    const KyDistanceUnit unit(KyDistanceUnitBase);
    const QFont font = format.font();
    debug.nospace() << "Font : " << font << "\nFont Pointsize : " << font.pointSize() << "\nFGColor : "
                    << format.fgColor() << "\nBGColor : " << format.bgColor() << "\nAlignment : " << format.alignment()
                    << "\nIndentMargin : " << format.indentMargin().describe(unit, 1, true)
                    << "\nVerticalIndentMargin : " << format.verticalIndentMargin().describe(unit, 1, true)
                    << "\nIsValid : " << format.isValid();
    return debug.space();
}
