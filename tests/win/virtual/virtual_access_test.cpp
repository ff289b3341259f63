// A virtual grid as an accessible table: the host's row count, and each cell's name and value asked
// of the host, never of the store (which holds no data row).
#include <ole2.h>
#include <oleacc.h>

#include <string>

#include "virtual_host.h"

namespace {

VARIANT Id(long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

std::string Narrow(BSTR text) {
    std::string out;
    for (UINT i = 0; text && i < SysStringLen(text); ++i) out += static_cast<char>(text[i]);
    return out;
}

class VirtualAccess : public VirtualHost {
protected:
    void SetUp() override {
        VirtualHost::SetUp();
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    }
    void TearDown() override {
        if (table) table->Release();
        VirtualHost::TearDown();
        CoUninitialize();
    }
    IAccessible* table = nullptr;
};

TEST_F(VirtualAccess, TheTableHasTheHostsRowsAndItsTexts) {
    MakeVirtualGrid();
    ASSERT_EQ(
        AccessibleObjectFromWindow(grid, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&table)),
        S_OK);
    long children = 0;
    ASSERT_EQ(table->get_accChildCount(&children), S_OK);
    EXPECT_EQ(children, HundredMillion + 1) << "the title row and the host's rows";
    // Cells name themselves by minus their index: row x 6 + column.
    const struct Case {
        long long row;
        int column;
    } cases[] = {{1, 1}, {HundredMillion / 2, 4}, {HundredMillion, 6}};
    for (const Case& c : cases) {
        asked.clear();
        const VARIANT cell = Id(-static_cast<long>(c.row * Columns + c.column));
        BSTR name = nullptr, value = nullptr;
        ASSERT_EQ(table->get_accName(cell, &name), S_OK) << c.row;
        EXPECT_EQ(Narrow(name), Text(c.row, c.column));
        ASSERT_EQ(table->get_accValue(cell, &value), S_OK) << c.row;
        EXPECT_EQ(Narrow(value), Text(c.row, c.column));
        SysFreeString(name);
        SysFreeString(value);
        ASSERT_FALSE(asked.empty()) << "the host was asked";
        for (const Asked& a : asked) {
            EXPECT_EQ(a.row, c.row);
            EXPECT_EQ(a.column, c.column);
        }
    }
    // A row beyond the host's is none.
    BSTR name = nullptr;
    EXPECT_EQ(table->get_accName(Id(-static_cast<long>((HundredMillion + 1) * Columns + 1)), &name),
              E_INVALIDARG);
    SysFreeString(name);
    EXPECT_EQ(Send(BRM_GETCAPACITY), Columns + 1);
}

}  // namespace
