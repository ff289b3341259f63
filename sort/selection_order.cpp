// The arrangement the selection sort of rows makes, found with a tournament tree over the places.
//
// The selection sort fills the places in turn. For place i it scans the rows from i on, keeping a
// best row that a later row replaces when the comparison orders the pair and puts the later row
// strictly first (ascending) or not after the best (descending); then it exchanges the best row
// with the row at i, which thereby moves to where the best row stood. The tree answers each scan
// in O(log n) and follows each exchange by changing two leaves. It rests on what the comparison is:
//
// - A sort cell of a type outside the classes is ordered against no row: its row is never chosen,
//   chooses nothing when it stands at i, and so never moves; the other rows are sorted over the
//   remaining places as if it were not there.
// - The other sort cells fall into groups of equal keys under an order. A scan ends in the first
//   group of that order (the last, descending), at a row of it, and no row of another group
//   replaces a best of that group; so each node of the tree answers for its first group only.
// - Within a group the secondary cells decide, by rules that leave pairs unordered (two false, two
//   true or two empty cells; a NaN and a number; a cell of another type and a number, a text or
//   another such cell). Whether a row replaces the best depends only on the classes of the two
//   secondary cells, except between two numbers or two texts, where their values decide. So the
//   scan of a stretch of rows from a best of class c ends where the scan from the stretch's first
//   row of a class that replaces c ends; without such a row, at the stretch's first smallest (last
//   largest, descending) row of c's own class when that replaces the best; else at the best. A
//   node keeps those ends for each set of replacing classes, and two neighbouring nodes give their
//   parent's in constant time.
#include "sort/selection_order.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "sort/compare.h"

namespace {

// The classes of a secondary cell as the tie rules tell them apart.
enum TieClass : uint8_t { TieFalse, TieTrue, TieOther, TieNaN, TieNumber, TieText, TieEmpty };
constexpr int TieClasses = 7;

TieClass TieClassOf(const SortKey& k) {
    switch (k.cls) {
    case ClassFalse: return TieFalse;
    case ClassTrue: return TieTrue;
    case ClassNumber: return std::isnan(k.number) ? TieNaN : TieNumber;
    case ClassText: return TieText;
    case ClassEmpty: return TieEmpty;
    default: return TieOther;
    }
}

constexpr uint8_t F = 1u << TieFalse, T = 1u << TieTrue, O = 1u << TieOther, Q = 1u << TieNaN,
                  N = 1u << TieNumber, X = 1u << TieText, E = 1u << TieEmpty, Any = F | T | O | Q | N | X | E;

// Which secondary classes replace a best of each class, across classes (within numbers and within
// texts the values decide as well). The sets a node keeps ends for are its slots; the last, every
// class, is the start of a scan, where the first row is taken.
constexpr int Slots = 5, StartSlot = Slots - 1;
constexpr uint8_t NoSlot = 0xFF;
struct TieRules {
    uint8_t slotOf[TieClasses];  // by the best's class; NoSlot: no other class replaces it
    uint8_t replacers[Slots];
};
// Ascending, a row replaces the best when it comes strictly first: false before everything, true
// before all but false, a number or a NaN before a text, anything but empty before empty.
constexpr TieRules AscendingRules = {
    // false  true  other  NaN  number  text  empty
    {NoSlot, 0, 1, 1, 1, 2, 3},
    {F, F | T, F | T | Q | N, F | T | O | Q | N | X, Any}};
// Descending, a row replaces the best when it does not come before it: empty after everything, a
// text after a number or a NaN, anything after true but true and false, anything after false but false.
constexpr TieRules DescendingRules = {
    // false  true  other  NaN  number  text  empty
    {3, 2, 0, 1, 1, 0, NoSlot},
    {E, X | E, O | Q | N | X | E, T | O | Q | N | X | E, Any}};

// Numbers and texts keep their extreme row; no other class is ordered within itself.
int ExtremeOf(TieClass c) { return c == TieNumber ? 0 : c == TieText ? 1 : -1; }

constexpr int32_t None = -1;  // no place
constexpr int32_t Vacant = -1;  // the group of a place that is filled

// A place of the tree: the keys of the row that stands there.
struct Leaf {
    int32_t group;  // rank of the sort cell among the sort cells; Vacant once the place is filled
    int32_t value;  // rank of a number or a text among the secondary cells
    int32_t row;
    TieClass tie;  // class of the secondary cell
};

// What a stretch of places answers for its first group: where each slot's scan ends, and the
// first smallest (last largest, descending) number and text.
struct Node {
    int32_t group;
    int32_t end[Slots];  // None: no row of the slot's classes
    int32_t extreme[2];
};

template <bool Ascending>
class PlaceTree {
public:
    // leaves.size() is a power of two, at least 2.
    explicit PlaceTree(const std::vector<Leaf>& leaves)
        : leaves_(leaves), width_(leaves.size()), nodes_(width_) {
        for (size_t i = width_ - 1; i >= 1; --i) nodes_[i] = Join(i);
    }
    // Where the scan from the first unfilled place ends.
    int32_t Best() const { return nodes_[1].end[StartSlot]; }
    // After the leaves at places a and b changed.
    void Changed(size_t a, size_t b) {
        for (size_t i = (a + width_) / 2, j = (b + width_) / 2; i >= 1; i /= 2, j /= 2) {
            nodes_[i] = Join(i);
            if (j != i) nodes_[j] = Join(j);
        }
    }

private:
    static const TieRules& Rules() { return Ascending ? AscendingRules : DescendingRules; }
    static bool FirstGroup(int32_t a, int32_t b) { return Ascending ? a < b : a > b; }
    // Whether the number or text at place x replaces the one at place best.
    bool ValueReplaces(int32_t x, int32_t best) const {
        const int32_t vx = leaves_[static_cast<size_t>(x)].value,
                      vb = leaves_[static_cast<size_t>(best)].value;
        return Ascending ? vx < vb : vx >= vb;
    }

