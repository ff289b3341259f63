// What a screen reader reads in UTF-8 mode: the accessible table's name is the title's UTF-16, every
// character whole; in ANSI mode it is what the ANSI code page makes of the bytes.
#include <oleacc.h>

#include "unicode_fixture.h"

namespace {

using namespace Scripts;

class Utf8Accessible : public Utf8Test {
protected:
    // The name the system's accessibility interface gives the grid's table.
    std::wstring TableName() const {
        IAccessible* table = nullptr;
        if (FAILED(AccessibleObjectFromWindow(grid, OBJID_CLIENT, IID_IAccessible,
                                              reinterpret_cast<void**>(&table))) ||
            !table)
            return L"<no table>";
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        std::wstring out = L"<no name>";
        if (SUCCEEDED(table->get_accName(self, &name)) && name) out.assign(name, SysStringLen(name));
        SysFreeString(name);
        table->Release();
        return out;
    }
};

TEST_F(Utf8Accessible, TheTablesNameIsTheTitleInEveryScript) {
    ASSERT_TRUE(CreateGrid(""));
    const std::wstring title = Tokyo + L" " + Greece + L" " + Smile;
    const std::string bytes = Utf8(title);
    SendText(BRM_SETCELLTEXT, 0, bytes.c_str());
    std::wstring ansiReading(bytes.size(), L'\0');
    ansiReading.resize(
        static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()),
                                                &ansiReading[0], static_cast<int>(bytes.size()))));
    EXPECT_EQ(TableName(), ansiReading) << "in ANSI mode the bytes are characters of the code page";
    Send(BRM_SETUTF8, 1);
    EXPECT_EQ(TableName(), title);
}

}  // namespace
