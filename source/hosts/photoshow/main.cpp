#include "KyHostFrame.h"

int main(int argc, char **argv)
{
    // 23: face detection starts with the program.
    const KyInitializerOption options = KyInitializerCreateFaceDetection | KyInitializerOption04
        | KyInitializerOption02 | KyInitializerOption01;
    return KyHostFrame::run(argc, argv, QStringLiteral("ky-photoshow"), options);
}
