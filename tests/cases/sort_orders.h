// Example sorts shared by the core and the message tests: the keys as stored texts, and the orders.
#pragma once

#include <vector>

// Column 1 holds the keys and column 2 the secondary values, both stored as a host stores texts
// (so they are interpreted); the orders list where each sorted row came from (1 = first row).
struct SortOrderCase {
    const char* what;
    std::vector<const char*> keys;
    std::vector<const char*> secondary;
    int secondaryColumn;  // 0: no secondary key
    std::vector<int> ascending, descending;
};

inline const SortOrderCase SortOrderCases[] = {
    {"false, true, numbers, texts without regard to case, empty last",
     {"TRUE", "b", "3", "FALSE", "", "A"},
     {},
     0,
     {4, 1, 3, 6, 2, 5},
     {5, 2, 6, 3, 1, 4}},
    {"dates among the numbers by their day serial",
     {"200000", "2020-12-25", "3", "1900-01-01", "x"},
     {},
     0,
     {3, 4, 2, 1, 5},
     {5, 1, 2, 4, 3}},
    {"texts equal but for case ordered by the secondary column",
     {"abc", "ABC", "Abc", "b", "aBC"},
     {"3", "1", "2", "0", "4"},
     2,
     {2, 3, 1, 5, 4},
     {4, 5, 1, 3, 2}},
};
