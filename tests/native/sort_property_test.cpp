// Sorting random grids: mixed types, duplicates, empty cells and NaN keep every row whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "cells/structure.h"
#include "sort/compare.h"
#include "sort/exchange.h"
#include "sort/quicksort.h"
#include "sort/selection_sort.h"
#include "sort_grid.h"

namespace {

// Everything of a cell but CELLADVANCE, as one comparable text.
std::string Fingerprint(const GridCell& c) {
    std::string s = c.CELLTEXT ? c.CELLTEXT : "";
    s += '|';
    s.append(reinterpret_cast<const char*>(&c.CELLTYPE), 12);
    s.append(reinterpret_cast<const char*>(&c.CELLDATA), sizeof c.CELLDATA);
    s.append(reinterpret_cast<const char*>(&c.CELLDNUM), sizeof c.CELLDNUM);
    return s;
}

// The fingerprints and CELLADVANCE compared without building the fingerprints: the tests compare
// every cell of large stores.
bool SameCell(const GridCell& a, const GridCell& b) {
    return std::strcmp(a.CELLTEXT ? a.CELLTEXT : "", b.CELLTEXT ? b.CELLTEXT : "") == 0 &&
           std::memcmp(&a.CELLTYPE, &b.CELLTYPE, 12) == 0 && a.CELLDATA == b.CELLDATA &&
           std::memcmp(&a.CELLDNUM, &b.CELLDNUM, sizeof a.CELLDNUM) == 0 && a.CELLADVANCE == b.CELLADVANCE;
}

class RandomGrid {
public:
    explicit RandomGrid(uint32_t seed) : rng(seed) {}

    // Cell contents drawn from a small pool so that duplicates are common.
    void FillCell(SortGrid& s, int row, int column, bool consistentOnly) {
        const int kinds = consistentOnly ? 7 : 9;  // the first seven kinds can be placed among each other
        FillKind(s, row, column, Pick(kinds));
    }
    // A cell of one of the kinds whose bits are set (bit k: kind k of FillKind).
    void FillCellOf(SortGrid& s, int row, int column, unsigned kinds) {
        int chosen[KindCount], count = 0;
        for (int k = 0; k < KindCount; ++k)
            if (kinds & (1u << k)) chosen[count++] = k;
        FillKind(s, row, column, chosen[Pick(count)]);
    }
    static constexpr int KindCount = 9;
    void FillKind(SortGrid& s, int row, int column, int kind) {
        static const char* texts[] = {"a", "A", "b", "B", "ab", "aB", "z", "", "\xE9", "["};
        static const double numbers[] = {-1, 0, 0.5, 2, 2, 1e9, -0.0};
        GridCell& c = s.At(row, column);
        switch (kind) {
        case 0: s.Text(row, column, texts[Pick(10)]); break;
        case 1: s.Number(row, column, numbers[Pick(7)]); break;
        case 2: s.Date(row, column, 150000 + Pick(4)); break;
        case 3: s.Button(row, column, texts[Pick(10)]); break;
        case 4: s.Bool(row, column, Pick(2) == 1); break;
        case 5: s.Empty(row, column); break;
        case 6: s.Number(row, column, std::numeric_limits<double>::quiet_NaN()); break;
        case 7: s.Typed(row, column, 6 + Pick(121), "odd", 1); break;
        default: s.Typed(row, column, 5, "", 0.0); break;  // a button without text
        }
        // Attributes that must travel with the cell.
        c.CELLFCOLOR = static_cast<uint8_t>(Pick(128));
        c.CELLDATA = rng();
        c.CELLADVANCE = static_cast<uint8_t>(Pick(5));
    }
    int Pick(int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); }

    std::mt19937 rng;
};

std::vector<std::string> RowPrints(SortGrid& s) {
    std::vector<std::string> rows;
    for (int r = 1; r <= s.g.Table.ROWS; ++r) {
        std::string row;
        for (int c = 1; c <= s.g.Table.COLUMNS; ++c) row += Fingerprint(s.At(r, c)) + '\n';
        rows.push_back(row);
    }
    return rows;
}

std::vector<int> Advances(SortGrid& s) {
    std::vector<int> out;
    for (int i = 0; i < s.g.Table.Capacity; ++i) out.push_back(s.g.Table.Cells[i].CELLADVANCE);
    return out;
}

struct SortCase {
    const char* name;
    void (*sort)(CGrid&, int32_t, bool);
    int maxRows;
};

