#pragma once

#include "KyEnumWrapper.h"
#include "kyimageloader_export.h"

// Where a face position came from. The values count up, they are no bits.
enum KyFaceDetectionEngineType : qint32 {
    faceDetectionEngineUnknown = 0,
    faceDetectionEngineExifFuji = 1,
    faceDetectionEngineExifCanon = 2,
    faceDetectionEngineFotoNation = 3,
    faceDetectionEngineIphoto = 4,
    faceDetectionEngineOrvex = 5,
    faceDetectionEngineOrvexbyXMP = 6
};

extern template class KYIMAGELOADER_EXPORT KyEnumWrapper<KyFaceDetectionEngineType>;

class KYIMAGELOADER_EXPORT KyFaceDetectionEngine : public KyEnumWrapper<KyFaceDetectionEngineType>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyFaceDetectionEngine, KyFaceDetectionEngineType)

protected:
    void fillTable(Table *table) const override;
};
