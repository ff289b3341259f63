// Search and sort in UTF-8 mode: case folds for every letter the system maps, typed into the search
// box too; the text sort goes in the user's locale order, accented letters beside their base.
#include <algorithm>
#include <string>
#include <vector>

#include "unicode_fixture.h"

namespace {

using namespace Scripts;

class Utf8Compare : public Utf8Test {
protected:
    LRESULT Mark(int cell) const { return Send(BRM_GETCELLMARK, static_cast<WPARAM>(cell)); }
    LRESULT MarkMatches(const std::wstring& text) const {
        return SendText(BRM_MARKMATCHES, 0, Utf8(text).c_str());
    }
};

TEST_F(Utf8Compare, SearchFoldsTheCaseOfEveryScript) {
    MakeUtf8Table(1);
    const struct {
        std::wstring text, sought;
    } cases[] = {
        {L"caf\u00e9 noir", L"CAF\u00c9"},  // café, CAFÉ
        {L"\u03c3\u03bf\u03c6\u03af\u03b1", L"\u03a3\u039f\u03a6\u038a\u0391"},  // σοφία, ΣΟΦΊΑ
        {L"\u041c\u043e\u0441\u043a\u0432\u0430", L"\u043c\u041e\u0421\u041a"},  // Москва, мОСК
        {L"Stra\u00dfe", L"STRA\u00dfE"},  // ß has no simple capital
        {Tokyo + L"\u99c5", Tokyo},  // no case at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.sought));
        Send(BRM_SETCOLUMNMARK, 0, 0);
        SetTextW(Cell(1, 2), c.text);
        EXPECT_EQ(MarkMatches(c.sought), 1);
        EXPECT_NE(Mark(Cell(1, 2)), 0);
    }
    SetTextW(Cell(1, 2), L"cafe");
    Send(BRM_SETCOLUMNMARK, 0, 0);
    EXPECT_EQ(MarkMatches(L"CAF\u00c9"), 0) << "an accent is no case";
}

// In ANSI mode only A to Z fold, as always: the UTF-8 bytes of É and é differ.
TEST_F(Utf8Compare, InAnsiModeOnlyAToZFold) {
    MakeUtf8Table(1, 4, false);
    SetText(Cell(1, 2), Utf8(L"caf\u00e9").c_str());
    EXPECT_EQ(MarkMatches(L"CAF\u00c9"), 0);
    EXPECT_EQ(MarkMatches(L"CAF\u00e9"), 1);
}

// A user types the sought text into the search box and presses Enter.
TEST_F(Utf8Compare, TheSearchBoxTakesTypedScripts) {
    MakeUtf8Table(3);
    SetTextW(Cell(1, 1), L"\u03c3\u03bf\u03c6\u03af\u03b1");
    SetTextW(Cell(3, 2), Tokyo + L"\u99c5");
    Send(BRM_SHOWSEARCH, 1);
    PumpMessages();
    HWND box = GetDlgItem(grid, 700);
    ASSERT_TRUE(box);
    FocusForInput(host, box);
    EXPECT_TRUE(IsWindowUnicode(box));
    TypeUnicode(L"\u03a3\u039f\u03a6");
    TypeKey(VK_RETURN);
    PumpMessages();
    EXPECT_NE(Mark(Cell(1, 1)), 0);
    EXPECT_EQ(Mark(Cell(3, 2)), 0);
    SetWindowTextW(box, L"");
    FocusForInput(host, box);
    TypeUnicode(Tokyo);
    TypeKey(VK_RETURN);
    PumpMessages();
    EXPECT_NE(Mark(Cell(3, 2)), 0);
    EXPECT_EQ(Mark(Cell(1, 1)), 0);
}

class Utf8Sort : public Utf8Test {
protected:
    // Column 1 holds the keys, column 2 labels naming the row each came from.
    void Fill(const std::vector<std::wstring>& keys, bool utf8 = true) {
        MakeUtf8Table(static_cast<int>(keys.size()), 2, utf8);
        for (size_t i = 0; i < keys.size(); ++i) {
            SetTextW(Cell(static_cast<int>(i) + 1, 1), keys[i]);
            SetText(Cell(static_cast<int>(i) + 1, 2), std::to_string(i).c_str());
        }
    }
    std::vector<std::wstring> Column(int column) const {
        std::vector<std::wstring> out;
        const int rows = static_cast<int>(Send(BRM_GETROWS));
        for (int r = 1; r <= rows; ++r) out.push_back(Wide(CellText(Cell(r, column))));
        return out;
    }
};

TEST_F(Utf8Sort, TextsGoInTheLocaleOrderAccentsBesideTheirBase) {
    const std::wstring cafe = L"cafe", cafeAccent = L"caf\u00e9", cafes = L"cafes", zebra = L"zebra",
                       apple = L"Apple", eclair = L"\u00c9clair", ecole = L"ecole", oeuvre = L"\u00d6l";
    Fill({zebra, cafes, eclair, cafeAccent, apple, ecole, cafe, oeuvre});
    Send(BRM_SORTASCENDING, 1, 0);
    EXPECT_EQ(Column(1),
              (std::vector<std::wstring>{apple, cafe, cafeAccent, cafes, eclair, ecole, oeuvre, zebra}));
    Send(BRM_SORTDESCENDING, 1, 0);
    EXPECT_EQ(Column(1),
              (std::vector<std::wstring>{zebra, oeuvre, ecole, eclair, cafes, cafeAccent, cafe, apple}));
}

TEST_F(Utf8Sort, OtherScriptsSortInTheirAlphabets) {
    const std::wstring alpha = L"\u03b1\u03b2", Beta = L"\u0392\u03b7\u03c4\u03b1",
                       gamma = L"\u03b3\u03ac\u03bc\u03b1", de = L"\u0434\u0430", Be = L"\u0411\u0435",
                       a = L"\u0430\u0437";
    Fill({gamma, de, alpha, Be, Beta, a});
    Send(BRM_SORTASCENDING, 1, 0);
    const std::vector<std::wstring> sorted = Column(1);
    // Greek and Cyrillic each in alphabet order, case aside.
    auto before = [&](const std::wstring& x, const std::wstring& y) {
        return std::find(sorted.begin(), sorted.end(), x) < std::find(sorted.begin(), sorted.end(), y);
    };
    EXPECT_TRUE(before(alpha, Beta));
    EXPECT_TRUE(before(Beta, gamma));
    EXPECT_TRUE(before(a, Be));
    EXPECT_TRUE(before(Be, de));
}

// Texts that differ only by case tie; the secondary column then orders them.
TEST_F(Utf8Sort, CaseAloneTiesAndTheSecondaryColumnDecides) {
    Fill({L"\u00c9t\u00e9", L"b", L"\u00e9t\u00e9", L"a"});
    SetText(Cell(1, 2), "2");
    SetText(Cell(3, 2), "1");
    Send(BRM_SORTASCENDING, 1, 2);
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"a", L"b", L"\u00e9t\u00e9", L"\u00c9t\u00e9"}));
}

