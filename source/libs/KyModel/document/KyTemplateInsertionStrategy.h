#pragma once

// To which pages a template goes when it is inserted: 0 lets the page decide,
// 2 normal pages, 3 left, 4 right, 5 top and 6 bottom normal pages, 7 the
// n-th page of every spread, 9 cover and spine, 10 the n-th page of every
// sub-product; the page list handles the values that do not go page by page.
using KyTemplateInsertionStrategy = int;
