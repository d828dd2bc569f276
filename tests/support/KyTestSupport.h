#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <functional>

class QImage;

namespace KyTest {

// Folder of the checked-in test data (tests/data), from KY_TEST_DATA_DIR.
QString dataDir();
QString dataFile(const QString &relativePath);

// An XML text or test-data file as a document; a text that does not parse, or
// a missing file, fails the running test and gives an empty document. The
// document is returned whole because elements do not keep it alive.
QDomDocument parseXml(const QString &xml);
QDomDocument loadXml(const QString &relativePath);

// Runs the event loop until the predicate holds or the time is up.
bool waitUntil(const std::function<bool()> &predicate, int timeoutMs = 5000);

// Collects the Qt messages written while it lives.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QStringList warnings() const;
    QStringList all() const;
    void clear();
};

// Sets an environment variable (a null value unsets it) and puts back the
// earlier value, or its absence, when it goes out of scope.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *m_name;
    QByteArray m_saved;
};

// Runs an outside program (exiftool, the exiv2 tool, heif-enc, ...) with an
// argument list, no shell. A failed start, a timeout, a crash or a non-zero
// exit fails the running test with the program's error output and gives
// false; the standard output goes to *output when it is given.
bool runTool(const QString &program, const QStringList &arguments, QByteArray *output = nullptr,
             int timeoutMs = 30000);

// The mean difference of two pictures' red, green and blue channels, 0 to
// 255; 255 when their sizes differ or they are null.
double meanColourDifference(const QImage &a, const QImage &b);

} // namespace KyTest
