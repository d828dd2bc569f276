#include "KyModelLoaderError.h"

#include "KyDirectoryConfig.h"
#include "KyArticle.h"
#include "KyRequest.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

KyModelLoaderError::KyModelLoaderError() = default;

KyModelLoaderError::~KyModelLoaderError() = default;

void KyModelLoaderError::recordError(const QString &message)
{
    m_errors.append(message);
}

void KyModelLoaderError::recordWarning(const QString &message)
{
    if (!m_warnings.contains(message))
        m_warnings.append(message);
}

void KyModelLoaderError::recordOrphanedDirectory(const QString &folderPath)
{
    m_warnings.prepend(tr("Die Fotos und weitere Daten Ihres Projekts wurden aus dem Verzeichnis %1 importiert.<br>"
                          "Das Umbenennen von Projektverzeichnissen über das Dateisystem ist nicht ratsam und wird "
                          "nicht unterstützt.")
                           .arg(folderPath.toHtmlEscaped()));
}

void KyModelLoaderError::recordMissingBundledProject(const QString &filePath, bool projectIsTheBook)
{
    const QString text = projectIsTheBook
        ? tr("Der Schuber zu diesem Projekt konnte nicht gefunden werden. (Datei %1 nicht gefunden.)")
        : tr("Das Produkt, zu dem dieser Schuber gehört, konnte nicht gefunden werden. Der Schuber kann so nicht "
             "bestellt werden. (Datei %1 nicht gefunden.)");
    m_warnings.append(text.arg(filePath.toHtmlEscaped()));
}

void KyModelLoaderError::recordMissingProduct(bool projectScaled, bool becauseOfTradePartner)
{
    QString text = becauseOfTradePartner
        ? tr("Dieses Produkt ist mit dem aktuell ausgewählten Handelspartner nicht bestellbar.")
        : tr("Dieses Produkt ist aktuell nicht bestellbar.");
    if (projectScaled) {
        text += tr(" Ihr Projekt wird daher auf die nächst passende Größe skaliert.");
        m_warnings.append(text);
    } else {
        m_errors.append(text);
    }
}

void KyModelLoaderError::recordMissingFont(const QString &fontName, const QString &page)
{
    recordSymptom(KyModelLoaderErrorSymptomMissingFont, page, fontName);
}

void KyModelLoaderError::recordBadFont(const QString &fontName, const QString &page)
{
    recordSymptom(KyModelLoaderErrorSymptomBadFont, page, fontName);
}

void KyModelLoaderError::recordMissingClipart(const QString &clipartName, const QString &page)
{
    recordSymptom(KyModelLoaderErrorSymptomMissingClipart, page, clipartName);
}

void KyModelLoaderError::recordMissingMask(const QString &maskName, const QString &page)
{
    recordSymptom(KyModelLoaderErrorSymptomMissingMask, page, maskName);
}

void KyModelLoaderError::recordMissingCssSheet(const QString &sheetName, const QString &page)
{
    recordSymptom(KyModelLoaderErrorSymptomMissingCss, page, sheetName);
}

void KyModelLoaderError::recordMissingSVG(const QString &svgName, const QString &page)
{
    recordSymptom(KyModelLoaderErrorSymptomMissingSvg, page, svgName);
}

void KyModelLoaderError::recordMissingTemplate(const QString &templateName, const QString &page)
{
    recordSymptom(KyModelLoaderErrorSymptomMissingTemplate, page, templateName);
}

void KyModelLoaderError::recordMissingTemplateBackground(const QString &backgroundName, const QString &page)
{
    recordSymptom(KyModelLoaderErrorSymptomMissingBackground, page, backgroundName);
}

void KyModelLoaderError::recordRemovedUnwantedTemplate(const QString &page, const QString &templateName)
{
    recordSymptom(KyModelLoaderErrorSymptomRemovedTemplate, page, templateName);
}

void KyModelLoaderError::recordRemovedGeoMap(const QString &page)
{
    recordSymptom(KyModelLoaderErrorSymptomRemovedGeoMap, page, QString());
}

void KyModelLoaderError::recordRemovedQrCode(const QString &page)
{
    recordSymptom(KyModelLoaderErrorSymptomRemovedQr, page, QString());
}

void KyModelLoaderError::reportMissingFoto(const QString &page)
{
    recordSymptom(KyModelLoaderErrorSymptomMissingFotos, page, QString());
}

void KyModelLoaderError::reportRecoveredFoto(const QString &page)
{
    recordSymptom(KyModelLoaderErrorSymptomRecoveredFotos, page, QString());
}

void KyModelLoaderError::recordMissingCoverColor(const QString &name)
{
    recordSymptom(KyModelLoaderErrorSymptomMissingCoverColor, QString(), name);
}

void KyModelLoaderError::setIsDuplexProductErrors(bool on)
{
    m_duplexProductErrors = on;
}

