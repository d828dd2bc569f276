#include "KyFaceDetection.h"

#include "KyFaceDetectionFotoNation.h"
#include "KyFacePositions.h"

#include <QImage>
#include <QMutexLocker>

KyFaceDetection::KyFaceDetection() = default;

KyFaceDetection::~KyFaceDetection()
{
    QMutexLocker locker(&m_poolMutex);
    qDeleteAll(m_pool);
    m_pool.clear();
}

KyFacePositions KyFaceDetection::detectFaces(const QImage &image)
{
    const QImage sample = createSampleImage(image);
    // Hands the worker back even when the detection throws (out of memory),
    // or the pool would lose it.
    struct Lease
    {
        KyFaceDetection *service;
        KyFaceDetectionFotoNation *worker;
        ~Lease() { service->releaseWorker(worker); }
    } lease{this, aquireWorker()};
    return lease.worker->detectFaces(sample);
}

QImage KyFaceDetection::createSampleImage(const QImage &image)
{
    QImage sample = image;
    if (image.width() > mySampleSide || image.height() > mySampleSide)
        sample = image.scaled(mySampleSide, mySampleSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return sample.convertToFormat(QImage::Format_RGB888);
}

KyFaceDetectionFotoNation *KyFaceDetection::aquireWorker()
{
    QMutexLocker locker(&m_poolMutex);
    if (m_pool.isEmpty())
        return new KyFaceDetectionFotoNation;
    return m_pool.takeLast();
}

void KyFaceDetection::releaseWorker(KyFaceDetectionFotoNation *worker)
{
    if (!worker)
        return;
    QMutexLocker locker(&m_poolMutex);
    m_pool.append(worker);
}

int KyFaceDetection::idleWorkerCount() const
{
    QMutexLocker locker(&m_poolMutex);
    return m_pool.count();
}
