#include "KyHostFrame.h"

int main(int argc, char **argv)
{
    return KyHostFrame::run(argc, argv, QStringLiteral("ky-editor"), KyInitializerNoOption);
}
