// A second program of the suite for the named-list tests: adds photos one by
// one to a named list while the test's own process does the same.
//
//   KyFotoNamedListWriter <list name> <photo folder> <prefix> <count>
//
// The shared data folder comes from KY_PROGRAMDATA_DIR. Adds the photos
// <photo folder>/<prefix><i>.jpg for i from 0 to count - 1; exits with 2 when
// an add was refused or changed nothing.

#include "KyFoto.h"
#include "KyFotoList.h"
#include "KyFotoListRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: KyFotoNamedListWriter <list name> <photo folder> <prefix> <count>\n");
        return 1;
    }
    const QString name = arguments.at(1);
    const QDir folder(arguments.at(2));
    const QString prefix = arguments.at(3);
    const int count = arguments.at(4).toInt();
    KyFotoListRegistry *registry = KyFotoListRegistry::instance();
    for (int i = 0; i < count; ++i) {
        const KyFoto foto(QFileInfo(folder.filePath(prefix + QString::number(i) + QStringLiteral(".jpg"))));
        if (!registry->add(name, KyFotoList{foto})) {
            std::fprintf(stderr, "add %d was refused\n", i);
            return 2;
        }
    }
    return 0;
}
