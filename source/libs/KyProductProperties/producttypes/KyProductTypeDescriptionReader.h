#pragma once

#include "KyProductType.h"
#include "KyProductTypeDescription.h"
#include "kyproductproperties_export.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <memory>

// Reads the product-type files of one folder.
class KYPRODUCTPROPERTIES_EXPORT KyProductTypeDescriptionReader
{
public:
    using DescriptionPointer = std::shared_ptr<const KyProductTypeDescription>;

    explicit KyProductTypeDescriptionReader(const QDir &dir);
    KyProductTypeDescriptionReader(const KyProductTypeDescriptionReader &) = default;
    KyProductTypeDescriptionReader &operator=(const KyProductTypeDescriptionReader &) = default;
    virtual ~KyProductTypeDescriptionReader();

    // One description per product type. Files are read in the folder's
    // order (by name, ignoring case for a folder made from a path); when two
    // files describe the same product type, the later one wins. A missing
    // folder gives nothing.
    QHash<KyProductType, DescriptionPointer> readDir() const;

protected:
    // Null, with the warning "could not open" and the path, for a file that
    // cannot be loaded or parsed. A file without a "product" element gives a
    // description of nothing, under the empty product type.
    std::unique_ptr<KyProductTypeDescription> readFile(const QFileInfo &file) const;
    QStringList fileFilter() const;

private:
    QDir m_dir;
};
