#include "ImgSource5.h"

#include <cmath>
#include <vector>

namespace ImgSource5 {

namespace {

// Catmull-Rom cubic convolution (a = -0.5) on [-2, 2]: sharp without the
// ringing of larger windows, and exact on linear ramps.
float is5Cubic(float x)
{
    x = std::fabs(x);
    if (x < 1.0f)
        return (1.5f * x - 2.5f) * x * x + 1.0f;
    if (x < 2.0f)
        return ((-0.5f * x + 2.5f) * x - 4.0f) * x + 2.0f;
    return 0.0f;
}

// For each target position along one axis, the first source index and the
// normalised weights of the source pixels it draws from.
struct IS5Taps
{
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> weights;
    int stride = 0;
};

IS5Taps is5MakeTaps(int sourceLength, int targetLength, float radius)
{
    IS5Taps taps;
    const float scale = float(sourceLength) / float(targetLength);
    // Shrinking widens the kernel so that it averages every source pixel
    // instead of sampling a few of them (which would alias).
    const float stretch = scale > 1.0f ? scale : 1.0f;
    const float support = radius * stretch;
    taps.stride = int(std::ceil(support)) * 2 + 1;
    taps.first.resize(size_t(targetLength));
    taps.count.resize(size_t(targetLength));
    taps.weights.assign(size_t(targetLength) * size_t(taps.stride), 0.0f);
    for (int t = 0; t < targetLength; ++t) {
        const float centre = (float(t) + 0.5f) * scale - 0.5f;
        int lo = int(std::floor(centre - support)) + 1;
        int hi = int(std::floor(centre + support));
        lo = lo < 0 ? 0 : lo;
        hi = hi > sourceLength - 1 ? sourceLength - 1 : hi;
        if (hi - lo + 1 > taps.stride)
            hi = lo + taps.stride - 1;
        float *w = &taps.weights[size_t(t) * size_t(taps.stride)];
        float sum = 0.0f;
        for (int s = lo; s <= hi; ++s) {
            const float weight = is5Cubic((float(s) - centre) * 2.0f / support);
            w[s - lo] = weight;
            sum += weight;
        }
        if (hi < lo || std::fabs(sum) < 1e-6f) {
            // Nearest pixel when the window holds nothing usable.
            int nearest = int(std::lround(centre));
            nearest = nearest < 0 ? 0 : (nearest > sourceLength - 1 ? sourceLength - 1 : nearest);
            lo = hi = nearest;
            w[0] = 1.0f;
            sum = 1.0f;
        }
        for (int s = 0; s <= hi - lo; ++s)
            w[s] /= sum;
        taps.first[size_t(t)] = lo;
        taps.count[size_t(t)] = hi - lo + 1;
    }
    return taps;
}

uchar is5Clamp(float v)
{
    return v <= 0.0f ? 0 : (v >= 255.0f ? 255 : uchar(v + 0.5f));
}

} // namespace

quint32 _is5_ResizeImage(const uchar *source, quint32 sourceWidth, quint32 sourceHeight, quint32 sourceRowStride,
                         uchar *target, quint32 targetWidth, quint32 targetHeight, quint32 targetRowStride,
                         quint32 bytesPerPixel, quint32 filter, quint32 radiusTenths)
{
    constexpr quint32 side = 1u << 16;
    if (!source || !target || filter != IS5_RESIZE_FILTER_CUBIC || radiusTenths == 0 || radiusTenths > 100)
        return 0;
    if (bytesPerPixel != 3 && bytesPerPixel != 4)
        return 0;
    if (sourceWidth == 0 || sourceHeight == 0 || targetWidth == 0 || targetHeight == 0 || sourceWidth > side
        || sourceHeight > side || targetWidth > side || targetHeight > side)
        return 0;
    if (sourceRowStride < sourceWidth * bytesPerPixel || targetRowStride < targetWidth * bytesPerPixel)
        return 0;

    const int channels = int(bytesPerPixel);
    const float radius = float(radiusTenths) / 10.0f;
    const IS5Taps across = is5MakeTaps(int(sourceWidth), int(targetWidth), radius);
    const IS5Taps down = is5MakeTaps(int(sourceHeight), int(targetHeight), radius);

    // Horizontal pass into floats, one row per source row, then the
    // vertical pass straight into the target.
    const size_t rowFloats = size_t(targetWidth) * size_t(channels);
    // A gigabyte of intermediate rows is far beyond any picture the loader
    // lets through; refusing is kinder than being stopped by the kernel.
    if (rowFloats * size_t(sourceHeight) > (size_t(1) << 28))
        return 0;
    std::vector<float> middle;
    try {
        middle.resize(rowFloats * size_t(sourceHeight));
    } catch (const std::bad_alloc &) {
        return 0;
    }
    for (quint32 y = 0; y < sourceHeight; ++y) {
        const uchar *in = source + size_t(y) * sourceRowStride;
        float *out = &middle[size_t(y) * rowFloats];
        for (quint32 x = 0; x < targetWidth; ++x) {
            const int first = across.first[x];
            const int count = across.count[x];
            const float *w = &across.weights[size_t(x) * size_t(across.stride)];
            for (int c = 0; c < channels; ++c) {
                float sum = 0.0f;
                for (int k = 0; k < count; ++k)
                    sum += w[k] * float(in[size_t(first + k) * size_t(channels) + size_t(c)]);
                out[size_t(x) * size_t(channels) + size_t(c)] = sum;
            }
        }
    }
    std::vector<float> accumulator(rowFloats);
    for (quint32 y = 0; y < targetHeight; ++y) {
        const int first = down.first[y];
        const int count = down.count[y];
        const float *w = &down.weights[size_t(y) * size_t(down.stride)];
        std::fill(accumulator.begin(), accumulator.end(), 0.0f);
        for (int k = 0; k < count; ++k) {
            const float *row = &middle[size_t(first + k) * rowFloats];
            const float weight = w[k];
            for (size_t i = 0; i < rowFloats; ++i)
                accumulator[i] += weight * row[i];
        }
        uchar *out = target + size_t(y) * targetRowStride;
        for (size_t i = 0; i < rowFloats; ++i)
            out[i] = is5Clamp(accumulator[i]);
    }
    return 1;
}

} // namespace ImgSource5
