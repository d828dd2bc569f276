#pragma once

#include "KyDefaultTemplateKey.h"
#include "kyproductproperties_export.h"

#include <QDomElement>
#include <QHash>
#include <QString>

// The templates a product type gives its pages by default, read from the
// "default" children of its "defaults" element. Later entries for the same
// key win, empty names included.
class KYPRODUCTPROPERTIES_EXPORT KyDefaultTemplateMap
{
public:
    KyDefaultTemplateMap() = default;
    // A null element gives an empty map.
    explicit KyDefaultTemplateMap(const QDomElement &defaultsElement);

    void applyDefaultsNode(const QDomElement &defaultsElement);

    // The entry for the key when it names a template, else the entry of the
    // same context and kind for every page, else the empty text.
    QString findTemplate(const KyDefaultTemplateKey &key) const;

protected:
    // Template files are named without umlauts. "ß" becomes "ss", and an
    // umlaut in either case becomes its lower-case pair ("Ä" gives "ae").
    static QString removeUmlauts(const QString &text);

private:
    QHash<KyDefaultTemplateKey, QString> m_templates;
};
