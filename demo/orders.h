// The demo's table: a small order book, shown by the grid and by the list view it is compared with.
#pragma once

// Constant table data held as text, numbers and dates included, so the list view shows the fields
// as written, except inStock, which becomes Yes for "TRUE" and No otherwise.
struct Order {
    const char *region, *product, *carrier, *units, *price, *share, *shipped, *inStock;
};

// One more than the fields of Order: the last column's text is made from the row index.
constexpr int OrderColumns = 9;
constexpr const char* OrderTitles[OrderColumns] = {"Region", "Product", "Carrier",  "Units", "Unit price",
                                                   "Share",  "Shipped", "In stock", "Order"};
// Keep these in ascending region order: the list view inserts them unsorted and marks Region as
// sorted.
constexpr Order Orders[] = {
    {"North", "Anchor bolts", "Road", "1200", "0.35", "0.18", "2026/03/14", "TRUE"},
    {"North", "Brass hinges", "Post", "340", "2.90", "0.05", "2026/04/02", "FALSE"},
    {"North", "Copper wire", "Road", "75", "18.25", "0.01", "2026/04/19", "TRUE"},
    {"South", "Deck screws", "Rail", "5000", "0.08", "0.41", "2026/05/07", "TRUE"},
    {"South", "Epoxy resin", "Air", "42", "24.99", "0.01", "2026/06/21", "FALSE"},
    {"South", "Fence posts", "Rail", "260", "11.40", "0.06", "2026/06/30", "TRUE"},
    {"West", "Gate latches", "Post", "96", "6.75", "0.02", "2026/07/11", "TRUE"},
    {"West", "Hex nuts", "Sea", "8800", "0.03", "0.26", "2026/08/01", "FALSE"},
};
constexpr int OrderRows = sizeof Orders / sizeof Orders[0];
// Added to the row index: rows 0 to 7 give Order #1040 to Order #1047.
constexpr int FirstOrderNumber = 1040;
