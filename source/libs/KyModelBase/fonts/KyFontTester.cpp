#include "KyFontTester.h"

#include "KyDirectoryConfig.h"
#include "KyFontConfig.h"
#include "KyFontCreator.h"
#include "KyMayRunConcurrently.h"
#include "KyPDFPrinter.h"
#include "KyResourceFile.h"
#include "KyXMLBuilder.h"
#include "KyXMLLoader.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextStream>
#include <QtConcurrent>

#include <algorithm>

namespace {
const QString comment = QStringLiteral(
    "Don't touch this file if you do not know what you are doing. Putting a font on the 'good' list if it is "
    "'bad' will cause unproducable orders!");

QStringList sortedDistinct(QStringList list)
{
    list.removeDuplicates();
    std::sort(list.begin(), list.end());
    return list;
}

void appendFamilies(QDomElement &parent, const QString &tag, const QStringList &families)
{
    QDomElement list = KyXMLBuilder::buildDomElement(parent, tag);
    for (const QString &family : families)
        KyXMLBuilder::buildDomElement(list, QStringLiteral("f"), family);
}

void appendTexts(const QDomElement &list, QStringList &target)
{
    for (QDomElement item = list.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
        target.append(item.text());
}

// A family name may hold anything, and the sample file must lie directly
// in the private folder.
QString sampleFileName(const QString &family)
{
    static const QRegularExpression unsafe(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f])"));
    QString name = family;
    name.replace(unsafe, QStringLiteral("_"));
    return name + QStringLiteral(".pdf");
}

struct PdfPatterns
{
    QRegularExpression fontName {QStringLiteral(R"(/FontName /\w{6}\+([\-\w\s\[\]'&+?]+)\s*)")};
    QRegularExpression descriptor[6] = {
        QRegularExpression(QStringLiteral(R"(/Flags\s+\d+\s*)")),
        QRegularExpression(QStringLiteral(R"(/FontBBox\s+\[[\d\.\s\-]+\]\s*)")),
        QRegularExpression(QStringLiteral(R"(/ItalicAngle\s+\-?[\d\.]+\s*)")),
        QRegularExpression(QStringLiteral(R"(/Ascent\s+\-?[\d\.]+\s*)")),
        QRegularExpression(QStringLiteral(R"(/Descent\s+\-?[\d\.]+\s*)")),
        QRegularExpression(QStringLiteral(R"(/CapHeight\s+[\d\.]+\s*)")),
    };
};
} // namespace

QRecursiveMutex KyFontTester::myMutex;

KyFontTester::KyFontTester() = default;

KyFontTester::~KyFontTester() = default;

QStringList KyFontTester::goodFonts() const
{
    QMutexLocker locker(&myMutex);
    return m_goodFonts;
}

QStringList KyFontTester::badFonts() const
{
    QMutexLocker locker(&myMutex);
    return m_badFonts;
}

QStringList KyFontTester::spotColorFonts() const
{
    QMutexLocker locker(&myMutex);
    return m_spotColorFonts;
}

bool KyFontTester::updateWasRun() const
{
    return m_updateWasRun;
}

QString KyFontTester::defaultSpotColorFontFallback() const
{
    return KyFontConfig::instance()->defaultSpotColorFontFallback();
}

bool KyFontTester::isMSShell(const QString &family)
{
    return family.compare(QLatin1String("MS Shell Dlg"), Qt::CaseInsensitive) == 0
        || family.compare(QLatin1String("MS Shell Dlg 2"), Qt::CaseInsensitive) == 0;
}

bool KyFontTester::isFontGood(const QString &family) const
{
    if (isMSShell(family))
        return true;
    QMutexLocker locker(&myMutex);
    return isFontInList(family, m_goodFonts);
}

bool KyFontTester::isFontGood(const QFont &font) const
{
    return isFontGood(font.family());
}

KyFontTester::FontStatusResult KyFontTester::fontStatus(const QString &family) const
{
    if (isMSShell(family))
        return FontIsMSShell;
    QMutexLocker locker(&myMutex);
    if (isFontGood(family))
        return FontGood;
    if (m_badFonts.contains(family, Qt::CaseInsensitive))
        return FontBad;
    return FontMissing;
}

bool KyFontTester::fontFamilyIsAvailable(const QString &family)
{
    if (isMSShell(family))
        return true;
    return isFontInList(family, QFontDatabase().families());
}

QRegularExpression KyFontTester::detectBadFonts() const
{
    QStringList bad;
    {
        QMutexLocker locker(&myMutex);
        bad = m_badFonts;
    }
    return stringListToRegExp(bad);
}

