// The sort engine: row exchange, selection sort, quicksort and the explicit stack.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cells/structure.h"
#include "cells/values.h"
#include "sort/compare.h"
#include "sort/exchange.h"
#include "sort/quicksort.h"
#include "sort/selection_sort.h"
#include "sort/sort_stack.h"
#include "sort_grid.h"
#include "tests/cases/sort_orders.h"

namespace {

using Texts = std::vector<std::string>;
using SortFunction = void (*)(CGrid&, int32_t, bool);
// Quicksort and selection sort share one signature, so the general tests run the same grids
// through both. Most of them write each row's starting number into a spare column and read it back
// after the sort, which shows where every row went even when keys are equal. Later tests call the
// parts directly: exchanging rows, sorting a small range, choosing a pivot row, and the stack of
// pending ranges. ExchangeRows and SortSmallRange are called only after AppendRow has added a
// scratch row at the end, which DeleteRow then removes; the full sorts leave no such row behind.
const SortFunction BothSorts[] = {QuickSortRows, SelectionSortRows};

// The keys and secondary values stored as texts, interpreted as a host's texts are; column 3
// remembers where each row came from.
void FillStored(SortGrid& s, const SortOrderCase& c) {
    // The grid needs a row for each key and a third column for the origins.
    for (size_t i = 0; i < c.keys.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        SetCellText(s.g, CellIndexAt(s.g, row, 1), c.keys[i]);
        // The secondary list may be shorter than the keys; the rows beyond it keep their cells as
        // they were.
        if (i < c.secondary.size()) SetCellText(s.g, CellIndexAt(s.g, row, 2), c.secondary[i]);
        s.Number(row, 3, row);
    }
    s.g.Sort.SecondarySortColumn = c.secondaryColumn;
}

// Where each row came from, as the column of origins holds it.
std::vector<int> Origins(SortGrid& s, int column = 3) {
    std::vector<int> out;
    for (int r = 1; r <= s.g.Table.ROWS; ++r) out.push_back(static_cast<int>(s.At(r, column).CELLDNUM));
    return out;
}

// SortGrid takes the columns before the rows, and the row count comes from the number of keys.
TEST(SortRows, ExampleOrdersAscendingAndDescending) {
    for (SortFunction sort : BothSorts) {
        for (const SortOrderCase& c : SortOrderCases) {
            SortGrid s(3, static_cast<int>(c.keys.size()));
            FillStored(s, c);
            sort(s.g, 1, true);
            EXPECT_EQ(Origins(s), c.ascending) << c.what;
            // This sort starts from the ascending result, not from the filled order, so the
            // expected descending origins of equal keys depend on the sort before it.
            sort(s.g, 1, false);
            EXPECT_EQ(Origins(s), c.descending) << c.what;
        }
    }
}

// The numeric rows 5, 3, 1 and 10 come out as 1, 3, 5, 10 ahead of the texts a, m, z. The type
// checks show that a date stays a date and a button stays a button when its row moves.
TEST(SortRows, DatesSortAmongNumbersAndButtonsAmongTexts) {
    for (SortFunction sort : BothSorts) {
        SortGrid s(1, 7);
        s.Number(1, 1, 5);
        s.Date(2, 1, 3);
        s.Button(3, 1, "m");
        s.Number(4, 1, 1);
        s.Text(5, 1, "z");
        s.Date(6, 1, 10);
        s.Text(7, 1, "a");
        sort(s.g, 1, true);
        std::vector<int> types;
        std::vector<double> numbers;
        for (int r = 1; r <= 4; ++r) numbers.push_back(s.At(r, 1).CELLDNUM);
        EXPECT_EQ(numbers, (std::vector<double>{1, 3, 5, 10}));
        EXPECT_EQ(s.At(2, 1).CELLTYPE, 4);
        EXPECT_EQ(s.At(4, 1).CELLTYPE, 4);
        EXPECT_EQ(s.TextAt(5, 1), "a");
        EXPECT_EQ(s.TextAt(6, 1), "m");
        EXPECT_EQ(s.At(6, 1).CELLTYPE, 5);
        EXPECT_EQ(s.TextAt(7, 1), "z");
    }
}

// Comparing NaN with a number gives -1 from either side, so this checks that the sorts still
// gather the NaN rows at one end.
TEST(SortRows, NaNSortsBelowEveryNumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double keys[] = {3, nan, -1e300, 7, nan, 0, -5, 2, nan};
    for (SortFunction sort : BothSorts) {
        for (bool ascending : {true, false}) {
            SortGrid s(1, 9);
            for (int r = 1; r <= 9; ++r) s.Number(r, 1, keys[r - 1]);
            sort(s.g, 1, ascending);
            std::vector<double> got;
            for (int r = 1; r <= 9; ++r) got.push_back(s.At(r, 1).CELLDNUM);
            // Positions count from 0: the three NaN keys take 0 to 2 ascending and 6 to 8
            // descending.
            const int nanFirst = ascending ? 0 : 6;
            // NaN is unequal to itself, so the NaN places are checked with isnan and only the
            // other six values are compared as a vector.
            for (int k = 0; k < 9; ++k) EXPECT_EQ(std::isnan(got[k]), k >= nanFirst && k < nanFirst + 3) << k;
            std::vector<double> numbers(got.begin() + (ascending ? 3 : 0), got.begin() + (ascending ? 9 : 6));
            const std::vector<double> up{-1e300, -5, 0, 2, 3, 7};
            EXPECT_EQ(numbers, ascending ? up : std::vector<double>(up.rbegin(), up.rend()));
        }
    }
}

// No two rows agree in both columns, so the order is fully determined and descending is the exact
// reverse. For the "abc" spellings the second column runs 1, 2, 3, 4 as ABC, aBc, abc, Abc.
TEST(SortRows, TextsEqualButForCaseAreOrderedByTheSecondaryColumn) {
    for (SortFunction sort : BothSorts) {
        for (bool ascending : {true, false}) {
            SortGrid s(2, 6);
            const char* keys[] = {"abc", "x", "ABC", "Abc", "X", "aBc"};
            const double second[] = {3, 2, 1, 4, 1, 2};
            for (int r = 1; r <= 6; ++r) {
                s.Text(r, 1, keys[r - 1]);
                s.Number(r, 2, second[r - 1]);
            }
            s.g.Sort.SecondarySortColumn = 2;
            sort(s.g, 1, ascending);
            const Texts up{"ABC", "aBc", "abc", "Abc", "X", "x"};
            EXPECT_EQ(s.Column(1), ascending ? up : Texts(up.rbegin(), up.rend()));
        }
    }
}

TEST(SortRows, RowCountAndModifiedAfterASort) {
    for (SortFunction sort : BothSorts) {
        SortGrid s(3, 6);
        FillStored(s, SortOrderCases[0]);
        // Cleared after filling, so the 1 found later can only come from the sort.
        s.g.Table.Modified = 0;
        const int32_t capacity = s.g.Table.Capacity;
        sort(s.g, 1, true);
        EXPECT_EQ(s.g.Table.ROWS, 6);
        EXPECT_EQ(s.g.Table.LastUsedRow, 6);
        EXPECT_EQ(s.g.Table.Modified, 1);
        EXPECT_EQ(s.g.Table.Capacity, capacity);
        // The scratch row is gone: the row after the last holds nothing.
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(s.At(7, c).CELLTEXT, nullptr);
            EXPECT_EQ(s.At(7, c).CELLTYPE, 127);
        }
    }
}

