#include "KyXMLBuilder.h"

#include "KyErrorHistory.h"
#include "KyMonolithFile.h"
#include "KyPlatformIndependent.h"
#include "KySavingFile.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QDomAttr>
#include <QDomNamedNodeMap>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int kSaveIndentation = 4;

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

QString realText(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

QDomElement KyXMLBuilder::buildRootElement(QDomDocument &document, const QString &tag)
{
    QDomElement element = document.createElement(tag);
    document.appendChild(element);
    return element;
}

void KyXMLBuilder::buildUTF8ProcessingInstructions(QDomDocument &document)
{
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
}

QDomElement KyXMLBuilder::buildDomElement(QDomNode &parent, const QString &tag)
{
    QDomElement element = parent.ownerDocument().createElement(tag);
    parent.appendChild(element);
    return element;
}

QDomElement KyXMLBuilder::buildDomElement(QDomNode &parent, const QString &tag, const QString &text)
{
    QDomElement element = buildDomElement(parent, tag);
    element.appendChild(parent.ownerDocument().createTextNode(text));
    return element;
}

QDomElement KyXMLBuilder::buildDomElement(QDomNode &parent, const QString &tag, int number)
{
    return buildDomElement(parent, tag, QString::number(number));
}

QDomElement KyXMLBuilder::buildDomElement(QDomNode &parent, const QString &tag,
                                          const QString &attributeName, const QString &attributeValue)
{
    QDomElement element = buildDomElement(parent, tag);
    element.setAttribute(attributeName, attributeValue);
    return element;
}

QDomElement KyXMLBuilder::buildDomElement(QDomNode &parent, const QString &tag,
                                          const QString &attributeName, bool attributeValue)
{
    return buildDomElement(parent, tag, attributeName, yesNo(attributeValue));
}

QDomElement KyXMLBuilder::buildDomElement(QDomNode &parent, const QString &tag, const QImage &image)
{
    QDomElement element = buildDomElement(parent, tag);
    if (image.isNull())
        return element;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    element.appendChild(parent.ownerDocument().createTextNode(QString::fromLatin1(png.toBase64())));
    addAttribute(element, QStringLiteral("format"), int(image.format()));
    return element;
}

QDomElement KyXMLBuilder::buildDomElementCData(QDomNode &parent, const QString &tag, const QString &text)
{
    QDomElement element = buildDomElement(parent, tag);
    element.appendChild(parent.ownerDocument().createCDATASection(text));
    return element;
}

void KyXMLBuilder::addAttribute(QDomElement &element, const QString &name, const QString &value)
{
    element.setAttribute(name, value);
}

void KyXMLBuilder::addAttribute(QDomElement &element, const QString &name, int value)
{
    element.setAttribute(name, QString::number(value));
}

void KyXMLBuilder::addAttribute(QDomElement &element, const QString &name, bool value)
{
    element.setAttribute(name, yesNo(value));
}

void KyXMLBuilder::addAttribute(QDomElement &element, const QString &name, const QColor &color)
{
    element.setAttribute(name, color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb));
}

void KyXMLBuilder::addAttribute(QDomElement &element, const QString &name, const KyDistance &distance,
                                const KyDistanceUnit &unit)
{
    element.setAttribute(name, realText(distance.value(unit)));
}

void KyXMLBuilder::addAttribute(QDomElement &element, const QFont &font)
{
    addAttribute(element, QStringLiteral("bold"), font.bold());
    addAttribute(element, QStringLiteral("face"), font.family());
    addAttribute(element, QStringLiteral("italic"), font.italic());
    addAttribute(element, QStringLiteral("size"), font.pointSize());
}

void KyXMLBuilder::addColorAttributeEx(QDomElement &element, const QString &name, const QColor &color)
{
    QString text = color.name(QColor::HexRgb);
    if (color.alpha() < 255)
        text += QLatin1Char(',') + QString::number(color.alpha(), 16).toUpper();
    element.setAttribute(name, text);
}

void KyXMLBuilder::addRect(QDomElement &element, const QRectF &rect)
{
    const QRectF normalized = rect.normalized();
    element.setAttribute(QStringLiteral("left"), realText(normalized.left()));
    element.setAttribute(QStringLiteral("top"), realText(normalized.top()));
    element.setAttribute(QStringLiteral("height"), realText(normalized.height()));
    element.setAttribute(QStringLiteral("width"), realText(normalized.width()));
}

