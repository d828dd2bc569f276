#include "KyProductTypeDescriptionReader.h"

#include "KyReadWarnings.h"
#include "KyXMLLoader.h"

#include <QDebug>

KyProductTypeDescriptionReader::KyProductTypeDescriptionReader(const QDir &dir)
    : m_dir(dir)
{
}

KyProductTypeDescriptionReader::~KyProductTypeDescriptionReader() = default;

QHash<KyProductType, KyProductTypeDescriptionReader::DescriptionPointer> KyProductTypeDescriptionReader::readDir() const
{
    QHash<KyProductType, DescriptionPointer> descriptions;
    // Sized for a full catalogue up front, so that reading does not rehash.
    descriptions.reserve(100000);
    const QFileInfoList files = m_dir.entryInfoList(fileFilter(), QDir::Files);
    for (const QFileInfo &file : files) {
        std::unique_ptr<KyProductTypeDescription> description = readFile(file);
        if (!description)
            continue;
        const KyProductType productType = description->productType();
        descriptions.insert(productType, DescriptionPointer(std::move(description)));
    }
    return descriptions;
}

std::unique_ptr<KyProductTypeDescription> KyProductTypeDescriptionReader::readFile(const QFileInfo &file) const
{
    // Repeated complaints about one file's content come as one line each.
    KyReadWarnings read;
    const QDomElement root = KyXMLLoader::loadDocumentElement(file);
    if (root.isNull()) {
        qWarning().noquote() << QStringLiteral("could not open %1").arg(file.absoluteFilePath());
        return nullptr;
    }
    return std::make_unique<KyProductTypeDescription>(root.firstChildElement(QStringLiteral("product")));
}

QStringList KyProductTypeDescriptionReader::fileFilter() const
{
    return {QStringLiteral("*.xml")};
}
