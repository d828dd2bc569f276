#include "KyFontSizeManager.h"

KyFontSizeManager::KyFontSizeManager()
    // The sizes of common word processors' size boxes, which users know.
    : m_defaultFontSizes{6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}
{
}