QRegularExpression KyFontTester::stringListToRegExp(const QStringList &families)
{
    // Family names come from pasted rich text and from the user's data:
    // "Font (Pro)" or "C++ Sans" must match themselves, not act as pattern.
    QStringList escaped;
    escaped.reserve(families.size());
    for (const QString &family : families)
        escaped.append(QRegularExpression::escape(family));
    return QRegularExpression(QStringLiteral("(name=\"|font-family:)'(") + escaped.join(QLatin1Char('|'))
                              + QStringLiteral(")\"?'"));
}

void KyFontTester::replaceMSShell(QString &richText)
{
    static const QRegularExpression alias(QStringLiteral(R"((font-family\s*:\s*)('?)(MS Shell Dlg 2|MS Shell Dlg)('?))"),
                                          QRegularExpression::CaseInsensitiveOption);
    richText.replace(alias,
                     QStringLiteral("font-family:'%1'").arg(KyFontCreator::instance()->defaultFontFamily()));
}

void KyFontTester::markFontBad(const QString &family)
{
    QMutexLocker locker(&myMutex);
    m_badFonts.append(family);
    saveDetectedFonts();
}

bool KyFontTester::isFontInList(const QString &family, const QStringList &list)
{
    QString plain = family;
    plain.replace(QLatin1String("&amp;"), QLatin1String("&"));
    plain.replace(QLatin1String("&amp"), QLatin1String("&"));
    return list.contains(plain, Qt::CaseInsensitive);
}

bool KyFontTester::isAlreadyTested(const QString &family) const
{
    QMutexLocker locker(&myMutex);
    return isFontInList(family, m_goodFonts) || isFontInList(family, m_badFonts);
}

void KyFontTester::removeBadSpotColorFonts()
{
    QMutexLocker locker(&myMutex);
    for (const QString &family : qAsConst(m_badSpotColorFonts))
        m_spotColorFonts.removeAll(family);
}

void KyFontTester::mixGoodFontsAndInstalledFonts()
{
    QMutexLocker locker(&myMutex);
    const QFontDatabase database;
    QSet<QString> installed;
    for (const QString &family : database.families()) {
        if (database.isPrivateFamily(family))
            m_internalUseOnlyFonts.insert(family);
        else
            installed.insert(family);
    }
    QStringList good;
    for (const QString &family : qAsConst(m_goodFonts)) {
        if (installed.contains(family))
            good.append(family);
    }
    m_goodFonts = good;
    QStringList spotColor;
    for (const QString &family : qAsConst(installed)) {
        if (m_supportedSpotColorFonts.contains(family) || m_spotColorFonts.contains(family))
            spotColor.append(family);
    }
    m_spotColorFonts = spotColor;
}

void KyFontTester::loadDetectedFonts()
{
    QMutexLocker locker(&myMutex);
    const QFileInfo file = KyResourceFile(KyResourceFileFontDetection).fileInfo(false, QString());
    // Without a file the lists start empty; the loader would only warn.
    const QDomElement root = file.exists() ? KyXMLLoader::loadDocumentElement(file) : QDomElement();
    m_goodFonts.clear();
    m_badFonts.clear();
    m_badSpotColorFonts.clear();
    appendTexts(root.firstChildElement(QStringLiteral("good")), m_goodFonts);
    appendTexts(root.firstChildElement(QStringLiteral("bad")), m_badFonts);
    appendTexts(root.firstChildElement(QStringLiteral("spotColor")), m_supportedSpotColorFonts);
    appendTexts(root.firstChildElement(QStringLiteral("badSpotColor")), m_badSpotColorFonts);
}

void KyFontTester::saveDetectedFonts()
{
    QMutexLocker locker(&myMutex);
    QDomDocument document;
    KyXMLBuilder::buildUTF8ProcessingInstructions(document);
    QDomElement root = KyXMLBuilder::buildRootElement(document, QStringLiteral("fonts"));
    KyXMLBuilder::addAttribute(root, QStringLiteral("comment"), comment);
    m_goodFonts = sortedDistinct(m_goodFonts);
    m_badFonts = sortedDistinct(m_badFonts);
    appendFamilies(root, QStringLiteral("good"), m_goodFonts);
    appendFamilies(root, QStringLiteral("bad"), m_badFonts);
    m_supportedSpotColorFonts = sortedDistinct(m_supportedSpotColorFonts);
    appendFamilies(root, QStringLiteral("spotColor"), m_supportedSpotColorFonts);
    m_badSpotColorFonts = sortedDistinct(m_badSpotColorFonts);
    appendFamilies(root, QStringLiteral("badSpotColor"), m_badSpotColorFonts);
    // A failed save keeps the verdicts of this run in memory; the next run
    // tests again what could not be stored.
    KyXMLBuilder::saveUTF8(document, KyResourceFile(KyResourceFileFontDetection).fileInfo(true, QString()),
                           nullptr);
}