void CheckRandomGrids(const SortCase& sc, bool consistentOnly, int grids) {
    RandomGrid rand(consistentOnly ? 1234u : 98765u);
    for (int n = 0; n < grids; ++n) {
        const int rows = rand.Pick(sc.maxRows + 1);
        const int columns = 1 + rand.Pick(4);
        SortGrid s(columns, rows);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= columns; ++c) rand.FillCell(s, r, c, consistentOnly);
        const int column = 1 + rand.Pick(columns);
        s.g.Sort.SecondarySortColumn = rand.Pick(columns + 1);  // 0: no secondary key
        const bool ascending = rand.Pick(2) == 0;
        std::vector<std::string> before = RowPrints(s);
        const std::vector<int> advances = Advances(s);

        sc.sort(s.g, column, ascending);

        SCOPED_TRACE(testing::Message() << sc.name << " grid " << n << ": " << rows << " rows, column "
                                        << column << ", secondary " << s.g.Sort.SecondarySortColumn
                                        << (ascending ? " ascending" : " descending"));
        ASSERT_EQ(s.g.Table.ROWS, rows);
        std::vector<std::string> after = RowPrints(s);
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        ASSERT_EQ(after, before) << "a row was changed or split";
        ASSERT_EQ(Advances(s), advances) << "CELLADVANCE moved";
        for (int r = 1; r < rows; ++r) {
            const int forward = CompareRows(s.g, r, r + 1, column), back = CompareRows(s.g, r + 1, r, column);
            if (forward == -back)
                ASSERT_TRUE(ascending ? forward <= 0 : forward >= 0) << "rows " << r << ", " << r + 1;
        }
        // NaN keys come before every other number ascending, after them descending, unless a key
        // of a type outside the order (which no rule can place) stands between them.
        bool seenNumber = false, seenNaN = false, other = false;
        for (int r = 1; r <= rows; ++r) other = other || SortClassOf(s.At(r, column).CELLTYPE) == ClassOther;
        for (int r = 1; r <= rows && !other; ++r) {
            const GridCell& k = s.At(r, column);
            if (SortClassOf(k.CELLTYPE) != ClassNumber) continue;
            const bool nan = std::isnan(k.CELLDNUM);
            ASSERT_FALSE(nan && (ascending ? seenNumber : false)) << "NaN after a number, row " << r;
            ASSERT_FALSE(!nan && !ascending && seenNaN) << "number after a NaN, row " << r;
            (nan ? seenNaN : seenNumber) = true;
        }
    }
}

const SortCase Sorts[] = {{"quicksort", QuickSortRows, 300},
                          {"quicksort moving rows at every exchange", QuickSortRowsInStore, 300},
                          {"selection sort", SelectionSortRows, 60}};

TEST(SortProperty, MixedRandomGridsSortWherePairsAreOrderedAndRowsStayWhole) {
    for (const SortCase& sc : Sorts) CheckRandomGrids(sc, false, 400);
}

// Where every pair of rows can be placed (NaN keys included), the quicksort's key sequence is
// that of a reference sort by the same order.
std::string KeyText(SortGrid& s, int row) {
    const GridCell& c = s.At(row, 1);
    const SortClass k = SortClassOf(c.CELLTYPE);
    std::string key = std::to_string(static_cast<int>(k)) + ":";
    if (k == ClassText) {
        for (const char* t = c.CELLTEXT ? c.CELLTEXT : ""; *t; ++t)
            key += static_cast<char>(*t >= 'A' && *t <= 'Z' ? *t + 32 : *t);
    } else if (k == ClassNumber) {
        key += std::to_string(c.CELLDNUM == 0 ? 0.0 : c.CELLDNUM);
    }
    return key + "/" + std::to_string(s.At(row, 2).CELLDNUM);
}

TEST(SortProperty, QuickSortMatchesAReferenceOrderForConsistentKeys) {
    RandomGrid rand(555u);
    for (int n = 0; n < 300; ++n) {
        const int rows = 2 + rand.Pick(400);
        SortGrid s(2, rows);
        for (int r = 1; r <= rows; ++r) {
            rand.FillCell(s, r, 1, true);  // no types outside the order
            s.Number(r, 2, rand.Pick(5));  // a secondary key with ties of its own
        }
        s.g.Sort.SecondarySortColumn = 2;
        const bool ascending = rand.Pick(2) == 0;
        std::vector<int> order;
        for (int r = 1; r <= rows; ++r) order.push_back(r);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int c = CompareRowsOrdered(s.g, a, b, 1).order;
            return ascending ? c < 0 : c > 0;
        });
        std::vector<std::string> expected, got;
        for (int r : order) expected.push_back(KeyText(s, r));
        QuickSortRows(s.g, 1, ascending);
        for (int r = 1; r <= rows; ++r) got.push_back(KeyText(s, r));
        ASSERT_EQ(got, expected) << "grid " << n << (ascending ? " ascending" : " descending");
    }
}

