#pragma once

// How shipping is charged for an article. The catalogue knows one way: the
// transfer product of the article's shipping group, once per order, as the
// bill adds it.
enum KyTransferModel {
    KyTransferModelPerOrder = 0,
};
