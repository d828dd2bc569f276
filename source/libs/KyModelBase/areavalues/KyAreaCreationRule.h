#pragma once

// How an area of a template is created when the template is applied. Only
// the rule templates get when they name none is fixed so far.
enum KyAreaCreationRule {
    KyAreaCreationRuleDefault = 30,
};