// Columns 0, -1 and 4 lie outside a grid of three. A single row has a valid column but nothing to
// sort, so it must not be flagged as modified either.
TEST(SortRows, RejectedArgumentsChangeNothing) {
    for (SortFunction sort : BothSorts) {
        for (int column : {0, -1, 4}) {
            SortGrid s(3, 6);
            FillStored(s, SortOrderCases[0]);
            s.g.Table.Modified = 0;
            sort(s.g, column, true);
            EXPECT_EQ(Origins(s), (std::vector<int>{1, 2, 3, 4, 5, 6}));
            EXPECT_EQ(s.g.Table.Modified, 0);
            EXPECT_EQ(s.g.Table.ROWS, 6);
        }
        SortGrid one(1, 1);
        one.Text(1, 1, "z");
        one.g.Table.Modified = 0;
        sort(one.g, 1, true);
        EXPECT_EQ(one.g.Table.Modified, 0);
        EXPECT_EQ(one.g.Table.ROWS, 1);
    }
}

TEST(ExchangeRows, MovesEveryFieldButTheAdvanceCode) {
    SortGrid s(2, 3);
    s.Text(1, 1, "one");
    s.Text(2, 2, "two");
    GridCell& a = s.At(1, 1);
    // The values mostly differ from one another, so a field left behind or written to the wrong
    // place shows up.
    a.CELLJUSTIFY = 3, a.CELLFCOLOR = 4, a.CELLBCOLOR = 5, a.CELLFONT = 6, a.CELLMARK = 1, a.CELLICON = 8;
    a.CELLFORMAT = 9, a.CELLEDIT = 2, a.CELLWIDTH = 11, a.CELLPRECISION = 12, a.CELLRESTRICTION = 3;
    a.CELLDATA = 0x1122334455667788ull, a.CELLDNUM = 2.5, a.CELLADVANCE = 4;
    // The two rows get different advance codes, 4 and 1; with equal codes the test could not tell
    // staying from moving.
    s.At(2, 1).CELLADVANCE = 1;
    // These are copies, not references, because the cells themselves are about to change. Only the
    // text pointer is copied, which is what the check by reference needs.
    const GridCell before1 = s.At(1, 1), before2 = s.At(2, 1);
    // The new row 4 is the scratch row, and it counts in ROWS until it is deleted.
    ASSERT_TRUE(AppendRow(s.g));
    s.g.Table.Modified = 0;
    ExchangeRows(s.g, 1, 2);
    const GridCell& moved = s.At(2, 1);
    EXPECT_EQ(moved.CELLTEXT, before1.CELLTEXT);  // moved by reference
    // This compares the twelve bytes that start at CELLTYPE, so it depends on the field order of
    // GridCell. CELLADVANCE has to lie outside them, since it differs between the two cells.
    EXPECT_EQ(std::memcmp(&moved.CELLTYPE, &before1.CELLTYPE, 12), 0);
    EXPECT_EQ(moved.CELLDATA, before1.CELLDATA);
    EXPECT_EQ(moved.CELLDNUM, before1.CELLDNUM);
    EXPECT_EQ(moved.CELLADVANCE, 1);  // stays with the position
    EXPECT_EQ(s.At(1, 1).CELLTEXT, before2.CELLTEXT);
    EXPECT_EQ(s.At(1, 1).CELLADVANCE, 4);
    EXPECT_EQ(s.TextAt(1, 2), "two");
    EXPECT_EQ(s.TextAt(2, 2), "");
    EXPECT_EQ(s.At(4, 1).CELLTEXT, nullptr);  // the scratch row keeps no reference
    EXPECT_EQ(s.g.Table.Modified, 1);
    // The scratch row itself and rows outside the data are refused.
    for (const auto& pair :
         {std::make_pair(1, 4), std::make_pair(4, 1), std::make_pair(0, 2), std::make_pair(2, 9)}) {
        // A refused pair must leave "one" in row 2, where the valid exchange put it.
        ExchangeRows(s.g, pair.first, pair.second);
        EXPECT_EQ(s.TextAt(2, 1), "one");
    }
    DeleteRow(s.g, s.g.Table.ROWS);
    EXPECT_EQ(s.g.Table.ROWS, 3);
}

