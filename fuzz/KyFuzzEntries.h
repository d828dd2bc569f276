#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <vector>

class QDomDocument;

// One entry per reader of outside input. Each takes the bytes the way a file
// or a paste reaches that reader and returns 0; it never rejects an input.
// The same functions run inside the libFuzzer executables and in the plain
// build's regression table, so a saved crasher is replayed exactly.
int kyFuzzXmlDocument(const uint8_t *data, size_t size);
int kyFuzzKeyValueList(const uint8_t *data, size_t size);
int kyFuzzProductType(const uint8_t *data, size_t size);
int kyFuzzArticleCatalogue(const uint8_t *data, size_t size);
int kyFuzzTranslationFile(const uint8_t *data, size_t size);
int kyFuzzGpxTrack(const uint8_t *data, size_t size);
int kyFuzzKmlTrack(const uint8_t *data, size_t size);
int kyFuzzKmzTrack(const uint8_t *data, size_t size);
int kyFuzzPastedHtml(const uint8_t *data, size_t size);
int kyFuzzSvgTextStyle(const uint8_t *data, size_t size);
int kyFuzzTextFormat(const uint8_t *data, size_t size);
int kyFuzzDecoration(const uint8_t *data, size_t size);
// Frame-number lists, video URLs, file extensions, MIME types and scaling keywords.
int kyFuzzMediaTexts(const uint8_t *data, size_t size);
int kyFuzzVideoFile(const uint8_t *data, size_t size);
int kyFuzzImgSource(const uint8_t *data, size_t size);
int kyFuzzHeifContainer(const uint8_t *data, size_t size);
int kyFuzzIccProfile(const uint8_t *data, size_t size);
int kyFuzzQtImage(const uint8_t *data, size_t size);
int kyFuzzSvgImage(const uint8_t *data, size_t size);
int kyFuzzImageMetadata(const uint8_t *data, size_t size);
int kyFuzzMetaDataValue(const uint8_t *data, size_t size);
int kyFuzzFotoMetaData(const uint8_t *data, size_t size);
int kyFuzzImageLoader(const uint8_t *data, size_t size);
// A dropped URI list through the photo builders.
int kyFuzzFotoBuilderUrls(const uint8_t *data, size_t size);
// The payload of a drop in the photo app's format.
int kyFuzzFotoDragData(const uint8_t *data, size_t size);
int kyFuzzFotoRelationships(const uint8_t *data, size_t size);
// A video strip's configuration as URL text and as a project element.
int kyFuzzVideoStripConfig(const uint8_t *data, size_t size);
// The element "position" of an area in a project file.
int kyFuzzAreaPosition(const uint8_t *data, size_t size);
// A named photo list's file.
int kyFuzzNamedList(const uint8_t *data, size_t size);
// The creation-history block of a project document.
int kyFuzzCreationHistory(const uint8_t *data, size_t size);

using KyFuzzEntry = int (*)(const uint8_t *, size_t);

struct KyFuzzTarget
{
    const char *name;   // folder name below tests/data/fuzz, executable suffix
    KyFuzzEntry entry;
};

// Every target, in a fixed order.
const std::vector<KyFuzzTarget> &kyFuzzTargets();
// Null for an unknown name.
KyFuzzEntry kyFuzzEntry(const QString &name);

// Inputs that only a path can reach are written to a folder that lives as
// long as the process, one fixed name per reader, so a run stays cheap.
QString kyFuzzWriteFile(const QString &relativePath, const uint8_t *data, size_t size);
// The bytes as the UTF-8 text a paste or a stored string gives the reader.
QString kyFuzzText(const uint8_t *data, size_t size);
// The bytes parsed as an XML document; not well-formed bytes give an empty one.
QDomDocument kyFuzzDocument(const uint8_t *data, size_t size);
