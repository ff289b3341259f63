// The order the last sort left, forgotten once the table's rows move, come or go in any other way.
#include "sort/sort_order.h"

void NoteSortOrder(CGrid& g, int32_t column, bool ascending) {
    g.Sort.SortedColumn = column;
    g.Sort.SortedDescending = ascending ? 0 : 1;
    g.Sort.SortedShape = g.Table.RowsReshaped;
}

void ForgetSortOrder(CGrid& g) { g.Sort.SortedColumn = 0; }

int32_t SortedColumn(const CGrid& g, bool& descending) {
    descending = g.Sort.SortedDescending != 0;
    if (g.Sort.SortedColumn < 1 || g.Sort.SortedColumn > g.Table.COLUMNS) return 0;
    return g.Sort.SortedShape == g.Table.RowsReshaped ? g.Sort.SortedColumn : 0;
}
