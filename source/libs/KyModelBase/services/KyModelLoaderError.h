#pragma once

#include "KyModelLoaderErrorSymptom.h"
#include "KyModelLoaderErrorSymptomType.h"
#include "kymodelbase_export.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class KyArticle;

// Collects what went wrong while one project file is loaded and shows it to
// the user at the end of the load. Fatal errors and plain warnings are kept
// as HTML paragraphs; typed symptoms are merged per type so the user reads
// one paragraph per kind of trouble.
//
// The queries that describe pages take the project's article: a product of
// one page gets no page list.
class KYMODELBASE_EXPORT KyModelLoaderError
{
    Q_DECLARE_TR_FUNCTIONS(KyModelLoaderError)

public:
    KyModelLoaderError();
    KyModelLoaderError(const KyModelLoaderError &) = default;
    KyModelLoaderError(KyModelLoaderError &&) noexcept = default;
    KyModelLoaderError &operator=(const KyModelLoaderError &) = default;
    KyModelLoaderError &operator=(KyModelLoaderError &&) noexcept = default;
    virtual ~KyModelLoaderError();

    // Errors and warnings are HTML; callers escape what they put in.
    void recordError(const QString &message);
    // A warning already recorded with the same text is not repeated.
    void recordWarning(const QString &message);
    // Put in front of all warnings: it explains the others.
    void recordOrphanedDirectory(const QString &folderPath);
    // projectIsTheBook: the slipcase of the loaded book is missing; otherwise
    // the book of the loaded slipcase is.
    void recordMissingBundledProject(const QString &filePath, bool projectIsTheBook);
    // A scaled project is a warning, otherwise the project cannot be loaded.
    void recordMissingProduct(bool projectScaled, bool becauseOfTradePartner);

    void recordMissingFont(const QString &fontName, const QString &page);
    void recordBadFont(const QString &fontName, const QString &page);
    void recordMissingClipart(const QString &clipartName, const QString &page);
    void recordMissingMask(const QString &maskName, const QString &page);
    void recordMissingCssSheet(const QString &sheetName, const QString &page);
    void recordMissingSVG(const QString &svgName, const QString &page);
    void recordMissingTemplate(const QString &templateName, const QString &page);
    void recordMissingTemplateBackground(const QString &backgroundName, const QString &page);
    // Note the order: page first.
    void recordRemovedUnwantedTemplate(const QString &page, const QString &templateName);
    void recordRemovedGeoMap(const QString &page);
    void recordRemovedQrCode(const QString &page);
    void reportMissingFoto(const QString &page);
    void reportRecoveredFoto(const QString &page);
    void recordMissingCoverColor(const QString &name);

    void setIsDuplexProductErrors(bool on);
    void setUserAlreadyCanceledSoNoDialogNeedsToBeShown(bool on);
    // Starts over after a card was converted to two-sided pages; the pages
    // then count as duplex.
    void clear();

    bool errorsOccurred() const;
    bool warningsOccurred() const;
    // Bad fonts do not count: they were present, only not producible.
    bool hasMissingFonts() const;
    bool isDuplexProductErrors() const;
    bool userAlreadyCanceledSoNoDialogNeedsToBeShown() const;

    QString dumpErrorsAndWarnings(const KyArticle &article) const;

    // Both return true without showing anything in a unit test or after the
    // user already cancelled the load.
    bool showErrorMessages();
    bool showWarningMessages(const KyArticle &article);

protected:
    void recordSymptom(const KyModelLoaderErrorSymptomType &type, const QString &page, const QString &detail);
    bool hasSymptoms() const;
    // Ascending by type value.
    QList<KyModelLoaderErrorSymptom> allSymptoms() const;
    QString describeErrors() const;
    QString describeWarnings(const KyArticle &article) const;
    static QString toHtmlList(const QStringList &texts);
    static QString toHtmlList(const QSet<QString> &texts);
    bool showMessages(const QString &title, const QString &headline, const QString &htmlText,
                      const QString &footer);

private:
    QStringList m_warnings;
    QStringList m_errors;
    bool m_duplexProductErrors = false;
    bool m_userAlreadyCanceled = false;
    QHash<KyModelLoaderErrorSymptomType, KyModelLoaderErrorSymptom> m_symptoms;
};