    Node OfLeaf(size_t p) const {
        Node n;
        const Leaf& l = leaves_[p];
        n.group = l.group;
        const int32_t at = l.group == Vacant ? None : static_cast<int32_t>(p);
        for (int s = 0; s < Slots; ++s) n.end[s] = (Rules().replacers[s] >> l.tie) & 1u ? at : None;
        n.extreme[0] = l.tie == TieNumber ? at : None;
        n.extreme[1] = l.tie == TieText ? at : None;
        return n;
    }
    Node Get(size_t i) const { return i >= width_ ? OfLeaf(i - width_) : nodes_[i]; }
    Node Join(size_t i) const { return Combine(Get(2 * i), Get(2 * i + 1)); }

    // Where the scan of n's first group ends from best, a row of that group.
    int32_t ScanEnd(const Node& n, int32_t best) const {
        const TieClass c = leaves_[static_cast<size_t>(best)].tie;
        const uint8_t slot = Rules().slotOf[c];
        if (slot != NoSlot && n.end[slot] != None) return n.end[slot];
        const int e = ExtremeOf(c);
        if (e >= 0 && n.extreme[e] != None && ValueReplaces(n.extreme[e], best)) return n.extreme[e];
        return best;
    }

    // The stretch of a followed by the stretch of b.
    Node Combine(const Node& a, const Node& b) const {
        if (a.end[StartSlot] == None) return b;
        if (b.end[StartSlot] == None) return a;
        if (a.group != b.group) return FirstGroup(a.group, b.group) ? a : b;
        Node n;
        n.group = a.group;
        for (int s = 0; s < Slots; ++s) n.end[s] = a.end[s] != None ? ScanEnd(b, a.end[s]) : b.end[s];
        for (int e = 0; e < 2; ++e) {
            const bool later =
                b.extreme[e] != None && (a.extreme[e] == None || ValueReplaces(b.extreme[e], a.extreme[e]));
            n.extreme[e] = later ? b.extreme[e] : a.extreme[e];
        }
        return n;
    }

