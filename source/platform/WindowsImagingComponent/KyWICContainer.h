#pragma once

#include <QByteArray>

struct heif_context;

// The bytes of one container and libheif's reading of them, which points
// into the bytes: both live as long as the decoder or any of its frames.
struct KyWICContainer
{
    KyWICContainer(const QByteArray &bytes, heif_context *context);
    ~KyWICContainer();
    KyWICContainer(const KyWICContainer &) = delete;
    KyWICContainer &operator=(const KyWICContainer &) = delete;

    const QByteArray bytes;
    heif_context *const context;
};
