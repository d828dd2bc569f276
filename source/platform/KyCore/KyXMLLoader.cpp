#include "KyXMLLoader.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>

namespace {

// Skips a quoted run starting at the quote at `from`; the position after the
// closing quote, or the end of the text.
int skipQuoted(const QString &text, int from)
{
    const int close = text.indexOf(text.at(from), from + 1);
    return close < 0 ? text.size() : close + 1;
}

int skipPast(const QString &text, int from, QLatin1String terminator)
{
    const int found = text.indexOf(terminator, from);
    return found < 0 ? text.size() : found + terminator.size();
}

// A declaration ("<!DOCTYPE ...>") from just after its "<!": quoted texts,
// comments and processing instructions of the internal subset may hold
// brackets and '>'.
int skipDeclaration(const QString &text, int from)
{
    int brackets = 0;
    int i = from;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = skipQuoted(text, i);
        } else if (c == QLatin1Char('<') && text.midRef(i, 4) == QLatin1String("<!--")) {
            i = skipPast(text, i + 4, QLatin1String("-->"));
        } else if (c == QLatin1Char('<') && text.midRef(i, 2) == QLatin1String("<?")) {
            i = skipPast(text, i + 2, QLatin1String("?>"));
        } else {
            if (c == QLatin1Char('['))
                ++brackets;
            else if (c == QLatin1Char(']') && brackets > 0)
                --brackets;
            else if (c == QLatin1Char('>') && brackets == 0)
                return i + 1;
            ++i;
        }
    }
    return i;
}

QString located(const QString &text, int position, const QString &reason)
{
    const int line = int(text.leftRef(position).count(QLatin1Char('\n'))) + 1;
    const int lineStart = text.lastIndexOf(QLatin1Char('\n'), position - 1) + 1;
    return QStringLiteral(":%1:%2: %3").arg(line).arg(position - lineStart + 1).arg(reason);
}

QTextCodec *codecByZeros(const QByteArray &content)
{
    if (content.size() < 4)
        return nullptr;
    const auto at = [&](int i) { return content.at(i); };
    if (at(0) == 0 && at(1) == 0 && at(2) == 0 && at(3) != 0)
        return QTextCodec::codecForName("UTF-32BE");
    if (at(0) != 0 && at(1) == 0 && at(2) == 0 && at(3) == 0)
        return QTextCodec::codecForName("UTF-32LE");
    if (at(0) == 0 && at(1) != 0)
        return QTextCodec::codecForName("UTF-16BE");
    if (at(0) != 0 && at(1) == 0)
        return QTextCodec::codecForName("UTF-16LE");
    return nullptr;
}

QTextCodec *declaredCodec(const QByteArray &content)
{
    if (!content.startsWith("<?xml"))
        return nullptr;
    const int end = content.indexOf("?>");
    if (end < 0)
        return nullptr;
    static const QRegularExpression encoding(QStringLiteral("encoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)[\"']"));
    const QRegularExpressionMatch match = encoding.match(QString::fromLatin1(content.left(end)));
    return match.hasMatch() ? QTextCodec::codecForName(match.captured(1).toLatin1()) : nullptr;
}

QDomDocument parse(const QString &text, const QString &source, bool namespaceProcessing, QString *errorMessage)
{
    QString reason = KyXMLLoader::checkLimits(text);
    QDomDocument document;
    if (reason.isEmpty()) {
        QString message;
        int line = 0;
        int column = 0;
        if (document.setContent(text, namespaceProcessing, &message, &line, &column))
            return document;
        reason = QStringLiteral(":%1:%2: %3").arg(line).arg(column).arg(message);
    }
    const QString error = source + reason;
    qWarning().noquote() << QStringLiteral("KyXMLLoader: %1").arg(error);
    if (errorMessage)
        *errorMessage = error;
    return QDomDocument();
}

} // namespace

QString KyXMLLoader::checkLimits(const QString &text, int maxAttributes)
{
    int depth = 0;
    int i = 0;
    const int size = text.size();
    while (i < size) {
        const int open = text.indexOf(QLatin1Char('<'), i);
        if (open < 0 || open + 1 >= size)
            break;
        const QChar next = text.at(open + 1);
        if (next == QLatin1Char('?')) {
            i = skipPast(text, open + 2, QLatin1String("?>"));
        } else if (next == QLatin1Char('!')) {
            if (text.midRef(open, 4) == QLatin1String("<!--"))
                i = skipPast(text, open + 4, QLatin1String("-->"));
            else if (text.midRef(open, 9) == QLatin1String("<![CDATA["))
                i = skipPast(text, open + 9, QLatin1String("]]>"));
            else
                i = skipDeclaration(text, open + 2);
        } else if (next == QLatin1Char('/')) {
            if (depth > 0)
                --depth;
            i = skipPast(text, open + 2, QLatin1String(">"));
        } else {
            if (++depth > maxNesting)
                return located(text, open, QStringLiteral("elements nest deeper than %1 levels").arg(maxNesting));
            // Every attribute has exactly one quoted value; a '<' inside the
            // tag is malformed, and is looked at again as markup so that no
            // element goes uncounted.
            int attributes = 0;
            int j = open + 1;
            while (j < size) {
                const QChar c = text.at(j);
                if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    if (++attributes > maxAttributes)
                        return located(text, open,
                                       QStringLiteral("an element has more than %1 attributes").arg(maxAttributes));
                    j = skipQuoted(text, j);
                    continue;
                }
                if (c == QLatin1Char('<'))
                    break;
                if (c == QLatin1Char('>')) {
                    if (text.at(j - 1) == QLatin1Char('/'))
                        --depth;
                    ++j;
                    break;
                }
                ++j;
            }
            i = j;
        }
    }
    return QString();
}

QString KyXMLLoader::decode(const QByteArray &content)
{
    QTextCodec *codec = QTextCodec::codecForUtfText(content, nullptr);
    if (!codec)
        codec = codecByZeros(content);
    if (!codec)
        codec = declaredCodec(content);
    if (!codec)
        return QString::fromUtf8(content);
    return codec->toUnicode(content);
}

QDomDocument KyXMLLoader::parseDocument(const QString &text, const QString &source, bool namespaceProcessing,
                                        QString *errorMessage)
{
    return parse(text, source, namespaceProcessing, errorMessage);
}

QDomDocument KyXMLLoader::parseDocument(const QByteArray &content, const QString &source, bool namespaceProcessing,
                                        QString *errorMessage)
{
    return parse(decode(content), source, namespaceProcessing, errorMessage);
}

QDomDocument KyXMLLoader::loadDocument(const QFileInfo &file)
{
    const QString path = file.absoluteFilePath();
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("KyXMLLoader: cannot open %1: %2").arg(path, device.errorString());
        return QDomDocument();
    }
    // The bytes go as soon as they are decoded: a large file is held once
    // as text while the document is built, not twice.
    QString text = decode(device.readAll());
    device.close();
    return parse(text, path, false, nullptr);
}

QDomElement KyXMLLoader::loadDocumentElement(const QFileInfo &file)
{
    return loadDocument(file).documentElement();
}
