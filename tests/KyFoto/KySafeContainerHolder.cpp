// A second program for the safe container's tests: it holds a container
// whose temporary folder keeps one file, writes the folder's path on one
// line and runs until its standard input closes.
#include "KyFotoSafeContainer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Programs name themselves other than their file; the lock must still
    // count as held.
    QCoreApplication::setApplicationName(QStringLiteral("Safe Container Holder"));
    int status = 0;
    {
        KyFotoSafeContainer container;
        QFile kept(container.temporaryDir().absoluteFilePath(QStringLiteral("copy.jpg")));
        if (!kept.open(QIODevice::WriteOnly) || kept.write("copy") != 4)
            status = 1;
        kept.close();
        std::printf("%s\n", qPrintable(container.temporaryDir().absolutePath()));
        std::fflush(stdout);
        char buffer[64];
        while (std::fgets(buffer, sizeof buffer, stdin)) {
        }
    }
    return status;
}
