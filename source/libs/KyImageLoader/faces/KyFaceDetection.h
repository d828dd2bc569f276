#pragma once

#include "KySingleton.h"
#include "kyimageloader_export.h"

#include <QList>
#include <QMutex>

class KyFaceDetectionFotoNation;
class KyFacePositions;
class QImage;

// Finds faces on decoded pictures, from any thread and concurrently. Each
// running detection takes a kit instance of its own from a pool that grows
// to the largest number of concurrent calls and keeps its instances, since
// creating one loads the whole face model.
class KYIMAGELOADER_EXPORT KyFaceDetection : public KySingleton<KyFaceDetection>
{
    friend class KySingleton<KyFaceDetection>;

public:
    // The sample's longer side; the faces come back relative to the picture.
    static constexpr int mySampleSide = 500;

    KyFaceDetection(const KyFaceDetection &) = delete;
    KyFaceDetection &operator=(const KyFaceDetection &) = delete;
    virtual ~KyFaceDetection();

    KyFacePositions detectFaces(const QImage &image);

protected:
    KyFaceDetection();

    void setupInstance() override {}

    // The picture fitted into mySampleSide squared, aspect kept, as 24-bit RGB.
    static QImage createSampleImage(const QImage &image);
    // Never null; the caller owns the worker until releaseWorker.
    KyFaceDetectionFotoNation *aquireWorker();
    void releaseWorker(KyFaceDetectionFotoNation *worker);
    int idleWorkerCount() const;

private:
    mutable QMutex m_poolMutex;
    QList<KyFaceDetectionFotoNation *> m_pool;
};
