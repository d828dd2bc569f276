#pragma once

#include "KyEnumWrapper.h"
#include "kyfoto_export.h"

// What a pending photo upload is to do besides uploading; bits combine.
enum KyUploadToDoOptionsEnum : qint32 {
    UPLOAD_TODO_OPTION_NONE = 0,
    UPLOAD_TODO_OPTION_ADD_DATE_HINT = 0x1,
    UPLOAD_TODO_OPTION_IGNORE_DOUBLETTES = 0x2,
    UPLOAD_TODO_OPTION_ADAPT_EVENT_BOUNDS = 0x4,
};

extern template class KYFOTO_EXPORT KyEnumWrapper<KyUploadToDoOptionsEnum>;

// Read from the upload to-do records as a comma-separated keyword list; text
// that names no option reads as none.
class KYFOTO_EXPORT KyUploadToDoOptions : public KyEnumWrapper<KyUploadToDoOptionsEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyUploadToDoOptions, KyUploadToDoOptionsEnum)

protected:
    void fillTable(Table *table) const override;
};
