// The row comparison: class order, texts, numbers and dates, and the tie rules taken literally.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sort/compare.h"
#include "sort_grid.h"

namespace {

// Small grids of one or two columns and two rows pin down how two rows compare: the class of the
// sort cells first, then their values, then the secondary column on a tie. Most tests go through
// CompareCells, which lays out two sort cells and two secondary cells and returns -1, 0 or 1 for
// row 1 against row 2. Some answers are the same in both directions, so CompareRows alone is not a
// consistent order. The last test ties it to CompareRowsOrdered, which reports such pairs as
// unordered.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A cell content for the tables below.
struct Content {
    // Type codes as the cells store them: 0 false, 1 true, 2 text, 3 number, 4 date, 5 button, 127
    // empty.
    int type;
    const char* text;
    double number;
};
const Content False{0, "", 0}, True{1, "", 0}, Empty{127, "", 0}, Other{6, "x", 0};
// Every number carries the same text "n", so a difference between two of them can only come from
// the numeric value.
Content Num(double v) { return {3, "n", v}; }
Content Txt(const char* t) { return {2, t, 0}; }

void Put(SortGrid& s, int row, int column, const Content& c) {
    s.Typed(row, column, c.type, c.text, c.number);
}

// Dates share the class of numbers and buttons that of texts, while 126 and 128 show that only 127
// itself means empty, not its neighbours.
TEST(SortClasses, TypeCodesMapToTheirClasses) {
    const std::pair<int, SortClass> cases[] = {{0, ClassFalse},   {1, ClassTrue},    {2, ClassText},
                                               {3, ClassNumber},  {4, ClassNumber},  {5, ClassText},
                                               {6, ClassOther},   {126, ClassOther}, {127, ClassEmpty},
                                               {128, ClassOther}, {255, ClassOther}};
    for (const auto& c : cases) EXPECT_EQ(SortClassOf(static_cast<uint8_t>(c.first)), c.second) << c.first;
}

// The '[' rows show that letters fold to lower case: '[' is 0x5B, below 'a' at 0x61, yet it also
// sorts before 'A' at 0x41. Folding to upper case would turn both answers round.
TEST(SortTexts, LettersFoldOtherBytesCompareUnsigned) {
    const struct {
        const char *a, *b;
        int expected;
    } cases[] = {{"abc", "ABC", 0}, {"a", "B", -1},   {"Z", "a", 1},        {"", "", 0},
                 {"", "a", -1},     {"ab", "a", 1},   {"[", "a", -1},  // '[' lies between Z and a
                 {"[", "A", -1},    {"\xE9", "z", 1}, {"\x7F", "\x80", -1}, {"Hello", "hello!", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(CompareTextsNoCase(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // Negating the expected value works only because the function returns exactly -1, 0 or 1.
        EXPECT_EQ(CompareTextsNoCase(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
    }
}

// Rows 1 and 2 hold a and b in column 1 and a2, b2 in column 2.
int CompareCells(const Content& a, const Content& b, const Content& a2, const Content& b2,
                 int secondary = 2) {
    // A new grid for each call keeps cells of an earlier case out of the comparison.
    SortGrid s(2, 2);
    Put(s, 1, 1, a);
    Put(s, 2, 1, b);
    Put(s, 1, 2, a2);
    Put(s, 2, 2, b2);
    s.g.Sort.SecondarySortColumn = secondary;
    return CompareRows(s.g, 1, 2, 1);
}

// The list stands in ascending class order, so the position alone gives the answer: number (2)
// against text (3) is -1, and the reverse is 1.
TEST(CompareRows, ClassOrderDecidesFirst) {
    const Content order[] = {False, True, Num(3), Txt("A"), Empty};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            if (i != j)
                EXPECT_EQ(CompareCells(order[i], order[j], Empty, Empty), i < j ? -1 : 1) << i << "," << j;
}

// The answer is -1 from both sides, even for two cells of such a type, so a caller may not derive
// one direction from the other.
TEST(CompareRows, OtherTypesAreBelowEverythingEitherWayRound) {
    for (const Content& c : {False, True, Num(1), Txt("a"), Empty, Other}) {
        EXPECT_EQ(CompareCells(Other, c, Num(1), Num(2)), -1);
        EXPECT_EQ(CompareCells(c, Other, Num(1), Num(2)), -1);
    }
}

TEST(CompareRows, NumbersAndDatesShareOneScale) {
    EXPECT_EQ(CompareCells(Num(1), {4, "d", 2}, Empty, Empty), -1);
    EXPECT_EQ(CompareCells({4, "d", 5}, Num(4.5), Empty, Empty), 1);
    EXPECT_EQ(CompareCells({5, "m", 0}, Txt("n"), Empty, Empty), -1);  // a button sorts by its text
    EXPECT_EQ(CompareCells(Txt("b"), {5, "A", 0}, Empty, Empty), 1);
}

// The secondary cells are equal numbers, which would give 0. The -1 for NaN against NaN therefore
// shows that a NaN key is not treated as a tie.
TEST(CompareRows, NaNComparesBelowEveryNumber) {
    for (double v : {-std::numeric_limits<double>::infinity(), -1e300, 0.0, 7.0, NaN})
        EXPECT_EQ(CompareCells(Num(NaN), Num(v), Num(1), Num(1)), -1) << v;
    // Taken literally the rule also puts every number below NaN.
    EXPECT_EQ(CompareCells(Num(7), Num(NaN), Num(1), Num(1)), -1);
}

TEST(CompareRows, CaseInsensitiveEqualTextsGoToTheSecondaryColumn) {
    EXPECT_EQ(CompareCells(Txt("abc"), Txt("ABC"), Num(2), Num(1)), 1);
    EXPECT_EQ(CompareCells(Txt("abc"), Txt("ABC"), Num(1), Num(2)), -1);
    EXPECT_EQ(CompareCells(Txt("abc"), Txt("ABC"), Txt("x"), Txt("X")), 0);
}

// Equal secondary cells do not always tie: two false cells give -1, two empty cells 1, and two
// equal numbers 0. NaN here gives 1 from either side, the opposite of its effect in the sort
// column.
TEST(CompareRows, TieRulesAreTakenLiterally) {
    const struct {
        Content a2, b2;
        int expected;
    } cases[] = {
        {False, False, -1},         {False, Empty, -1},      {Num(1), False, 1},
        {True, True, -1},           {True, Num(1), -1},      {Txt("a"), True, 1},
        {Empty, Empty, 1},          {Empty, Num(1), 1},      {Num(1), Empty, -1},
        {Num(1), Num(1), 0},        {Num(1), Num(2), -1},    {Num(2), Num(1), 1},
        {Num(NaN), Num(1), 1},      {Num(1), Num(NaN), 1},   {Num(1), Txt("a"), -1},
        {Txt("a"), Num(1), 1},      {Txt("a"), Txt("A"), 0}, {Txt("a"), Txt("b"), -1},
        {Num(1), Other, -1},        {Other, Num(1), -1},     {Txt("a"), Other, -1},
        {Other, Txt("a"), -1},      {Other, Other, -1},      {Other, Empty, -1},
        {Empty, Other, 1},          {Other, False, 1},       {{4, "d", 3}, Num(3), 0},
        {{5, "b", 0}, Txt("B"), 0},
    };
    // Each pair is tried under four kinds of tie in the sort column, since the secondary rules
    // must not depend on what tied.
    for (const auto& c : cases) {
        EXPECT_EQ(CompareCells(False, False, c.a2, c.b2), c.expected) << c.a2.type << " vs " << c.b2.type;
        EXPECT_EQ(CompareCells(Txt("k"), Txt("K"), c.a2, c.b2), c.expected);
        EXPECT_EQ(CompareCells(Num(5), Num(5), c.a2, c.b2), c.expected);
        EXPECT_EQ(CompareCells(Empty, Empty, c.a2, c.b2), c.expected);
    }
}

// Two empty secondary cells would give 1 if column 2 were used, so the 0 shows that no secondary
// cell was consulted. The third check shows that the sort column still decides.
TEST(CompareRows, SecondaryColumnZeroOrOutsideTheColumnsMeansNoSecondaryKey) {
    for (int s : {0, -1, 3, 1000}) {
        EXPECT_EQ(CompareCells(Empty, Empty, Empty, Empty, s), 0) << s;
        EXPECT_EQ(CompareCells(Txt("a"), Txt("A"), Num(1), Num(2), s), 0) << s;
        EXPECT_EQ(CompareCells(Num(1), Num(2), Empty, Empty, s), -1) << s;
    }
}

TEST(CompareRows, AMissingTextCountsAsTheEmptyText) {
    SortGrid s(1, 2);
    s.At(1, 1).CELLTYPE = 2;  // a text cell without text
    s.Text(2, 1, "a");
    EXPECT_EQ(CompareRows(s.g, 1, 2, 1), -1);
}

// The sort's order is antisymmetric; it is the literal answer wherever that is consistent, and
// it leaves out exactly the pairs the rules cannot place.
TEST(CompareRows, OrderIsTheLiteralAnswerWhereverThatIsConsistent) {
    // Twelve contents in four cells make 20736 combinations. They include pairs that tie across
    // types, such as number 1 with date 1 and text "b" with button "b".
    const Content all[] = {False,    True,     Empty,    Other,    Num(1),      Num(2),
                           Num(NaN), Txt("a"), Txt("A"), Txt("b"), {4, "d", 1}, {5, "b", 0}};
    for (const Content& a : all)
        for (const Content& b : all)
            for (const Content& a2 : all)
                for (const Content& b2 : all) {
                    SortGrid s(2, 2);
                    Put(s, 1, 1, a);
                    Put(s, 2, 1, b);
                    Put(s, 1, 2, a2);
                    Put(s, 2, 2, b2);
                    s.g.Sort.SecondarySortColumn = 2;
                    const RowOrder ab = CompareRowsOrdered(s.g, 1, 2, 1);
                    const RowOrder ba = CompareRowsOrdered(s.g, 2, 1, 1);
                    SCOPED_TRACE(testing::Message()
                                 << a.type << " " << b.type << " " << a2.type << " " << b2.type);
                    ASSERT_EQ(ab.result, CompareRows(s.g, 1, 2, 1));
                    ASSERT_EQ(ab.order, -ba.order);
                    ASSERT_EQ(ab.ordered, ba.ordered);
                    if (!ab.ordered) ASSERT_EQ(ab.order, 0);
                    // A NaN sort key is the exception: the literal answers contradict each other
                    // there, yet the sort may still give the pair an order.
                    const bool nanKey = std::isnan(s.At(1, 1).CELLDNUM) || std::isnan(s.At(2, 1).CELLDNUM);
                    // Opposite answers, or 0 from both sides, count as consistent, and the order
                    // must then repeat them unchanged.
                    if (ab.result == -ba.result) {
                        ASSERT_TRUE(ab.ordered);
                        ASSERT_EQ(ab.order, ab.result);
                    } else {
                        ASSERT_TRUE(!ab.ordered || nanKey);
                    }
                }
}

}  // namespace