void KyXMLBuilder::addRotation(QDomElement &element, const KyAngle &angle, const QString &name)
{
    addAttribute(element, name, angle.degrees());
}

bool KyXMLBuilder::saveUTF8(const QDomDocument &document, const QFileInfo &target,
                            KyErrorHistory *errorHistory)
{
    const QFileInfo absoluteTarget(target.absoluteFilePath());
    if (KyMonolithFile::isMonolithPath(absoluteTarget.filePath())) {
        // The container keeps its own transactions; there is no folder to
        // put a temporary file or a backup into.
        QFile file(absoluteTarget.filePath());
        return writeAndCheck(document, file, QIODevice::Truncate, errorHistory);
    }

    KySavingFile::removeAbandoned(absoluteTarget);
    // Locked until the save is over.
    KySavingFile saving;
    const bool created = saving.create(absoluteTarget);
    const QString tempPath = saving.path();
    if (!created) {
        if (errorHistory)
            errorHistory->appendCouldNotOpenFileForReadWriteAccess(QFileInfo(tempPath));
        return false;
    }
    if (!tryToSaveToTempFile(document, tempPath, errorHistory)) {
        // Not the document: nothing in it is worth keeping, and on a full
        // disk it holds space.
        QFile::remove(tempPath);
        return false;
    }
    if (absoluteTarget.exists()) {
        // Renamed into place, the new file would keep the permissions it was
        // created with instead of the target's.
        QFile::setPermissions(tempPath, QFile::permissions(absoluteTarget.filePath()));
    }
    if (!tryToCreateBackupFile(absoluteTarget, saving.backupLinkPath(), errorHistory))
        return false;
    if (!tryToCopyTempFileToRealFile(absoluteTarget, tempPath, errorHistory))
        return false;
    KyPlatformIndependent::notifyFileWritten(absoluteTarget);
    return true;
}

QString KyXMLBuilder::toString(const QDomDocument &document, int indentation)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    saveCanonicalXML(document, &buffer, indentation);
    return QString::fromUtf8(bytes);
}

QString KyXMLBuilder::saveLeft(const QString &text, int maxLength)
{
    if (maxLength < 0)
        return QString();
    // Wide enough for seven per character of the longest QString.
    qint64 cost = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"'))
            cost += 7;
        else if (c == QLatin1Char('&'))
            cost += 5;
        else if (c == QLatin1Char('<'))
            cost += 4;
        else if (c == QLatin1Char('>') && i >= 2 && text.at(i - 1) == QLatin1Char(']')
                 && text.at(i - 2) == QLatin1Char(']'))
            cost += 4;
        else
            cost += 1;
        if (cost > maxLength)
            return text.left(i);
    }
    return text;
}

bool KyXMLBuilder::saveCanonicalXML(const QDomDocument &document, QIODevice *device, int indentation)
{
    QXmlStreamWriter writer(device);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(indentation);
    writer.writeStartDocument();
    // Nodes before the root are left out: the declaration written above
    // replaces the document's own "xml" instruction.
    for (QDomNode node = document.documentElement(); !node.isNull() && !writer.hasError();
         node = node.nextSibling()) {
        saveNodeCanonically(writer, node);
    }
    if (writer.hasError()) {
        qWarning("Fail to write Canonical XML.");
        return false;
    }
    writer.writeEndDocument();
    if (writer.hasError()) {
        qWarning("Fail to write Canonical XML.");
        return false;
    }
    return true;
}

