#include "KyHostFrame.h"

int main(int argc, char **argv)
{
    const KyInitializerOption options = KyInitializerOption02 | KyInitializerOption01;
    return KyHostFrame::run(argc, argv, QStringLiteral("ky-proposal-service"), options);
}
