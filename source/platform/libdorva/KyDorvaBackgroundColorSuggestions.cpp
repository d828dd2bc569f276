#include "KyDorvaBackgroundColorSuggestions.h"

#include <QDebug>
#include <QHash>
#include <QReadWriteLock>
#include <QSet>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

// Photos are thumbnailed to this edge before clustering: the palette of a
// photo does not need more pixels, and k-means cost grows with each one.
constexpr int kSampleEdge = 64;
constexpr int kKMeansAttempts = 3;
constexpr std::uint64_t kKMeansSeed = 0x2545F4914F6CDD1DULL;

struct Candidate
{
    int id;
    QColor color;
    cv::Vec3f lab;
};

cv::Vec3f toLab(const QColor &color)
{
    cv::Mat rgb(1, 1, CV_32FC3, cv::Scalar(color.redF(), color.greenF(), color.blueF()));
    cv::Mat lab;
    cv::cvtColor(rgb, lab, cv::COLOR_RGB2Lab);
    return lab.at<cv::Vec3f>(0, 0);
}

QColor fromLab(const cv::Vec3f &lab)
{
    cv::Mat labMat(1, 1, CV_32FC3, cv::Scalar(lab[0], lab[1], lab[2]));
    cv::Mat rgb;
    cv::cvtColor(labMat, rgb, cv::COLOR_Lab2RGB);
    const cv::Vec3f value = rgb.at<cv::Vec3f>(0, 0);
    return QColor::fromRgbF(std::clamp(double(value[0]), 0.0, 1.0), std::clamp(double(value[1]), 0.0, 1.0),
                            std::clamp(double(value[2]), 0.0, 1.0));
}

// All pixels of the thumbnailed photos as one column of Lab colours, and the
// number of distinct colours among them.
cv::Mat samplePixels(const std::vector<QImage> &images, int *distinctColors)
{
    std::vector<cv::Vec3f> rgb;
    QSet<QRgb> distinct;
    for (const QImage &image : images) {
        if (image.isNull())
            continue;
        QImage small = image;
        if (small.width() > kSampleEdge || small.height() > kSampleEdge)
            small = small.scaled(kSampleEdge, kSampleEdge, Qt::KeepAspectRatio, Qt::FastTransformation);
        small = small.convertToFormat(QImage::Format_RGB888);
        for (int y = 0; y < small.height(); ++y) {
            const uchar *line = small.constScanLine(y);
            for (int x = 0; x < small.width(); ++x) {
                const uchar *pixel = line + 3 * x;
                rgb.emplace_back(pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f);
                distinct.insert(qRgb(pixel[0], pixel[1], pixel[2]));
            }
        }
    }
    *distinctColors = distinct.size();
    if (rgb.empty())
        return cv::Mat();
    cv::Mat rgbMat(int(rgb.size()), 1, CV_32FC3, rgb.data());
    cv::Mat lab;
    cv::cvtColor(rgbMat, lab, cv::COLOR_RGB2Lab);
    return lab.reshape(1, int(rgb.size()));
}

double distance2(const cv::Vec3f &a, const cv::Vec3f &b)
{
    const cv::Vec3f delta = a - b;
    return double(delta.dot(delta));
}

} // namespace

class KyDorvaBackgroundColorSuggestions::Engine
{
public:
    void registerColor(int id, const QColor &color)
    {
        QWriteLocker locker(&m_lock);
        m_colors.insert(id, color.toRgb());
    }

    std::vector<Candidate> candidates(const std::vector<int> &ids) const
    {
        QReadLocker locker(&m_lock);
        std::vector<Candidate> result;
        QSet<int> seen;
        for (int id : ids) {
            const auto it = m_colors.constFind(id);
            if (it == m_colors.cend() || seen.contains(id))
                continue;
            seen.insert(id);
            result.push_back(Candidate{id, it.value(), toLab(it.value())});
        }
        return result;
    }

private:
    mutable QReadWriteLock m_lock;
    QHash<int, QColor> m_colors;
};

KyDorvaBackgroundColorSuggestions::KyDorvaBackgroundColorSuggestions()
    : m_engine(std::make_shared<Engine>())
{
}

void KyDorvaBackgroundColorSuggestions::registerDesignColor(int designElementId, const QColor &color) const
{
    m_engine->registerColor(designElementId, color);
}

std::vector<KyDorvaDesignColor> KyDorvaBackgroundColorSuggestions::extractPalette(
    std::vector<QImage> images, std::vector<KyDorvaPaletteConstraints> constraints,
    std::vector<int> designElementIds) const
{
    std::vector<KyDorvaDesignColor> palette;
    const std::vector<Candidate> candidates = m_engine->candidates(designElementIds);
    if (candidates.empty() || constraints.empty())
        return palette;
    try {
        int distinctColors = 0;
        const cv::Mat samples = samplePixels(images, &distinctColors);
        if (samples.empty())
            return palette;
        std::vector<bool> used(candidates.size(), false);
        for (const KyDorvaPaletteConstraints &constraint : constraints) {
            // More clusters than colours would only repeat centres.
            const int clusters = std::min({constraint.maxColors(), distinctColors, samples.rows});
            if (clusters <= 0)
                continue;
            cv::Mat labels;
            cv::Mat centers;
            // The k-means++ seeding draws from the thread's generator; a fixed
            // seed makes the palette depend on the photos alone.
            cv::theRNG().state = kKMeansSeed;
            cv::kmeans(samples, clusters, labels,
                       cv::TermCriteria(cv::TermCriteria::EPS + cv::TermCriteria::COUNT, 30, 0.01),
                       kKMeansAttempts, cv::KMEANS_PP_CENTERS, centers);

            std::vector<int> sizes(clusters, 0);
            for (int row = 0; row < labels.rows; ++row)
                ++sizes[labels.at<int>(row)];
            std::vector<int> order(clusters);
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(), [&sizes](int a, int b) { return sizes[a] > sizes[b]; });

            int taken = 0;
            for (int cluster : order) {
                if (taken >= constraint.maxColors() || sizes[cluster] == 0)
                    break;
                const cv::Vec3f centre(centers.at<float>(cluster, 0), centers.at<float>(cluster, 1),
                                       centers.at<float>(cluster, 2));
                const cv::Vec3f target = toLab(constraint.clamped(fromLab(centre)));
                int best = -1;
                for (int i = 0; i < int(candidates.size()); ++i) {
                    if (used[i] || !constraint.accepts(candidates[i].color))
                        continue;
                    if (best < 0 || distance2(target, candidates[i].lab) < distance2(target, candidates[best].lab))
                        best = i;
                }
                if (best < 0)
                    break;
                used[best] = true;
                palette.emplace_back(candidates[best].id, candidates[best].color);
                ++taken;
            }
        }
    } catch (const cv::Exception &error) {
        // The caller gets what was found so far; the analysis never throws.
        qWarning() << "palette extraction failed:" << error.what();
    }
    return palette;
}
