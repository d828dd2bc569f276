#pragma once

#include "KyFaceDetectionEngine.h"
#include "KyFotoNationKit.h"

class KyFacePositions;
class QImage;

// One instance of the face-detection kit. The kit is not reentrant, so a
// worker serves one detection at a time; KyFaceDetection pools them.
class KyFaceDetectionFotoNation
{
public:
    // Sides outside these bounds are not examined: the kit finds nothing
    // useful below the lower one and the sample never exceeds the upper one.
    static constexpr int myMinimumSide = 85;
    static constexpr int myMaximumSide = 5000;
    static constexpr int myMaximumFaces = 100;

    KyFaceDetectionFotoNation();
    KyFaceDetectionFotoNation(const KyFaceDetectionFotoNation &) = delete;
    KyFaceDetectionFotoNation &operator=(const KyFaceDetectionFotoNation &) = delete;
    virtual ~KyFaceDetectionFotoNation();

    bool isReady() const { return m_ready; }

    // The sample must be 24-bit RGB; the faces come back relative to its
    // size, with the survey complete only when a face was found.
    KyFacePositions detectFaces(const QImage &sample);

private:
    FnDetector *m_detector = nullptr;
    FnParameters m_parameters{};
    bool m_ready = false;
};