void KyFontTester::checkIntegrity() const
{
    QMutexLocker locker(&myMutex);
    const auto toSet = [](const QStringList &list) { return QSet<QString>(list.cbegin(), list.cend()); };
    const QSet<QString> good = toSet(m_goodFonts);
    const QSet<QString> bad = toSet(m_badFonts);
    const QSet<QString> spotColor = toSet(m_supportedSpotColorFonts);
    const QSet<QString> badSpotColor = toSet(m_badSpotColorFonts);
    const struct
    {
        const char *label;
        QSet<QString> both;
    } checks[] = {
        {"bad and good", QSet<QString>(bad).intersect(good)},
        {"bad and available for spot color", QSet<QString>(bad).intersect(spotColor)},
        {"bad and good for spot color", QSet<QString>(badSpotColor).intersect(spotColor)},
        {"internal only but available for spot color", QSet<QString>(m_internalUseOnlyFonts).intersect(spotColor)},
    };
    for (const auto &check : checks) {
        if (check.both.isEmpty())
            continue;
        qDebug().noquote() << QStringLiteral("The following fonts are ") + QLatin1String(check.label)
                + QStringLiteral(" at the same time (which is kind of odd).");
        qDebug() << check.both;
    }
}

void KyFontTester::updateFonts()
{
    QList<QFileInfo> files;
    const QStringList patterns {QStringLiteral("*.otf"), QStringLiteral("*.ttf")};
    for (const bool writable : {false, true}) {
        const QDir folder(KyDirectoryConfig::instance()->merrowinFontsDirectory(writable));
        const QFileInfoList entries = folder.entryInfoList(patterns, QDir::Files, QDir::Name);
        files.append(entries);
    }
    notifyThatThisFilesHaveChanged(files);
}

void KyFontTester::notifyThatThisFilesHaveChanged(const QList<QFileInfo> &files)
{
    if (files.isEmpty())
        return;
    QMutexLocker locker(&myMutex);
    QList<int> ids;
    if (kyMayRunConcurrently()) {
        ids = QtConcurrent::blockingMappedReduced<QList<int>>(
            files, &KyFontTester::addAppFont, [](QList<int> &result, int id) { result.append(id); },
            QtConcurrent::OrderedReduce);
    } else {
        for (const QFileInfo &file : files)
            ids.append(addAppFont(file));
    }
    for (int i = 0; i < ids.size(); ++i) {
        if (ids.at(i) < 0)
            qWarning().noquote() << QStringLiteral("failed to load %1").arg(files.at(i).absoluteFilePath());
        else
            m_spotColorFonts.append(QFontDatabase::applicationFontFamilies(ids.at(i)));
    }
    testFonts(QFontDatabase().families());
}

int KyFontTester::addAppFont(const QFileInfo &file)
{
    return QFontDatabase::addApplicationFont(file.absoluteFilePath());
}

void KyFontTester::setInternalUseOnlyFonts(const QSet<QString> &families)
{
    QMutexLocker locker(&myMutex);
    m_internalUseOnlyFonts = families;
    if (m_updateWasRun)
        testFonts(QFontDatabase().families());
}

void KyFontTester::testFonts(const QStringList &families)
{
    QMutexLocker locker(&myMutex);
    loadDetectedFonts();
    mixGoodFontsAndInstalledFonts();
    const KyFontConfig *config = KyFontConfig::instance();
    bool changed = false;
    if (!config->onlyPretestedFontsAllowed()) {
        for (const QString &family : families) {
            if (isAlreadyTested(family))
                continue;
            if (checkFont(family))
                m_goodFonts.append(family);
            else
                m_badFonts.append(family);
            changed = true;
        }
    }
    m_goodFonts.removeDuplicates();
    m_goodFonts.erase(std::remove_if(m_goodFonts.begin(), m_goodFonts.end(),
                                     [this](const QString &family) { return m_internalUseOnlyFonts.contains(family); }),
                      m_goodFonts.end());
    removeBadSpotColorFonts();
    std::sort(m_goodFonts.begin(), m_goodFonts.end());
    std::sort(m_spotColorFonts.begin(), m_spotColorFonts.end());
    const bool publishAlways = config->readSupportedSpotColorFontsFromMerrowinFolder();
    if (publishAlways || !m_updateWasRun || changed) {
        emit goodFontsChanged(m_goodFonts);
        if (publishAlways || changed)
            saveDetectedFonts();
    }
    m_updateWasRun = true;
}