    const std::vector<Leaf>& leaves_;
    size_t width_;
    std::vector<Node> nodes_;  // nodes_[1] is the root, nodes_[i] joins 2i and 2i + 1; leaves are virtual
};

// The selection sort over the places: source[rows[i]] becomes the row that goes to place i.
template <bool Ascending>
void FillPlaces(std::vector<Leaf>& leaves, const std::vector<int32_t>& rows, std::vector<int32_t>& source) {
    const size_t places = rows.size();
    PlaceTree<Ascending> tree(leaves);
    for (size_t i = 0; i + 1 < places; ++i) {
        const size_t best = static_cast<size_t>(tree.Best());
        source[static_cast<size_t>(rows[i])] = leaves[best].row;
        leaves[best] = leaves[i];  // the exchange: the row at i goes where the best row stood
        leaves[i].group = Vacant;
        tree.Changed(i, best);
    }
    if (places > 0) source[static_cast<size_t>(rows[places - 1])] = leaves[places - 1].row;
}

// The order of sort cells; two texts or two numbers that differ are answered without the rules' other steps.
int KeyOrder(const SortKey& a, const SortKey& b) {
    if (a.cls == ClassText && b.cls == ClassText) return CompareTextsNoCase(a.text, b.text);
    if (a.cls == ClassNumber && b.cls == ClassNumber) {
        if (a.number < b.number) return -1;  // NaN fails both tests and goes the long way
        if (a.number > b.number) return 1;
    }
    return CompareSortKeys(a, b, nullptr, nullptr).order;
}

// The rank of each key under the order of sort cells (equal keys share a rank); a key of a type
// outside the classes, which that order cannot place, gets none. The keys are sorted as records,
// each with its index, so that the sort reads them in sequence.
std::vector<int32_t> RanksOf(const std::vector<SortKey>& keys) {
    struct Ranked {
        SortKey key;
        int32_t index;
    };
    std::vector<Ranked> byKey;
    byKey.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].cls != ClassOther) byKey.push_back({keys[i], static_cast<int32_t>(i)});
    std::sort(byKey.begin(), byKey.end(),
              [](const Ranked& a, const Ranked& b) { return KeyOrder(a.key, b.key) < 0; });
    std::vector<int32_t> rank(keys.size(), None);
    int32_t r = 0;
    for (size_t k = 0; k < byKey.size(); ++k) {
        if (k > 0 && KeyOrder(byKey[k - 1].key, byKey[k].key) != 0) ++r;
        rank[static_cast<size_t>(byKey[k].index)] = r;
    }
    return rank;
}

// The places: rows lists the rows that take part, in their order (the others keep theirs), and
// leaves holds their keys, padded with vacant places to a power of two. The cells' keys are read
// here and let go before the tree is built.
void ReadPlaces(const CGrid& g, int32_t column, size_t n, std::vector<int32_t>& rows,
                std::vector<Leaf>& leaves) {
    const int64_t C = g.Table.COLUMNS;
    const int32_t s = g.Sort.SecondarySortColumn;
    // Without a secondary column, ties compare equal: every row has the same secondary number.
    const bool secondary = s >= 1 && s <= g.Table.COLUMNS;
    std::vector<SortKey> keys(n), seconds(secondary ? n : 0);
    for (size_t i = 0; i < n; ++i) {
        const int64_t row = static_cast<int64_t>(i) + 1;
        keys[i] = SortKeyOfCell(g, row * C + column);
        if (secondary) seconds[i] = SortKeyOfCell(g, row * C + s);
    }
    const std::vector<int32_t> groups = RanksOf(keys);
    const std::vector<int32_t> values = secondary ? RanksOf(seconds) : std::vector<int32_t>(n, 0);
    for (size_t i = 0; i < n; ++i)
        if (keys[i].cls != ClassOther) rows.push_back(static_cast<int32_t>(i) + 1);
    size_t width = 2;
    while (width < rows.size()) width *= 2;
    leaves.assign(width, Leaf{Vacant, 0, 0, TieEmpty});
    for (size_t k = 0; k < rows.size(); ++k) {
        const size_t i = static_cast<size_t>(rows[k]) - 1;
        leaves[k] = {groups[i], values[i], rows[k], secondary ? TieClassOf(seconds[i]) : TieNumber};
    }
}

}  // namespace

bool SelectionSortSources(const CGrid& g, int32_t column, int32_t count, bool ascending,
                          std::vector<int32_t>& source) {
    try {
        const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
        std::vector<int32_t> rows;
        std::vector<Leaf> leaves;
        ReadPlaces(g, column, n, rows, leaves);
        source.resize(n + 1);
        for (size_t i = 0; i <= n; ++i) source[i] = static_cast<int32_t>(i);
        if (ascending)
            FillPlaces<true>(leaves, rows, source);
        else
            FillPlaces<false>(leaves, rows, source);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