// Ascending, the first smallest key is taken: origins 1 2 3 4 become 2 1 3 4, then 2 4 3 1.
// Descending starts from there and takes the last of equal keys: 1 4 3 2, then 1 3 4 2, then 1 3 2
// 4.
TEST(SortSmallRange, FinishesARangeInPlaceEqualKeysTakenLastFirstDescending) {
    SortGrid s(2, 4);
    const double keys[] = {2, 1, 2, 1};
    for (int r = 1; r <= 4; ++r) {
        s.Number(r, 1, keys[r - 1]);
        s.Number(r, 2, r);
    }
    ASSERT_TRUE(AppendRow(s.g));
    SortSmallRange(s.g, 1, 4, 1, true);
    // Origins reads up to ROWS, so the scratch row has to go before the result is read.
    DeleteRow(s.g, s.g.Table.ROWS);
    EXPECT_EQ(Origins(s, 2), (std::vector<int>{2, 4, 3, 1}));
    ASSERT_TRUE(AppendRow(s.g));
    SortSmallRange(s.g, 1, 4, 1, false);
    DeleteRow(s.g, s.g.Table.ROWS);
    EXPECT_EQ(Origins(s, 2), (std::vector<int>{1, 3, 2, 4}));  // row 1 was the last of the equal 2s
}