// Everything of the two grids a sort can change must agree: the row count, the capacity,
// Modified, and every cell of the store with its CELLADVANCE.
void ExpectSameGrids(SortGrid& keyed, SortGrid& exchanged) {
    ASSERT_EQ(keyed.g.Table.ROWS, exchanged.g.Table.ROWS);
    ASSERT_EQ(keyed.g.Table.Capacity, exchanged.g.Table.Capacity);
    ASSERT_EQ(keyed.g.Table.Modified, exchanged.g.Table.Modified);
    ASSERT_EQ(keyed.g.Sort.SortStackCount, exchanged.g.Sort.SortStackCount);
    for (int i = 0; i < keyed.g.Table.Capacity; ++i) {
        if (SameCell(keyed.g.Table.Cells[i], exchanged.g.Table.Cells[i])) continue;
        ASSERT_EQ(Fingerprint(keyed.g.Table.Cells[i]), Fingerprint(exchanged.g.Table.Cells[i]))
            << "cell " << i;
        ASSERT_EQ(keyed.g.Table.Cells[i].CELLADVANCE, exchanged.g.Table.Cells[i].CELLADVANCE) << "cell " << i;
    }
}

// The sort that works on a copy of the keys and moves each row once leaves every cell exactly
// where the sort that moves the rows at every exchange leaves it, ties and pairs the rules
// cannot place included.
TEST(SortProperty, KeyedSortArrangesRowsAsTheExchangingSort) {
    for (const bool consistentOnly : {false, true}) {
        RandomGrid rand(consistentOnly ? 4242u : 2424u);
        for (int n = 0; n < 400; ++n) {
            const int rows = rand.Pick(n < 20 ? 2000 : 200);
            const int columns = 1 + rand.Pick(4);
            const uint32_t seed = rand.rng();
            SortGrid keyed(columns, rows), exchanged(columns, rows);
            for (SortGrid* s : {&keyed, &exchanged}) {
                RandomGrid cells(seed);
                for (int r = 1; r <= rows; ++r)
                    for (int c = 1; c <= columns; ++c) cells.FillCell(*s, r, c, consistentOnly);
            }
            const int column = 1 + rand.Pick(columns);
            keyed.g.Sort.SecondarySortColumn = exchanged.g.Sort.SecondarySortColumn = rand.Pick(columns + 1);
            const bool ascending = rand.Pick(2) == 0;

            QuickSortRows(keyed.g, column, ascending);
            QuickSortRowsInStore(exchanged.g, column, ascending);

            SCOPED_TRACE(testing::Message() << "grid " << n << ": " << rows << " rows, column " << column
                                            << (ascending ? " ascending" : " descending"));
            ASSERT_NO_FATAL_FAILURE(ExpectSameGrids(keyed, exchanged));
        }
    }
}

// Sort columns of numbers only, ties broken by numbers only, by empty cells only or by nothing,
// with many equal keys (and -0 next to 0); now and then one row breaks the pattern (a NaN, a
// text, a date, a secondary cell of another kind).
enum class Secondaries { Numbers, Empty, None, SameColumn };

TEST(SortProperty, NumberColumnsArrangeAsTheExchangingSort) {
    RandomGrid rand(8080u);
    for (int n = 0; n < 400; ++n) {
        const int rows = 2 + rand.Pick(n < 10 ? 3000 : 300);
        const int columns = 2 + rand.Pick(3);
        const int column = 1 + rand.Pick(columns);
        const int other = column == columns ? 1 : column + 1;
        const Secondaries kind = static_cast<Secondaries>(rand.Pick(4));
        const int secondary = kind == Secondaries::None         ? 0
                              : kind == Secondaries::SameColumn ? column
                                                                : other;
        const int distinct = 1 + rand.Pick(rand.Pick(2) == 0 ? 5 : 1000);
        const bool ascending = rand.Pick(2) == 0;
        const int odd = rand.Pick(3) == 0 ? 1 + rand.Pick(rows) : 0;  // the row that breaks the pattern
        const int oddKind = rand.Pick(5);
        const uint32_t seed = rand.rng();
        SortGrid keyed(columns, rows), exchanged(columns, rows);
        for (SortGrid* s : {&keyed, &exchanged}) {
            RandomGrid cells(seed);
            s->g.Sort.SecondarySortColumn = secondary;
            for (int r = 1; r <= rows; ++r) {
                for (int c = 1; c <= columns; ++c) cells.FillCell(*s, r, c, true);
                const int v = cells.Pick(distinct);
                s->Number(r, column, v == 0 && cells.Pick(2) == 0 ? -0.0 : v * 0.25);
                if (kind == Secondaries::Numbers) s->Number(r, other, cells.Pick(4));
                if (kind == Secondaries::Empty) s->Empty(r, other);
                if (r != odd) continue;
                switch (oddKind) {
                case 0: s->Number(r, column, std::numeric_limits<double>::quiet_NaN()); break;
                case 1: s->Text(r, column, "a"); break;
                case 2: s->Date(r, column, 1); break;  // a date is a number to the sort
                case 3: s->Number(r, other, std::numeric_limits<double>::quiet_NaN()); break;
                default: s->Text(r, other, "b"); break;
                }
            }
        }

        QuickSortRows(keyed.g, column, ascending);
        QuickSortRowsInStore(exchanged.g, column, ascending);

        SCOPED_TRACE(testing::Message()
                     << "grid " << n << ": " << rows << " rows, column " << column << ", secondary "
                     << secondary << (ascending ? " ascending" : " descending") << ", odd row " << odd
                     << " of kind " << oddKind);
        ASSERT_NO_FATAL_FAILURE(ExpectSameGrids(keyed, exchanged));
    }
}

