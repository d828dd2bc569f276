#pragma once

// How photos go onto a page when a page modification is applied; 1 fills
// the page's empty photo areas. The applying code gives the other values
// their meaning.
using KyFotoInsertRule = int;