// A large sort, whose keys the grid makes in several runs at once, goes in the order the system's own
// comparison gives, every row kept.
TEST_F(Utf8Sort, ALargeSortFollowsTheSystemsComparison) {
    const std::wstring stems[] = {L"caf\u00e9",
                                  L"Cafe",
                                  L"\u00c9clair",
                                  L"zebra",
                                  L"\u0395\u03bb\u03ad\u03bd\u03b7",
                                  L"\u0418\u0432\u0430\u043d",
                                  L"\u7530\u4e2d",
                                  L"\u00d6l",
                                  L"apple",
                                  L"Stra\u00dfe"};
    std::vector<std::wstring> keys;
    unsigned seed = 1281;
    for (int i = 0; i < 6000; ++i) {
        seed = seed * 1103515245u + 12345u;
        keys.push_back(stems[(seed >> 8) % 10] + L" " + std::to_wstring((seed >> 12) % 1000));
    }
    Fill(keys);
    Send(BRM_SORTASCENDING, 1, 0);
    const std::vector<std::wstring> sorted = Column(1);
    ASSERT_EQ(sorted.size(), keys.size());
    for (size_t i = 1; i < sorted.size(); ++i)
        ASSERT_NE(CompareStringEx(LOCALE_NAME_USER_DEFAULT, NORM_IGNORECASE, sorted[i - 1].c_str(), -1,
                                  sorted[i].c_str(), -1, nullptr, nullptr, 0),
                  CSTR_GREATER_THAN)
            << "rows " << i << " and " << i + 1;
    std::vector<bool> seen(keys.size(), false);
    for (const std::wstring& label : Column(2)) seen[static_cast<size_t>(std::stoi(label))] = true;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), static_cast<long>(keys.size())) << "every row once";
    for (size_t r = 0; r < sorted.size(); r += 97)
        EXPECT_EQ(sorted[r],
                  keys[static_cast<size_t>(std::stoi(Wide(CellText(Cell(static_cast<int>(r) + 1, 2)))))]);
}

// In ANSI mode the sort compares bytes, A to Z without case, as always: é (E9) after s.
TEST_F(Utf8Sort, InAnsiModeTheBytesDecide) {
    Fill({L"caf\u00e9", L"cafes", L"Zebra"}, false);
    for (int r = 1; r <= 3; ++r) {
        const std::string bytes = AnsiOf(WideOf(CellText(Cell(r, 1))));
        SetText(Cell(r, 1), bytes.c_str());
    }
    Send(BRM_SORTASCENDING, 1, 0);
    EXPECT_EQ(CellText(Cell(1, 1)), "cafes");
    EXPECT_EQ(CellText(Cell(2, 1)), "caf\xE9");
    EXPECT_EQ(CellText(Cell(3, 1)), "Zebra");
}

}  // namespace