// Rows that already stand in order, either way round, or nearly so: one pair out of place, one
// row repeated (a tie the sort must break as it always does), one key of a type outside the
// order, or a NaN in the secondary column of two rows whose keys are equal.
enum class Flaw { None, SwappedPair, RepeatedRow, OtherType, NaNSecondaryInATie };

TEST(SortProperty, RowsAlreadyInOrderEitherWayArrangeAsTheExchangingSort) {
    RandomGrid rand(31337u);
    for (int n = 0; n < 600; ++n) {
        const int columns = 2 + rand.Pick(3);
        const int column = 1 + rand.Pick(columns);
        int secondary = rand.Pick(columns + 1);
        const bool ascending = rand.Pick(2) == 0;
        const bool reversed = rand.Pick(2) == 0;
        const Flaw flaw = static_cast<Flaw>(rand.Pick(5) == 0 ? 0 : rand.Pick(5));
        // Distinct numbers in the sort column give long runs; mixed cells give every class,
        // with ties in the sort column settled by the secondary column.
        const bool numbers = rand.Pick(3) == 0;
        if (flaw == Flaw::NaNSecondaryInATie && (numbers || secondary == column || secondary == 0))
            secondary = column == 1 ? 2 : 1;
        const int candidates = numbers ? 1 + rand.Pick(1500) : 1 + rand.Pick(80);

        // Each row is made from its own seed, so that rows can be laid out in any order.
        std::vector<uint32_t> seeds;
        for (int i = 0; i < candidates; ++i) seeds.push_back(rand.rng());
        auto fill = [&](SortGrid& s, int row, uint32_t rowSeed, int index) {
            RandomGrid cells(rowSeed);
            for (int c = 1; c <= columns; ++c) cells.FillCell(s, row, c, true);
            if (numbers) s.Number(row, column, index * 0.5 - 100);
        };
        SortGrid pool(columns, candidates);
        pool.g.Sort.SecondarySortColumn = secondary;
        for (int i = 0; i < candidates; ++i) fill(pool, i + 1, seeds[i], i);
        // Insertion sort of the candidates by the sort's order, then only rows strictly after
        // the one before them are kept.
        std::vector<int> order;
        auto before = [&](int a, int b) {
            const RowOrder o = CompareRowsOrdered(pool.g, a, b, column);
            return o.ordered && o.order < 0;
        };
        for (int r = 1; r <= candidates; ++r) {
            auto at = order.end();
            while (at != order.begin() && before(r, *(at - 1))) --at;
            order.insert(at, r);
        }
        std::vector<int> run;
        for (int r : order) {
            if (!run.empty()) {
                const RowOrder o = CompareRowsOrdered(pool.g, run.back(), r, column);
                if (!o.ordered || o.order >= 0) continue;
            }
            run.push_back(r);
        }
        if (reversed) std::reverse(run.begin(), run.end());
        const int place = rand.Pick(static_cast<int>(run.size()));
        std::vector<bool> otherType(run.size(), false);
        switch (flaw) {
        case Flaw::None: break;
        case Flaw::SwappedPair:
            if (place + 1 < static_cast<int>(run.size())) std::swap(run[place], run[place + 1]);
            break;
        case Flaw::RepeatedRow: run.insert(run.begin() + place, run[place]); break;
        case Flaw::OtherType: otherType[place] = true; break;
        case Flaw::NaNSecondaryInATie: break;
        }
        otherType.resize(run.size(), false);

        const int rows = static_cast<int>(run.size());
        SortGrid keyed(columns, rows), exchanged(columns, rows);
        for (SortGrid* s : {&keyed, &exchanged}) {
            s->g.Sort.SecondarySortColumn = secondary;
            for (int r = 1; r <= rows; ++r) {
                fill(*s, r, seeds[run[r - 1] - 1], run[r - 1] - 1);
                if (otherType[r - 1]) s->Typed(r, column, 9, "odd", 1);
            }
            if (flaw == Flaw::NaNSecondaryInATie && rows >= 2) {
                // Two neighbours with the same key, one of them without an order in the secondary.
                const int r = 1 + place % (rows - 1);
                s->Number(r, column, 7);
                s->Number(r + 1, column, 7);
                s->Number(r, secondary, std::numeric_limits<double>::quiet_NaN());
            }
        }

        QuickSortRows(keyed.g, column, ascending);
        QuickSortRowsInStore(exchanged.g, column, ascending);

        SCOPED_TRACE(testing::Message()
                     << "grid " << n << ": " << rows << " rows, " << columns << " columns, column " << column
                     << ", secondary " << secondary << (ascending ? " ascending" : " descending")
                     << (reversed ? ", laid out reversed" : "") << ", flaw " << static_cast<int>(flaw)
                     << (numbers ? ", numbers" : ""));
        ASSERT_NO_FATAL_FAILURE(ExpectSameGrids(keyed, exchanged));
    }
}

