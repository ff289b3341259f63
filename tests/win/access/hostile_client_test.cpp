// The accessible objects given what a careless or hostile client passes: child ids of every kind
// and size, variants of other types, null pointers, points anywhere. Each gets a defined answer.
#include <ole2.h>
#include <oleacc.h>

#include <climits>
#include <vector>

#include "host.h"

namespace {

// Calls the grid's accessible object directly, in the test's own process, and checks the result
// code of each call. The fixture builds a grid of three columns and four rows and fetches one
// IAccessible for its client area, which the tests share. They pass it child ids, then malformed
// arguments, then screen points, with Id wrapping a number as the VT_I4 variant that names a
// child.
VARIANT Id(long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

class HostileClient : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        ASSERT_TRUE(CreateGrid("Hostile", 42, 400, 250));
        Send(BRM_SETCOLUMNS, 3, 0);
        for (int r = 1; r <= 4; ++r) {
            Send(BRM_APPENDROW);
            // Cells are numbered row * 3 + column with the title row as row 0, so this fills cells
            // 4 (row 1, column 1) to 15 (row 4, column 3).
            for (int c = 1; c <= 3; ++c) SendText(BRM_SETCELLTEXT, r * 3 + c, "x");
        }
        Send(BRM_REFRESH);
        PumpMessages();
        ASSERT_EQ(
            AccessibleObjectFromWindow(grid, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&table)),
            S_OK);
    }
    void TearDown() override {
        // TearDown runs even when an assertion in SetUp failed, so the pointer may still be null.
        // The reference has to go before CoUninitialize ends COM on this thread.
        if (table) table->Release();
        GridTest::TearDown();
        CoUninitialize();
    }
    IAccessible* table = nullptr;
};

TEST_F(HostileClient, EveryChildIdGetsADefinedAnswer) {
    // Both edges are covered from each side: 5 and -15 exist, 6 and -16 do not. LONG_MIN has no
    // positive counterpart in a long, so negating it to get a cell number would overflow.
    const std::vector<long> ids = {LONG_MIN, LONG_MIN + 1, -1000000, -16,     -15, -13, -4, -3, -1, 1, 5, 6,
                                   7,        100,          65536,    LONG_MAX};
    for (long id : ids) {
        BSTR name = nullptr;
        const HRESULT hr = table->get_accName(Id(id), &name);
        // Rows 1 to 5 (the title row and 4 rows) and the cells -1 to -15 (titles, then the rows
        // from index 4 on) exist, nothing else.
        const bool exists = (id >= 1 && id <= 5) || (id <= -1 && id >= -15);
        EXPECT_EQ(hr == S_OK, exists) << id;
        // SysFreeString accepts null, so a refused id needs no branch here.
        SysFreeString(name);
        IDispatch* child = nullptr;
        EXPECT_EQ(table->get_accChild(Id(id), &child) == S_OK, exists) << id;
        if (child) child->Release();
        VARIANT role;
        VariantInit(&role);
        EXPECT_EQ(table->get_accRole(Id(id), &role) == S_OK, exists) << id;
        long l, t, w, h;
        EXPECT_EQ(table->accLocation(&l, &t, &w, &h, Id(id)) == S_OK, exists) << id;
        EXPECT_NE(table->accDoDefaultAction(Id(id)), S_OK) << id;  // read-only cells: none
    }
}

TEST_F(HostileClient, OtherVariantsAndNullPointersAreRefused) {
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    // Converted to a number, this text would name child 1, which exists; the refusal shows that no
    // conversion takes place.
    text.bstrVal = SysAllocString(L"1");
    BSTR name = nullptr;
    EXPECT_EQ(table->get_accName(text, &name), E_INVALIDARG);
    VariantClear(&text);
    VARIANT empty;
    VariantInit(&empty);
    EXPECT_EQ(table->get_accName(empty, &name), E_INVALIDARG);
    EXPECT_EQ(table->get_accName(Id(CHILDID_SELF), nullptr), E_POINTER);
    EXPECT_EQ(table->get_accChildCount(nullptr), E_POINTER);
    EXPECT_EQ(table->get_accChild(Id(1), nullptr), E_POINTER);
    EXPECT_EQ(table->accLocation(nullptr, nullptr, nullptr, nullptr, Id(CHILDID_SELF)), E_POINTER);
    EXPECT_EQ(table->accNavigate(NAVDIR_FIRSTCHILD, Id(CHILDID_SELF), nullptr), E_POINTER);
    VARIANT end;
    VariantInit(&end);
    EXPECT_EQ(table->accNavigate(0, Id(CHILDID_SELF), &end), E_INVALIDARG);
    EXPECT_EQ(table->accNavigate(99, Id(CHILDID_SELF), &end), E_INVALIDARG);
    EXPECT_EQ(table->accNavigate(NAVDIR_FIRSTCHILD, Id(2), &end), E_INVALIDARG);
    EXPECT_EQ(table->accSelect(SELFLAG_TAKEFOCUS, Id(CHILDID_SELF)), DISP_E_MEMBERNOTFOUND);
    // -1 sets every flag bit at once, on a cell that does exist (row 1, column 1).
    EXPECT_EQ(table->accSelect(-1, Id(-4)), E_INVALIDARG);
    IDispatch* self = nullptr;
    EXPECT_EQ(table->get_accChild(Id(CHILDID_SELF), &self), E_INVALIDARG);
}

TEST_F(HostileClient, PointsAnywhereHitNothingOrTheTable) {
    RECT rc;
    GetWindowRect(grid, &rc);
    // In screen pixels: both extremes, one pixel left of the window, its exclusive bottom right
    // corner, and one point inside.
    const POINT points[] = {{LONG_MIN, LONG_MIN},
                            {LONG_MAX, LONG_MAX},
                            {rc.left - 1, rc.top},
                            {rc.right, rc.bottom},
                            {rc.left + 5, rc.top + 2}};
    for (const POINT& p : points) {
        VARIANT hit;
        VariantInit(&hit);
        const HRESULT hr = table->accHitTest(p.x, p.y, &hit);
        EXPECT_TRUE(hr == S_OK || hr == S_FALSE) << p.x << "," << p.y;
        // A hit returned as an object carries a reference that the caller must release.
        if (hit.vt == VT_DISPATCH && hit.pdispVal) hit.pdispVal->Release();
    }
}

}  // namespace
