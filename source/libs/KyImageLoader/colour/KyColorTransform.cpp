#include "KyColorTransform.h"

#include <QImage>

#include <lcms2.h>

#include <algorithm>
#include <vector>

KyColorTransform::KyColorTransform(const QByteArray &profile)
{
    if (profile.isEmpty())
        return;
    cmsHPROFILE source = cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size()));
    if (!source)
        return;
    // The colour space straight from the header (bytes 16 to 19, big
    // endian): lcms hands it back as its enumeration type, which cannot hold
    // the arbitrary values a damaged profile carries.
    const uchar *header = reinterpret_cast<const uchar *>(profile.constData());
    const quint32 space = profile.size() < 20
        ? 0
        : quint32(header[16]) << 24 | quint32(header[17]) << 16 | quint32(header[18]) << 8 | header[19];
    if (space != quint32(cmsSigRgbData) && space != quint32(cmsSigCmykData)) {
        cmsCloseProfile(source);
        return;
    }
    m_cmyk = space == quint32(cmsSigCmykData);
    cmsHPROFILE sRGB = cmsCreate_sRGBProfile();
    // No one-pixel cache: it is the only part of a transform that calls
    // would share, and without it any number of threads may apply one
    // transform at once.
    const cmsUInt32Number flags = cmsFLAGS_NOCACHE | (m_cmyk ? 0 : cmsFLAGS_COPY_ALPHA);
    m_transform = cmsCreateTransform(source, m_cmyk ? TYPE_CMYK_8 : TYPE_BGRA_8, sRGB, TYPE_BGRA_8,
                                     INTENT_PERCEPTUAL, flags);
    cmsCloseProfile(sRGB);
    cmsCloseProfile(source);
}

KyColorTransform::~KyColorTransform()
{
    if (m_transform)
        cmsDeleteTransform(static_cast<cmsHTRANSFORM>(m_transform));
}

void KyColorTransform::apply(const QImage &source, QImage &target, int first, int end) const
{
    if (!m_transform || first >= end)
        return;
    const cmsHTRANSFORM transform = static_cast<cmsHTRANSFORM>(m_transform);
    const int width = source.width();
    if (!m_cmyk) {
        cmsDoTransformLineStride(transform, source.constScanLine(first), target.scanLine(first), cmsUInt32Number(width),
                                 cmsUInt32Number(end - first), cmsUInt32Number(source.bytesPerLine()),
                                 cmsUInt32Number(target.bytesPerLine()), 0, 0);
        return;
    }
    // A CMYK profile on a picture Qt gives as RGB: the ink amounts are
    // worked out from the RGB values with black taken first, as the
    // colour-management module of the platform does.
    std::vector<uchar> inks(size_t(width) * 4);
    for (int y = first; y < end; ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const int r = qRed(in[x]);
            const int g = qGreen(in[x]);
            const int b = qBlue(in[x]);
            const int k = 255 - std::max({r, g, b});
            uchar *ink = &inks[size_t(x) * 4];
            if (k == 255) {
                ink[0] = ink[1] = ink[2] = 0;
            } else {
                const int rest = 255 - k;
                ink[0] = uchar(((255 - r - k) * 255 + rest / 2) / rest);
                ink[1] = uchar(((255 - g - k) * 255 + rest / 2) / rest);
                ink[2] = uchar(((255 - b - k) * 255 + rest / 2) / rest);
            }
            ink[3] = uchar(k);
        }
        // The transform writes blue, green and red and leaves the alpha
        // byte the copy put there.
        std::copy(in, in + width, reinterpret_cast<QRgb *>(target.scanLine(y)));
        cmsDoTransform(transform, inks.data(), target.scanLine(y), cmsUInt32Number(width));
    }
}
