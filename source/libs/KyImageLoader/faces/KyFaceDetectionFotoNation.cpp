#include "KyFaceDetectionFotoNation.h"

#include "KyFacePosition.h"
#include "KyFacePositions.h"

#include <QImage>

KyFaceDetectionFotoNation::KyFaceDetectionFotoNation()
{
    m_parameters.size = int32_t(sizeof(FnParameters));
    m_parameters.options = FN_OPTION_FRONTAL;
    // Smaller faces on a 500-pixel sample are too coarse to frame or crop to.
    m_parameters.minFaceSize = 25;
    m_ready = fnCreateDetector(nullptr, &m_parameters, &m_detector) == FN_OK && m_detector;
}

KyFaceDetectionFotoNation::~KyFaceDetectionFotoNation()
{
    if (m_detector)
        m_detector->operations->release(m_detector);
}

KyFacePositions KyFaceDetectionFotoNation::detectFaces(const QImage &sample)
{
    KyFacePositions result;
    if (!m_ready)
        return result;
    const int width = sample.width();
    const int height = sample.height();
    if (width < myMinimumSide || width > myMaximumSide || height < myMinimumSide || height > myMaximumSide)
        return result;
    // The kit reads three bytes per pixel; any other layout would be read as
    // garbage or past the end of the lines.
    if (sample.format() != QImage::Format_RGB888)
        return result;

    FnImage image{};
    image.size = int32_t(sizeof(FnImage));
    image.width = width;
    image.height = height;
    image.bytesPerLine = int32_t(sample.sizeInBytes() / height);
    image.format = FN_PIXEL_FORMAT_RGB24;
    image.pixels = sample.constBits();
    if (m_detector->operations->detect(m_detector, &image, 0, 0) != FN_OK)
        return result;

    const FnFace *face = nullptr;
    while (result.count() < myMaximumFaces && (face = m_detector->operations->nextFace(m_detector, face))) {
        const QRectF rect(double(face->x) / width, double(face->y) / height, double(face->width) / width,
                          double(face->height) / height);
        result.append(KyFacePosition(rect, faceDetectionEngineFotoNation, KyFaceId(), KyClusterId(),
                                     KyFacePosition::invalidCoverImageEpoch(), QString(),
                                     KyFacePosition::invalidXmpRegionIndex()));
    }
    // A picture without faces stays "not looked yet": the caller may try
    // again on a better sample.
    result.setSurveyComplete(!result.isEmpty());
    return result;
}