void KyModelLoaderError::setUserAlreadyCanceledSoNoDialogNeedsToBeShown(bool on)
{
    m_userAlreadyCanceled = on;
}

void KyModelLoaderError::clear()
{
    m_warnings.clear();
    m_errors.clear();
    m_symptoms.clear();
    m_duplexProductErrors = true;
    m_userAlreadyCanceled = false;
}

bool KyModelLoaderError::errorsOccurred() const
{
    return !m_errors.isEmpty();
}

bool KyModelLoaderError::warningsOccurred() const
{
    return hasSymptoms() || !m_warnings.isEmpty();
}

bool KyModelLoaderError::hasMissingFonts() const
{
    return m_symptoms.contains(KyModelLoaderErrorSymptomMissingFont);
}

bool KyModelLoaderError::isDuplexProductErrors() const
{
    return m_duplexProductErrors;
}

bool KyModelLoaderError::userAlreadyCanceledSoNoDialogNeedsToBeShown() const
{
    return m_userAlreadyCanceled;
}

QString KyModelLoaderError::dumpErrorsAndWarnings(const KyArticle &article) const
{
    return describeErrors() + QLatin1Char('\n') + describeWarnings(article);
}

bool KyModelLoaderError::showErrorMessages()
{
    return showMessages(KyRequest::errorString(),
                        tr("Folgende schwerwiegende Probleme wurden beim Laden der Datei festgestellt:"),
                        describeErrors(), tr("Dieses Projekt kann leider mit dieser Version nicht bearbeitet werden."));
}

bool KyModelLoaderError::showWarningMessages(const KyArticle &article)
{
    return showMessages(
        KyRequest::attentionString(), tr("Folgende Probleme wurden beim Laden der Datei festgestellt:"),
        describeWarnings(article),
        tr("<em>Um die Probleme zu beheben, installieren Sie bitte ggf. fehlende Komponenten und laden Sie das "
           "Projekt erneut. Bitte beachten Sie, dass ein Speichern des Projekts diese Komponenten entfernt. Das "
           "Projekt, das Sie gerade geladen haben, bleibt unberührt, solange Sie es nicht überschreiben (unter dem "
           "selben Namen speichern).</em>"));
}

void KyModelLoaderError::recordSymptom(const KyModelLoaderErrorSymptomType &type, const QString &page,
                                       const QString &detail)
{
    KyModelLoaderErrorSymptom symptom = m_symptoms.value(type);
    symptom += KyModelLoaderErrorSymptom(type, page, detail);
    m_symptoms.insert(type, symptom);
}

bool KyModelLoaderError::hasSymptoms() const
{
    return !m_symptoms.isEmpty();
}

QList<KyModelLoaderErrorSymptom> KyModelLoaderError::allSymptoms() const
{
    QList<KyModelLoaderErrorSymptom> symptoms = m_symptoms.values();
    std::sort(symptoms.begin(), symptoms.end(),
              [](const KyModelLoaderErrorSymptom &a, const KyModelLoaderErrorSymptom &b) {
                  return a.type() < b.type();
              });
    return symptoms;
}

QString KyModelLoaderError::describeErrors() const
{
    QString text;
    for (const QString &error : m_errors)
        text += QStringLiteral("<p>%1</p>").arg(error);
    return text;
}

QString KyModelLoaderError::describeWarnings(const KyArticle &article) const
{
    QStringList pieces;
    for (const QString &warning : m_warnings)
        pieces.append(QStringLiteral("<p>%1</p>").arg(warning));
    for (const KyModelLoaderErrorSymptom &symptom : allSymptoms())
        pieces.append(symptom.describe(article));
    return pieces.join(QStringLiteral("<hr>"));
}

QString KyModelLoaderError::toHtmlList(const QStringList &texts)
{
    return KyModelLoaderErrorSymptom::toHtmlList(texts);
}

QString KyModelLoaderError::toHtmlList(const QSet<QString> &texts)
{
    return KyModelLoaderErrorSymptom::toHtmlList(texts);
}

bool KyModelLoaderError::showMessages(const QString &title, const QString &headline, const QString &htmlText,
                                      const QString &footer)
{
    if (KyDirectoryConfig::instance()->weAreAUnitTest() || m_userAlreadyCanceled)
        return true;

    QDialog dialog;
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *headlineLabel = new QLabel(QStringLiteral("<h3>%1</h3>").arg(headline), &dialog);
    headlineLabel->setWordWrap(true);
    layout->addWidget(headlineLabel);
    auto *browser = new QTextBrowser(&dialog);
    browser->setHtml(htmlText);
    // The skins' style sheets select on this property.
    browser->setProperty("cssstyle", QStringLiteral("dialogBackground"));
    layout->addWidget(browser);
    auto *footerLabel = new QLabel(footer, &dialog);
    footerLabel->setWordWrap(true);
    layout->addWidget(footerLabel);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.setMinimumSize(700, 350);
    return dialog.exec() == QDialog::Accepted;
}
