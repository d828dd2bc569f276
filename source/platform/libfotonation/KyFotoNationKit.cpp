#include "KyFotoNationKit.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <exception>
#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr int32_t fnDefaultMinFaceSize = 24;
// Neighbouring hits a face needs: OpenCV's default of 3 reports faces in
// foliage and textures; 5 keeps the frontal faces and drops those.
constexpr int fnMinNeighbours = 5;
constexpr double fnScaleStep = 1.1;

// Derived, so the handle converts back with a checked static_cast.
struct FnDetectorImpl : FnDetector
{
    cv::CascadeClassifier classifier;
    int32_t minFaceSize = fnDefaultMinFaceSize;
    std::vector<FnFace> faces;
};

FnDetectorImpl *fnImpl(FnDetector *detector)
{
    return static_cast<FnDetectorImpl *>(detector);
}

void fnRelease(FnDetector *detector)
{
    delete fnImpl(detector);
}

bool fnImageAcceptable(const FnImage *image)
{
    if (!image || image->size != int32_t(sizeof(FnImage)) || image->format != FN_PIXEL_FORMAT_RGB24
        || !image->pixels || image->width <= 0 || image->height <= 0)
        return false;
    // Three bytes per pixel must fit into a line; computed in 64 bits so a
    // huge width cannot wrap into a small product.
    return int64_t(image->bytesPerLine) >= int64_t(image->width) * 3;
}

int32_t fnDetect(FnDetector *detector, const FnImage *image, intptr_t, intptr_t)
{
    if (!detector)
        return FN_ERROR_ARGUMENT;
    FnDetectorImpl *impl = fnImpl(detector);
    impl->faces.clear();
    if (!fnImageAcceptable(image))
        return image && image->format != FN_PIXEL_FORMAT_RGB24 ? FN_ERROR_UNSUPPORTED : FN_ERROR_ARGUMENT;
    try {
        // The caller's pixels are only read: the matrix wraps them without a copy.
        const cv::Mat rgb(image->height, image->width, CV_8UC3, const_cast<uint8_t *>(image->pixels),
                          size_t(image->bytesPerLine));
        cv::Mat grey;
        cv::cvtColor(rgb, grey, cv::COLOR_RGB2GRAY);
        cv::equalizeHist(grey, grey);
        std::vector<cv::Rect> found;
        impl->classifier.detectMultiScale(grey, found, fnScaleStep, fnMinNeighbours, 0,
                                          cv::Size(impl->minFaceSize, impl->minFaceSize));
        const size_t count = std::min(found.size(), size_t(FN_MAX_FACES));
        impl->faces.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            FnFace face{};
            face.x = found[i].x;
            face.y = found[i].y;
            face.width = found[i].width;
            face.height = found[i].height;
            impl->faces.push_back(face);
        }
    } catch (const std::bad_alloc &) {
        impl->faces.clear();
        return FN_ERROR_MEMORY;
    } catch (const std::exception &) {
        impl->faces.clear();
        return FN_ERROR_INTERNAL;
    }
    return FN_OK;
}

const FnFace *fnNextFace(FnDetector *detector, const FnFace *previous)
{
    if (!detector)
        return nullptr;
    const std::vector<FnFace> &faces = fnImpl(detector)->faces;
    if (faces.empty())
        return nullptr;
    if (!previous)
        return faces.data();
    // Compare addresses as integers: a pointer from elsewhere must give null,
    // not undefined pointer arithmetic.
    const auto first = reinterpret_cast<uintptr_t>(faces.data());
    const auto address = reinterpret_cast<uintptr_t>(previous);
    if (address < first || (address - first) % sizeof(FnFace) != 0)
        return nullptr;
    const size_t next = (address - first) / sizeof(FnFace) + 1;
    return next < faces.size() ? faces.data() + next : nullptr;
}

const FnDetectorOperations fnOperations = {fnRelease, fnDetect, fnNextFace};

} // namespace

int32_t fnCreateDetector(void *allocator, const FnParameters *parameters, FnDetector **detector)
{
    if (!detector)
        return FN_ERROR_ARGUMENT;
    *detector = nullptr;
    if (allocator)
        return FN_ERROR_UNSUPPORTED;
    if (!parameters || parameters->size != int32_t(sizeof(FnParameters)) || parameters->minFaceSize < 0)
        return FN_ERROR_ARGUMENT;
    if (parameters->options & ~FN_OPTION_FRONTAL)
        return FN_ERROR_UNSUPPORTED;
    try {
        auto impl = std::make_unique<FnDetectorImpl>();
        impl->operations = &fnOperations;
        if (parameters->minFaceSize > 0)
            impl->minFaceSize = parameters->minFaceSize;
        if (!impl->classifier.load(KY_FOTONATION_CASCADE) || impl->classifier.empty())
            return FN_ERROR_MODEL;
        *detector = impl.release();
    } catch (const std::bad_alloc &) {
        return FN_ERROR_MEMORY;
    } catch (const std::exception &) {
        return FN_ERROR_MODEL;
    }
    return FN_OK;
}