// The selection sort as the toolbar ran it, row by row: for each place a scan keeps a best row,
// which a later row replaces when the comparison orders the pair and puts the later row strictly
// first (ascending) or not after the best (descending); the best row is then exchanged with the
// row at the place.
void RowByRowSelectionSort(CGrid& g, int32_t column, bool ascending) {
    if (column < 1 || column > g.Table.COLUMNS || g.Table.ROWS <= 1) return;
    const int32_t rows = g.Table.ROWS;
    if (!AppendRow(g)) return;
    for (int32_t i = 1; i < rows; ++i) {
        int32_t best = i;
        for (int32_t j = i + 1; j <= rows; ++j) {
            const RowOrder o = CompareRowsOrdered(g, best, j, column);
            if (o.ordered && (ascending ? o.order == 1 : o.order <= 0)) best = j;
        }
        if (best != i) ExchangeRows(g, best, i);
    }
    DeleteRow(g, g.Table.ROWS);
}

// Every cell where the row-by-row sort leaves it, ties and pairs the rules cannot place included.
// Each column of a grid draws its cells from a few kinds (sometimes all), so that long runs of
// equal sort keys meet secondary cells of one or two classes: two false, two true or two empty
// cells, NaN and numbers, cells of other types among numbers and texts.
TEST(SortProperty, SelectionSortArrangesRowsAsTheRowByRowSelectionSort) {
    constexpr unsigned AllKinds = (1u << RandomGrid::KindCount) - 1;
    RandomGrid rand(60304u);
    for (int n = 0; n < 1500; ++n) {
        const int rows = rand.Pick(n < 4 ? 1200 : 100);
        const int columns = 1 + rand.Pick(4);
        const int column = 1 + rand.Pick(columns);
        std::vector<unsigned> kinds(static_cast<size_t>(columns) + 1);
        for (unsigned& k : kinds)
            k = rand.Pick(4) == 0 ? AllKinds : 1 + rand.Pick(static_cast<int>(AllKinds));
        // 0 and columns + 1: no secondary key.
        const int secondary = rand.Pick(6) == 0 ? columns + 1 : rand.Pick(columns + 1);
        const bool ascending = rand.Pick(2) == 0;
        const uint32_t seed = rand.rng();
        SortGrid tree(columns, rows), reference(columns, rows);
        for (SortGrid* s : {&tree, &reference}) {
            RandomGrid cells(seed);
            s->g.Sort.SecondarySortColumn = secondary;
            for (int r = 1; r <= rows; ++r)
                for (int c = 1; c <= columns; ++c) cells.FillCellOf(*s, r, c, kinds[static_cast<size_t>(c)]);
        }

        SelectionSortRows(tree.g, column, ascending);
        RowByRowSelectionSort(reference.g, column, ascending);

        SCOPED_TRACE(testing::Message()
                     << "grid " << n << ": " << rows << " rows, " << columns << " columns, column " << column
                     << ", secondary " << secondary << (ascending ? " ascending" : " descending"));
        ASSERT_NO_FATAL_FAILURE(ExpectSameGrids(tree, reference));
    }
}

}  // namespace
