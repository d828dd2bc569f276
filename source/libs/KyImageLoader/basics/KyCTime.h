#pragma once

#include "kyimageloader_export.h"

#include <QDateTime>
#include <QString>

// The creation time of a file or folder, carried over when a photo is copied
// or rewritten so that it does not look new. Invalid when none was read.
class KYIMAGELOADER_EXPORT KyCTime
{
public:
    KyCTime() = default;
    explicit KyCTime(const QDateTime &time);
    // Reads the creation time of the entry at that path.
    explicit KyCTime(const QString &path);
    KyCTime(const KyCTime &) = default;
    KyCTime(KyCTime &&) noexcept = default;
    KyCTime &operator=(const KyCTime &) = default;
    KyCTime &operator=(KyCTime &&) noexcept = default;
    virtual ~KyCTime();

    QDateTime dateTime() const { return m_time; }
    bool isValid() const { return m_time.isValid(); }

    // Gives the entry this creation time; an invalid time writes nothing.
    // Fails silently, as reading does.
    void writeTo(const QString &path) const;

protected:
    static QDateTime readFrom(const QString &path);

private:
    QDateTime m_time;
};
