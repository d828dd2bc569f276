#pragma once

#include "kymodelbase_export.h"
#include "KySingleton.h"

#include <QFileInfo>
#include <QFont>
#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>

// The process-wide verdicts on font families: only fonts that print
// correctly may reach an order. A test run (updateFonts and friends)
// registers the design content's font files, prints a sample of every
// family without a verdict into a PDF and checks the PDF's font descriptor;
// the verdicts are kept in the detection file between program runs.
//
// Any thread may ask. One class-wide recursive mutex guards every list and
// is held through a whole test run, so a query from another thread waits
// for the run instead of seeing half a result; it is recursive because a
// run nests loading, mixing and saving, and receivers of goodFontsChanged
// may call back in.
class KYMODELBASE_EXPORT KyFontTester : public QObject, public KySingleton<KyFontTester>
{
    Q_OBJECT
    friend class KySingleton<KyFontTester>;

public:
    enum FontStatusResult {
        FontGood = 0,
        // The Windows dialog font alias, to be replaced by the default family.
        FontIsMSShell = 1,
        FontBad = 2,
        // Not installed or never tested.
        FontMissing = 3,
    };
    Q_ENUM(FontStatusResult)

    ~KyFontTester() override;

    QStringList goodFonts() const;
    QStringList badFonts() const;
    // Families usable for spot-colour text on this machine.
    QStringList spotColorFonts() const;
    bool updateWasRun() const;
    QString defaultSpotColorFontFallback() const;

    // "MS Shell Dlg" or "MS Shell Dlg 2" in any letter case.
    static bool isMSShell(const QString &family);
    bool isFontGood(const QString &family) const;
    bool isFontGood(const QFont &font) const;
    FontStatusResult fontStatus(const QString &family) const;
    // Whether the font database knows the family (the dialog alias counts).
    static bool fontFamilyIsAvailable(const QString &family);

    // Finds font declarations of bad families in Qt's rich text.
    QRegularExpression detectBadFonts() const;
    // Matches "name=\"'family\"'" and "font-family:'family'" for any of the
    // families, taken literally.
    static QRegularExpression stringListToRegExp(const QStringList &families);
    // Declarations of the dialog font alias, quoted or not, become
    // font-family:'<default family>'.
    static void replaceMSShell(QString &richText);
    void markFontBad(const QString &family);

    // Registers the font files of both design-content font folders and runs
    // the test over all installed families.
    void updateFonts();
    // Registers the files with the application's font database and runs the
    // test over all installed families. An empty list does nothing.
    void notifyThatThisFilesHaveChanged(const QList<QFileInfo> &files);
    // Families never offered among the good fonts. After a first run the
    // test runs again.
    void setInternalUseOnlyFonts(const QSet<QString> &families);
    // Whether bold text in the family, upright or italic, has a real style
    // to print with: a family with italic styles but no bold italic one
    // cannot set italic text bold.
    bool determineBoldViabilityForFamily(const QString &family, bool italic) const;

signals:
    void goodFontsChanged(const QStringList &theList);

protected:
    KyFontTester();

    // Ignoring case; "&amp;" and "&amp" in the family (from rich text) count
    // as "&".
    static bool isFontInList(const QString &family, const QStringList &list);
    bool isAlreadyTested(const QString &family) const;
    void removeBadSpotColorFonts();
    // Drops good families that are no longer installed and collects the
    // private families as internal-use-only.
    void mixGoodFontsAndInstalledFonts();
    // A missing or unreadable file empties the lists.
    void loadDetectedFonts();
    // Also sorts the lists and frees them of duplicates, in memory too.
    void saveDetectedFonts();
    // Logs families that are in two lists that exclude each other.
    void checkIntegrity() const;

    void testFonts(const QStringList &families);
    bool checkFont(const QString &family);
    bool examineFontInDocument(const QString &family) const;
    bool printFontToPdf(const QString &family, const QFileInfo &file) const;
    // True when the first font descriptor of the file is complete.
    bool examineFontInPdf(const QFileInfo &file) const;
    // The font database's id for the file, negative on failure.
    static int addAppFont(const QFileInfo &file);

    static QRecursiveMutex myMutex;

private:
    QStringList m_goodFonts;
    QStringList m_badFonts;
    QStringList m_supportedSpotColorFonts;
    QStringList m_spotColorFonts;
    QStringList m_badSpotColorFonts;
    QSet<QString> m_internalUseOnlyFonts;
    std::atomic<bool> m_updateWasRun {false};
};