bool KyFontTester::checkFont(const QString &family)
{
    if (!KyFontConfig::instance()->testNewFonts())
        return true;
    // A private folder: a sample under a predictable name in the shared
    // temporary folder could be replaced by another user between writing and
    // reading, or be a planted link that the writer follows.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        qWarning().noquote() << QStringLiteral("font test of %1: no temporary folder: %2")
                                    .arg(family, folder.errorString());
        return false;
    }
    const QFileInfo sample(QDir(folder.path()), sampleFileName(family));
    const bool good = examineFontInDocument(family) && printFontToPdf(family, sample)
        && examineFontInPdf(sample);
    QFile::remove(sample.absoluteFilePath());
    return good;
}

bool KyFontTester::examineFontInDocument(const QString &family) const
{
    QTextDocument document;
    document.setDefaultFont(QFont(family, 10));
    document.setPlainText(QStringLiteral("test"));
    return document.size().width() >= 5;
}

bool KyFontTester::printFontToPdf(const QString &family, const QFileInfo &file) const
{
    const QFontDatabase database;
    const QList<QFontDatabase::WritingSystem> systems = database.writingSystems(family);
    if (systems.isEmpty()) {
        qWarning() << "font" << family << "contains no writing system";
        return false;
    }
    QPdfWriter writer(file.absoluteFilePath());
    KyPDFPrinter::initWriter(writer);
    QPainter painter;
    if (!painter.begin(&writer)) {
        qWarning().noquote() << QStringLiteral("font test of %1: cannot write %2")
                                    .arg(family, file.absoluteFilePath());
        return false;
    }
    QFont font(family);
    font.setPixelSize(100);
    painter.setFont(font);
    // The lines overlap: only the font descriptors of the file are examined.
    for (int i = 0; i < systems.size(); ++i) {
        const QFontDatabase::WritingSystem system = systems.at(i);
        painter.drawText(QPointF(100, 100 + i), QStringLiteral("Font: %1 -- %2 %3")
                                                     .arg(family, QFontDatabase::writingSystemName(system),
                                                          QFontDatabase::writingSystemSample(system)));
    }
    return painter.end();
}

bool KyFontTester::examineFontInPdf(const QFileInfo &file) const
{
    static const PdfPatterns patterns;
    QFile device(file.absoluteFilePath());
    if (!device.open(QIODevice::ReadOnly))
        return false;
    QTextStream stream(&device);
    bool result = false;
    while (!stream.atEnd()) {
        if (stream.readLine() != QLatin1String("<< /Type /FontDescriptor"))
            continue;
        const QRegularExpressionMatch name = patterns.fontName.match(stream.readLine());
        if (!name.hasMatch() || name.captured(1).simplified().isEmpty())
            return result;
        bool complete = true;
        for (const QRegularExpression &pattern : patterns.descriptor) {
            const QString line = stream.readLine();
            if (!pattern.match(line).hasMatch()) {
                qWarning().noquote() << pattern.pattern() << "Notmatch: " << line;
                complete = false;
            }
        }
        if (!complete)
            return result;
        result = true;
    }
    return result;
}

bool KyFontTester::determineBoldViabilityForFamily(const QString &family, bool italic) const
{
    const QFontDatabase database;
    bool anyItalic = false;
    bool anyBold = false;
    bool anyBoldItalic = false;
    for (const QString &style : database.styles(family)) {
        const bool styleItalic = database.italic(family, style);
        const bool styleBold = database.bold(family, style);
        qInfo().noquote() << QStringLiteral("FONTTEST %1 STYLE=%2 =ITALIC=%3 BOLD=%4")
                                 .arg(family, style)
                                 .arg(int(styleItalic))
                                 .arg(int(styleBold));
        anyItalic = anyItalic || styleItalic;
        anyBold = anyBold || styleBold;
        anyBoldItalic = anyBoldItalic || (styleItalic && styleBold);
    }
    bool knownBad = false;
    {
        QMutexLocker locker(&myMutex);
        knownBad = m_badFonts.contains(family);
    }
    qInfo().noquote() << QStringLiteral("FONTTEST %1 i=%2 b=%3 bi=%4 bad=%5")
                             .arg(family)
                             .arg(int(anyItalic))
                             .arg(int(anyBold))
                             .arg(int(anyBoldItalic))
                             .arg(int(knownBad));
    if (anyBoldItalic)
        return true;
    if (!anyBold)
        return false;
    return anyItalic ? !italic : true;
}
