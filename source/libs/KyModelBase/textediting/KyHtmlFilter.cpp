#include "KyHtmlFilter.h"

#include "KyFontCreator.h"
#include "KyFontTester.h"
#include "KyRegularExpression.h"

#include <QRegularExpression>

namespace {
QString defaultFamilyDeclaration()
{
    return QStringLiteral("font-family:'%1'").arg(KyFontCreator::instance()->defaultFontFamily());
}
} // namespace

KyHtmlFilter::~KyHtmlFilter() = default;

QString KyHtmlFilter::filter(const QString &html) const
{
    QString result = html;
    killImageTags(&result);
    killHeadings(&result);
    killSpecialChars(&result);
    killBadFonts(&result);
    result = replaceUnavailableFontsWithStandardFont(result, unavailableFonts(result));
    killHyperlinks(&result);
    killMSShell(&result);
    replacePixelsWithPoints(&result);
    return result;
}

QString KyHtmlFilter::filterClipboardText(const QString &html)
{
    return KyHtmlFilter().filter(html);
}

void KyHtmlFilter::killSpecialChars(QString *text)
{
    static const QRegularExpression control(QStringLiteral("[\\x{1}-\\x{8}\\x{b}\\x{e}-\\x{1f}]"));
    text->remove(control);
    text->remove(QChar(0xFE0F));
    static const KyRegularExpression emoji(QStringLiteral("[\\x{1F000}-\\x{1FAFF}]"));
    emoji.removeFrom(*text);
}

QStringList KyHtmlFilter::unavailableFonts(const QString &html)
{
    static const KyRegularExpression declaration(QStringLiteral("font-family:'([^']+)'"));
    const KyFontTester *tester = KyFontTester::instance();
    QStringList unavailable;
    QRegularExpressionMatchIterator matches = declaration.globalMatch(html, 0);
    while (matches.hasNext()) {
        const QString family = matches.next().captured(1);
        if (tester->fontStatus(family) == KyFontTester::FontMissing)
            unavailable.append(family);
    }
    return unavailable;
}

QString KyHtmlFilter::replaceUnavailableFontsWithStandardFont(const QString &html)
{
    return replaceUnavailableFontsWithStandardFont(html, unavailableFonts(html));
}

QString KyHtmlFilter::replaceUnavailableFontsWithStandardFont(const QString &html, const QStringList &families)
{
    // The tester escapes the names: a pasted family such as "Font (Pro)"
    // must match itself, not act as a pattern.
    QString result = html;
    result.replace(KyFontTester::stringListToRegExp(families), defaultFamilyDeclaration());
    return result;
}

void KyHtmlFilter::killImageTags(QString *html) const
{
    static const QRegularExpression image(QStringLiteral("<img[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    html->replace(image, QStringLiteral("&nbsp;"));
}

void KyHtmlFilter::killHeadings(QString *html) const
{
    static const QRegularExpression heading(QStringLiteral("(</?)h[1-6]([^>]*>)"),
                                            QRegularExpression::CaseInsensitiveOption);
    html->replace(heading, QStringLiteral("\\1p\\2"));
}

void KyHtmlFilter::killBadFonts(QString *html) const
{
    html->remove(KyFontTester::instance()->detectBadFonts());
}

void KyHtmlFilter::killHyperlinks(QString *html) const
{
    static const QRegularExpression opening(QStringLiteral("<a [^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression closing(QStringLiteral("</a>"), QRegularExpression::CaseInsensitiveOption);
    html->remove(opening);
    html->remove(closing);
}

void KyHtmlFilter::killMSShell(QString *html) const
{
    KyFontTester::replaceMSShell(*html);
}

void KyHtmlFilter::replacePixelsWithPoints(QString *html) const
{
    static const QRegularExpression pixels(QStringLiteral("(font-size[\\s*:]\\s*\\d+\\s*)px(\\s*;)"),
                                           QRegularExpression::CaseInsensitiveOption);
    html->replace(pixels, QStringLiteral("\\1pt\\2"));
}