void KyXMLBuilder::saveNodeCanonically(QXmlStreamWriter &writer, const QDomNode &node)
{
    if (writer.hasError())
        return;
    if (node.isElement()) {
        const QDomElement element = node.toElement();
        writer.writeStartElement(element.tagName());
        // QDomNamedNodeMap keeps attributes in hash order, which changes from
        // run to run; sorting makes equal documents give equal bytes.
        const QDomNamedNodeMap attributes = element.attributes();
        QVector<QDomAttr> sorted;
        sorted.reserve(attributes.count());
        for (int i = 0; i < attributes.count(); ++i)
            sorted.append(attributes.item(i).toAttr());
        std::sort(sorted.begin(), sorted.end(),
                  [](const QDomAttr &a, const QDomAttr &b) { return a.name() < b.name(); });
        for (const QDomAttr &attribute : qAsConst(sorted))
            writer.writeAttribute(attribute.name(), attribute.value());
        for (QDomNode child = element.firstChild(); !child.isNull() && !writer.hasError();
             child = child.nextSibling()) {
            saveNodeCanonically(writer, child);
        }
        // After an error nothing more is written, not even the end tag, so
        // the output cannot pass for a whole document.
        if (!writer.hasError())
            writer.writeEndElement();
    } else if (node.isComment()) {
        writer.writeComment(node.nodeValue());
    } else if (node.isCDATASection()) {
        // Tested before isText: a CDATA section is a text node as well.
        writer.writeCDATA(node.nodeValue());
    } else if (node.isText()) {
        writer.writeCharacters(node.nodeValue());
    }
}

bool KyXMLBuilder::tryToSaveToTempFile(const QDomDocument &document, const QString &path,
                                       KyErrorHistory *errorHistory)
{
    QFile file(path);
    // ExistingOnly: the save made the file, new, when it took its lock.
    return writeAndCheck(document, file, QIODevice::ExistingOnly | QIODevice::Truncate, errorHistory);
}

bool KyXMLBuilder::tryToCreateBackupFile(const QFileInfo &target, const QString &linkPath,
                                         KyErrorHistory *errorHistory)
{
    const QFileInfo current(target.absoluteFilePath());
    if (!current.exists())
        return true;
    const QString backup = backupPath(current);
    const QByteArray encodedTarget = QFile::encodeName(current.absoluteFilePath());
    const QByteArray encodedLink = QFile::encodeName(linkPath);
    // A second name for the target's file, so the target itself never moves.
    // File systems without hard links get a copy instead.
    if (::link(encodedTarget.constData(), encodedLink.constData()) != 0
        && !QFile::copy(current.absoluteFilePath(), linkPath)) {
        if (errorHistory)
            errorHistory->appendCouldNotCopyFile(current, QFileInfo(backup));
        return false;
    }
    const bool replaced = ::rename(encodedLink.constData(), QFile::encodeName(backup).constData()) == 0;
    // rename leaves both names when they already were links to one file
    // (a save interrupted after its backup step); the extra name must go.
    ::unlink(encodedLink.constData());
    if (!replaced) {
        if (errorHistory)
            errorHistory->appendCouldNotDeleteFile(QFileInfo(backup));
        return false;
    }
    return true;
}

bool KyXMLBuilder::tryToCopyTempFileToRealFile(const QFileInfo &target, const QString &tempPath,
                                               KyErrorHistory *errorHistory)
{
    // rename(2) replaces the target in one step: whoever opens the path gets
    // the old file or the new one, never none.
    if (::rename(QFile::encodeName(tempPath).constData(),
                 QFile::encodeName(target.absoluteFilePath()).constData())
        != 0) {
        if (errorHistory)
            errorHistory->appendCouldNotOpenFileForReadWriteAccess(target);
        return false;
    }
    return true;
}

bool KyXMLBuilder::isCompleteXML(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    bool hasRoot = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            hasRoot = true;
    }
    return hasRoot && !reader.hasError();
}

bool KyXMLBuilder::writeAndCheck(const QDomDocument &document, QFile &file, QIODevice::OpenMode mode,
                                 KyErrorHistory *errorHistory)
{
    if (!file.open(mode | QIODevice::WriteOnly | QIODevice::Text)) {
        if (errorHistory)
            errorHistory->appendCouldNotOpenFileForReadWriteAccess(QFileInfo(file.fileName()));
        return false;
    }
    const bool written = saveCanonicalXML(document, &file, kSaveIndentation);
    // A writer error means the file is not the document (a character XML
    // cannot carry, or a device that refused bytes), even when what did get
    // written happens to be well-formed.
    if (!written && errorHistory)
        errorHistory->append(KyErrorType::FileNotWritable, QStringLiteral("saving failed"), -1);
    const bool synced = file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    return written && synced && file.error() == QFileDevice::NoError && isCompleteXML(file.fileName());
}

QString KyXMLBuilder::backupPath(const QFileInfo &target)
{
    const QFileInfo current(target.absoluteFilePath());
    return current.absoluteFilePath() + (current.size() > 0 ? QStringLiteral("~") : QStringLiteral(".bak"));
}