// With the scratch row ROWS is 4, so 1..4 reaches into it and is refused, as are a start at 0, a
// reversed range and a single row. The keys stand in descending order, so any sorting that did
// take place would show.
TEST(SortSmallRange, RangesOutsideTheDataOrEmptyAreIgnored) {
    SortGrid s(1, 3);
    s.Number(1, 1, 3);
    s.Number(2, 1, 2);
    s.Number(3, 1, 1);
    ASSERT_TRUE(AppendRow(s.g));
    for (const auto& range :
         {std::make_pair(0, 3), std::make_pair(1, 4), std::make_pair(3, 1), std::make_pair(2, 2)})
        SortSmallRange(s.g, range.first, range.second, 1, true);
    SortSmallRange(s.g, 1, 3, 2, true);  // no such column
    DeleteRow(s.g, s.g.Table.ROWS);
    EXPECT_EQ(s.Column(1), (Texts{"3.000000", "2.000000", "1.000000"}));
}

// Where the rules cannot order a pair, the row the scan for a place holds stays its choice, so
// the arrangement depends on where such rows stand. The sort cells are one text (all keys tie)
// unless the case gives them; the secondary cells are the case's.
TEST(SelectionSortRows, PairsTheRulesCannotOrderKeepTheScansChoice) {
    enum Cell { F, T, N1, N2, N3, N5, NaN, Other, A, B, Empty, Key };
    struct Case {
        const char* what;
        bool ascending;
        // Empty keys mean that every sort cell holds the same text; an empty second list means
        // that no secondary column is set.
        std::vector<Cell> keys, second;
        std::vector<int> origins;
    };
    // In the first case 5 is held for place 1, the odd type cannot displace it, and 3 can, so rows
    // 1 and 3 change places. For place 2 the odd cell is then held and 5 cannot displace it, which
    // gives 3 2 1.
    const Case cases[] = {
        {"a smaller number after another type", true, {}, {N5, Other, N3}, {3, 2, 1}},
        {"another type first holds its place", true, {}, {Other, N5, N3}, {1, 3, 2}},
        {"true first descending; two false cells as the exchange left them", false, {}, {F, F, T}, {3, 2, 1}},
        {"empty cells go last, in the order the exchanges leave them",
         true,
         {},
         {Empty, Empty, B, N1},
         {4, 3, 2, 1}},
        {"NaN before a text, a number after NaN stays", true, {}, {A, NaN, N2}, {2, 3, 1}},
        {"a sort cell of another type never moves", true, {B, Other, A}, {}, {3, 2, 1}},
        {"nor when it comes first", false, {Other, A, B}, {}, {1, 3, 2}},
    };
    auto put = [](SortGrid& s, int row, int column, Cell c) {
        switch (c) {
        case F: s.Bool(row, column, false); break;
        case T: s.Bool(row, column, true); break;
        case N1: s.Number(row, column, 1); break;
        case N2: s.Number(row, column, 2); break;
        case N3: s.Number(row, column, 3); break;
        case N5: s.Number(row, column, 5); break;
        case NaN: s.Number(row, column, std::numeric_limits<double>::quiet_NaN()); break;
        // Type 9 is none of the codes for false, true, text, number, date, button or empty.
        case Other: s.Typed(row, column, 9, "odd", 0); break;
        case A: s.Text(row, column, "a"); break;
        case B: s.Text(row, column, "b"); break;
        case Empty: s.Empty(row, column); break;
        case Key: s.Text(row, column, "key"); break;
        }
    };
    for (const Case& c : cases) {
        // Only the origins are filled in for every case, so they give the row count.
        const int rows = static_cast<int>(c.origins.size());
        SortGrid s(3, rows);
        for (int r = 1; r <= rows; ++r) {
            put(s, r, 1, c.keys.empty() ? Key : c.keys[r - 1]);
            if (!c.second.empty()) put(s, r, 2, c.second[r - 1]);
            s.Number(r, 3, r);
        }
        s.g.Sort.SecondarySortColumn = c.second.empty() ? 0 : 2;
        SelectionSortRows(s.g, 1, c.ascending);
        EXPECT_EQ(Origins(s), c.origins) << c.what;
    }
}

