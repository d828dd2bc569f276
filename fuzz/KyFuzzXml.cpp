#include "KyFuzzEntries.h"

#include "KyKeyValuePairList.h"
#include "KyTSFileCreator.h"
#include "KyThematicCategoryTranslationRegistry.h"
#include "KyXMLLoader.h"
#include "KyXMLParser.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QLocale>

namespace {

// Enough to reach every reader on every kind of element without letting a
// large input turn one run into minutes.
constexpr int kMaxElements = 2000;
constexpr int kMaxAttributesPerElement = 32;


void readAttribute(const QDomElement &element, const QDomNamedNodeMap &attributes, const QString &name)
{
    KyXMLParser::attribute(element, name);
    KyXMLParser::lowerAttribute(attributes, name);
    KyXMLParser::boolAttribute(element, name, true);
    KyXMLParser::intAttribute(attributes, name, 7);
    int value = 0;
    KyXMLParser::intAttribute(attributes, QStringList{name, QStringLiteral("x")}, &value);
    KyXMLParser::doubleAttribute(element, name, 1.5);
    KyXMLParser::readDistance(attributes, name, 2.0, KyDistanceUnit(KyDistanceUnitMillimetre));
    KyXMLParser::readDistance(element, name, 2.0, KyDistanceUnit(KyDistanceUnitPoint));
    KyXMLParser::readAngle(element, name, 90);
    KyXMLParser::colorAttribute(element, name, QColor(Qt::red));
    KyXMLParser::colorAttributeEx(element, name, QColor(Qt::blue));
    KyXMLParser::dateTimeAttribute(element, name, QStringLiteral("202001010000"));
    KyXMLParser::dateTimeAttribute(element, name, Qt::ISODate, QDateTime());
    KyXMLParser::intRange(element, name, QStringLiteral("end"), 1, 2);
    KyXMLParser::findChildWithAttribute(element, name, KyXMLParser::attribute(element, name));
}

void readElement(const QDomElement &element)
{
    const QDomNamedNodeMap attributes = element.attributes();
    const int count = std::min(attributes.count(), kMaxAttributesPerElement);
    for (int i = 0; i < count; ++i)
        readAttribute(element, attributes, attributes.item(i).nodeName());
    KyXMLParser::referenceID(element);
    KyXMLParser::readPointF(attributes, QStringLiteral("x"), QStringLiteral("y"));
    KyXMLParser::readSize(element);
    KyXMLParser::readSizeF(element);
    KyXMLParser::readRect(attributes);
    KyXMLParser::readRectF(attributes);
    KyXMLParser::readRectF(attributes, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("w"),
                           QStringLiteral("h"));
    KyXMLParser::readFont(element);
    KyXMLParser::readImage(element);
    KyXMLParser::intValue(element, 3);
    const QDomElement child = element.firstChildElement();
    if (!child.isNull()) {
        const QString name = child.tagName();
        KyXMLParser::text(element, name);
        KyXMLParser::text(element, name, child.firstChildElement().tagName(), QStringLiteral("d"));
        KyXMLParser::boolText(element, name);
        KyXMLParser::intText(element, name, 4);
        KyXMLParser::doubleText(element, name, 5.0);
        KyXMLParser::dateTimeText(element, name, Qt::ISODate, QDateTime());
    }
}

class TranslationReader : public KyTSFileCreator
{
public:
    using KyTSFileCreator::readTranslations;
};

class TranslationTable : public KyThematicCategoryTranslationRegistry
{
public:
    using KyThematicCategoryTranslationRegistry::parseXML;
};

} // namespace

int kyFuzzXmlDocument(const uint8_t *data, size_t size)
{
    const QString path = kyFuzzWriteFile(QStringLiteral("document/input.xml"), data, size);
    const QDomDocument document = KyXMLLoader::loadDocument(QFileInfo(path));
    int visited = 0;
    for (QDomElement element = document.documentElement(); !element.isNull() && visited < kMaxElements;
         element = KyXMLParser::nextElement(element), ++visited)
        readElement(element);
    return 0;
}

int kyFuzzKeyValueList(const uint8_t *data, size_t size)
{
    // The text form as it is stored in a project attribute...
    const QString text = kyFuzzText(data, size);
    const KyKeyValuePairList fromText = KyKeyValuePairList::deserialize(text);
    KyKeyValuePairList::deserialize(fromText.serializeCSV());
    // ...and the element form, from every element of the same bytes read as XML.
    const QDomDocument document = kyFuzzDocument(data, size);
    int visited = 0;
    for (QDomElement element = document.documentElement(); !element.isNull() && visited < kMaxElements;
         element = KyXMLParser::nextElement(element), ++visited) {
        const KyKeyValuePairList list = KyKeyValuePairList::fromXML(element);
        for (const KyKeyValuePair &pair : list) {
            list.intValue(pair.key());
            list.uintValue(pair.key());
            list.realValue(pair.key());
            list.colorValue(pair.key());
            list.angleValue(pair.key());
        }
        list.serializeCSV();
    }
    return 0;
}

int kyFuzzTranslationFile(const uint8_t *data, size_t size)
{
    const QString path = kyFuzzWriteFile(QStringLiteral("translations/input_de_x.ts"), data, size);
    const QHash<QString, QString> translations = TranslationReader().readTranslations(QFileInfo(path));
    // The category table keeps what it read; a fresh one per input keeps a
    // long run from growing without bound.
    TranslationTable table;
    table.parseXML(QFileInfo(path), false);
    for (auto it = translations.cbegin(); it != translations.cend(); ++it)
        table.translate(it.key(), QLocale(QLocale::German, QLocale::Germany));
    return 0;
}
