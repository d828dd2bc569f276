#pragma once

#include "kymodelbase_export.h"

#include <QString>
#include <QStringList>

// Cleans rich text (Qt's HTML subset) before it enters a text area: no
// images, headings, links, control characters or emoji, no pixel font sizes,
// no dialog font alias, no bad or unavailable fonts. Works with regular
// expressions over the HTML; no document is built. Stateless, any thread.
class KYMODELBASE_EXPORT KyHtmlFilter
{
public:
    KyHtmlFilter() = default;
    virtual ~KyHtmlFilter();

    QString filter(const QString &html) const;

    static QString filterClipboardText(const QString &html);
    // Removes control characters other than tab, line feed, form feed and
    // carriage return, the emoji variation selector and the emoji block.
    static void killSpecialChars(QString *text);
    // Families of "font-family:'...'" declarations that the font tester
    // knows in no list, in document order, duplicates kept.
    static QStringList unavailableFonts(const QString &html);
    static QString replaceUnavailableFontsWithStandardFont(const QString &html);
    static QString replaceUnavailableFontsWithStandardFont(const QString &html, const QStringList &families);

protected:
    void killImageTags(QString *html) const;
    void killHeadings(QString *html) const;
    void killBadFonts(QString *html) const;
    void killHyperlinks(QString *html) const;
    void killMSShell(QString *html) const;
    void replacePixelsWithPoints(QString *html) const;
};
