#pragma once

#include <QtGlobal>

// Result codes of the imaging component's calls, with the platform's
// numbers, so that log lines and reports read the same on every platform.
using KyHRESULT = qint32;

constexpr KyHRESULT KY_S_OK = 0;
constexpr KyHRESULT KY_E_FAIL = KyHRESULT(0x80004005u);
constexpr KyHRESULT KY_E_UNEXPECTED = KyHRESULT(0x8000FFFFu);
constexpr KyHRESULT KY_E_INVALIDARG = KyHRESULT(0x80070057u);
constexpr KyHRESULT KY_E_OUTOFMEMORY = KyHRESULT(0x8007000Eu);
constexpr KyHRESULT KY_E_FILENOTFOUND = KyHRESULT(0x80070002u);
// No decoder reads the content (not a HEIF container of a coding this
// platform decodes).
constexpr KyHRESULT KY_WINCODEC_ERR_COMPONENTNOTFOUND = KyHRESULT(0x88982F50u);
constexpr KyHRESULT KY_WINCODEC_ERR_BADIMAGE = KyHRESULT(0x88982F60u);
constexpr KyHRESULT KY_WINCODEC_ERR_FRAMEMISSING = KyHRESULT(0x88982F62u);
constexpr KyHRESULT KY_WINCODEC_ERR_CODECNOTHUMBNAIL = KyHRESULT(0x88982F44u);
// The picture has more pixels than the factory's limit allows.
constexpr KyHRESULT KY_WINCODEC_ERR_IMAGESIZEOUTOFRANGE = KyHRESULT(0x88982F51u);
constexpr KyHRESULT KY_WINCODEC_ERR_NOTINITIALIZED = KyHRESULT(0x88982F0Cu);

constexpr bool kySucceeded(KyHRESULT result) { return result >= 0; }
constexpr bool kyFailed(KyHRESULT result) { return result < 0; }