// Four rows are finished by selection sort alone; from five rows the quicksort partitions first,
// which shows in where rows with equal keys end up.
TEST(QuickSortRows, FourRowsGoToSelectionSortFiveArePartitioned) {
    // Returns the starting row numbers in their final order, so two sorts can be compared by how
    // they moved equal keys.
    auto arrange = [](int rows, const double* keys, SortFunction sort, bool ascending) {
        SortGrid s(2, rows);
        for (int r = 1; r <= rows; ++r) {
            s.Number(r, 1, keys[r - 1]);
            s.Number(r, 2, r);
        }
        sort(s.g, 1, ascending);
        return Origins(s, 2);
    };
    // Every arrangement of four keys out of {0, 1, 2}: both sorts move the rows alike.
    for (int code = 0; code < 81; ++code) {
        double keys[4];
        // The digits of code in base 3 become the keys, lowest digit first: 5 gives 2, 1, 0, 0.
        // The 81 codes cover all 3 x 3 x 3 x 3 arrangements.
        for (int k = 0, v = code; k < 4; ++k, v /= 3) keys[k] = v % 3;
        for (bool ascending : {true, false})
            ASSERT_EQ(arrange(4, keys, QuickSortRows, ascending),
                      arrange(4, keys, SelectionSortRows, ascending))
                << code;
    }
    // Both sorts place the zeros from rows 2 and 4 first; only the three equal ones end up in a
    // different order, and that reveals the partitioning.
    const double five[] = {1, 0, 1, 0, 1};
    EXPECT_EQ(arrange(5, five, SelectionSortRows, true), (std::vector<int>{2, 4, 3, 1, 5}));
    EXPECT_EQ(arrange(5, five, QuickSortRows, true), (std::vector<int>{2, 4, 5, 3, 1}));
}

// The result is a row number, not a key. Rows 1, 3 and 5 are the candidates for the range 1..5,
// and the zeros in rows 2 and 4 are only filler. When all three keys are equal, the choice depends
// on the direction: the middle row ascending, the low row descending.
TEST(QuickSortRows, MedianOfThreePicksTheMiddleKey) {
    const struct {
        double low, mid, high;
        int ascending, descending;  // 0 = low, 1 = middle, 2 = high
    } cases[] = {{1, 2, 3, 1, 1}, {3, 2, 1, 1, 1}, {2, 1, 3, 0, 0}, {2, 3, 1, 0, 0},
                 {1, 3, 2, 2, 2}, {3, 1, 2, 2, 2}, {1, 1, 1, 1, 0}};
    for (const auto& c : cases) {
        SortGrid s(1, 5);
        s.Number(1, 1, c.low);
        s.Number(3, 1, c.mid);
        s.Number(5, 1, c.high);
        s.Number(2, 1, 0);
        s.Number(4, 1, 0);
        const int32_t rows[] = {1, 3, 5};
        EXPECT_EQ(MedianOfThree(s.g, 1, 5, 1, true), rows[c.ascending]) << c.low << c.mid << c.high;
        EXPECT_EQ(MedianOfThree(s.g, 1, 5, 1, false), rows[c.descending]) << c.low << c.mid << c.high;
    }
}

TEST(SortStack, PushPopAndOverflow) {
    // Static variables can be used by the lambda below without a capture.
    static int alerts;
    static const CGrid* alerted;
    // Statics keep their values if the test is repeated in the same process, so the count starts
    // again here.
    alerts = 0;
    SortStackOverflowAlert = [](const CGrid& grid) {
        ++alerts;
        alerted = &grid;
    };
    CGrid g;
    // An empty stack answers -1, which is no row number.
    EXPECT_EQ(PopSortStack(g), -1);
    for (int i = 0; i < SortStackSize; ++i) ASSERT_TRUE(PushSortStack(g, i));
    EXPECT_EQ(alerts, 0);
    // The push beyond the limit is dropped and reported once; the depth and the top entry stay as
    // they were.
    EXPECT_FALSE(PushSortStack(g, 999));
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(alerted, &g) << "the alert names the grid whose sort it stops";
    EXPECT_EQ(SortStackDepth(g), SortStackSize);
    EXPECT_EQ(PopSortStack(g), SortStackSize - 1);
    EXPECT_EQ(SortStackDepth(g), SortStackSize - 1);
    // A range needs two entries: with one left it is refused whole.
    EXPECT_FALSE(PushSortRange(g, 1, 2));
    EXPECT_EQ(alerts, 2);
    EXPECT_EQ(SortStackDepth(g), SortStackSize - 1);
    // Frees a second place, so that a whole range fits again.
    PopSortStack(g);
    EXPECT_TRUE(PushSortRange(g, 5, 9));
    // The end of a range comes off before its start, so a caller has to pop in that order.
    EXPECT_EQ(PopSortStack(g), 9);
    EXPECT_EQ(PopSortStack(g), 5);
    // The alert hook is shared by all grids, so it is removed before other tests run.
    SortStackOverflowAlert = nullptr;
}

}  // namespace
