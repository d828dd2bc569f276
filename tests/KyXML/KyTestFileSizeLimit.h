#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, every write of this process past the given size of a
// regular file fails with EFBIG, as writes to a full disk fail. Only the soft
// limit is lowered, so the previous one can be restored.
class KyTestFileSizeLimit
{
public:
    explicit KyTestFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // The default action of SIGXFSZ ends the process; ignored, the
        // write just fails.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~KyTestFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    KyTestFileSizeLimit(const KyTestFileSizeLimit &) = delete;
    KyTestFileSizeLimit &operator=(const KyTestFileSizeLimit &) = delete;

private:
    rlimit m_previous {};
    void (*m_previousHandler)(int) = nullptr;
};
