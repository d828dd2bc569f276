#pragma once

#include "kyfoto_export.h"

// The outcome of one request to an online store: code 0 is success. The
// HTTP library brings the full error with its user messages; the photo
// model only asks whether one occurred.
class KYFOTO_EXPORT KyNetworkingError
{
public:
    explicit KyNetworkingError(int code = 0)
        : m_code(code)
    {
    }

    int code() const { return m_code; }
    void setCode(int code) { m_code = code; }
    bool errorOccurred() const { return m_code != 0; }

private:
    int m_code;
};
