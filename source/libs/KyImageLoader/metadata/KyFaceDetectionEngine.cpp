#include "KyFaceDetectionEngine.h"

template class KyEnumWrapper<KyFaceDetectionEngineType>;

void KyFaceDetectionEngine::fillTable(Table *table) const
{
    table->insert(QStringLiteral("faceDetectionEngineUnknown"), faceDetectionEngineUnknown);
    table->insert(QStringLiteral("faceDetectionEngineExifFuji"), faceDetectionEngineExifFuji);
    table->insert(QStringLiteral("faceDetectionEngineExifCanon"), faceDetectionEngineExifCanon);
    table->insert(QStringLiteral("faceDetectionEngineFotoNation"), faceDetectionEngineFotoNation);
    table->insert(QStringLiteral("faceDetectionEngineIphoto"), faceDetectionEngineIphoto);
    table->insert(QStringLiteral("faceDetectionEngineOrvex"), faceDetectionEngineOrvex);
    table->insert(QStringLiteral("faceDetectionEngineOrvexbyXMP"), faceDetectionEngineOrvexbyXMP);
    table->setDefaultValue(faceDetectionEngineUnknown);
}
