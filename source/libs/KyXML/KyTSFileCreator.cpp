#include "KyTSFileCreator.h"

#include "KyApplicationLocale.h"
#include "KyXMLLoader.h"

#include <QDomDocument>
#include <QDomElement>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

KyTSFileCreator::MergeResult KyTSFileCreator::merge(const QFileInfo &file,
                                                    const QHash<QString, QString> &translations) const
{
    QHash<QString, QString> merged = readTranslations(file);
    bool changed = false;
    for (auto it = translations.cbegin(); it != translations.cend(); ++it) {
        const auto existing = merged.constFind(it.key());
        if (existing == merged.cend() || existing.value() != it.value())
            changed = true;
        merged.insert(it.key(), it.value());
    }
    if (!save(file, merged))
        return Failed;
    return changed ? Changed : Unchanged;
}

bool KyTSFileCreator::save(const QFileInfo &file, const QHash<QString, QString> &translations) const
{
    const QString language =
        KyApplicationLocale::languageToCode(KyApplicationLocale::instance()->locale().language());
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                  "<!DOCTYPE TS>\n")
        + QStringLiteral("<TS version=\"2.1\" language=\"%1\">\n").arg(language.toHtmlEscaped())
        + QStringLiteral("<context>\n"
                         "    <name>Translations</name>\n");
    // Sorted so that rewriting the same table gives the same file.
    QStringList sources = translations.keys();
    std::sort(sources.begin(), sources.end());
    for (const QString &source : qAsConst(sources)) {
        text += QStringLiteral("    <message>\n        <source>") + source.toHtmlEscaped()
            + QStringLiteral("</source>\n        <translation>")
            + translations.value(source).toHtmlEscaped()
            + QStringLiteral("</translation>\n    </message>\n");
    }
    text += QStringLiteral("</context>\n</TS>\n");

    QSaveFile out(file.absoluteFilePath());
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    // Qt 5's commit() misses a write error that only shows when the buffer
    // is flushed (a full disk): it would put the cut file in place.
    if (out.write(bytes) != bytes.size() || !out.flush()) {
        out.cancelWriting();
        out.commit();
        return false;
    }
    return out.commit();
}

QHash<QString, QString> KyTSFileCreator::readTranslations(const QFileInfo &file) const
{
    QHash<QString, QString> translations;
    // The loader warns about a missing file; here that is the normal start.
    if (!QFileInfo::exists(file.absoluteFilePath()))
        return translations;
    const QDomElement context =
        KyXMLLoader::loadDocument(file).documentElement().firstChildElement(QStringLiteral("context"));
    for (QDomElement message = context.firstChildElement(QStringLiteral("message")); !message.isNull();
         message = message.nextSiblingElement(QStringLiteral("message"))) {
        const QString source = message.firstChildElement(QStringLiteral("source")).text().simplified();
        const QString translation =
            message.firstChildElement(QStringLiteral("translation")).text().simplified();
        if (!source.isEmpty() && !translation.isEmpty())
            translations.insert(source, translation);
    }
    return translations;
}
