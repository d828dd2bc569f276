#pragma once

// The kind of template a page gets by default. Each kind is stored on its own.
enum KyDefaultTemplateType : int {
    KyDefaultTemplateTypeLayout = 0,
    KyDefaultTemplateTypeBackground = 1,
    KyDefaultTemplateTypeDesign = 2,
};
