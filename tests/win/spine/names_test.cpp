// The public names a host builds with: class names, version numbers, palette and font slots.
#include <cstdio>
#include <cstring>
#include <string>

#include "host.h"

namespace {

// Compares the constants of the header with what the loaded DLL and a live grid report: a window
// made through the wide class name, the version block read from the DLL's own file, and the
// colours and fonts behind the slot names. The tests need the host window of the base fixture, and
// those that query slots or the build number first create a grid and then talk to it by message.
// Expected values are written out as literals or asked of Windows, so a renumbered slot or a
// version changed in one place shows up as a mismatch.
class PublicNames : public GridTest {};

TEST_F(PublicNames, WideClassNameMakesTheSameGridWithItsTitleAsAnsiText) {
    ASSERT_NE(BrintalModule(), nullptr);
    EXPECT_STREQ(BRINTAL_CLASSNAMEA, "BRINTAL");
    EXPECT_EQ(std::wstring(BRINTAL_CLASSNAMEW), L"BRINTAL");
    // Created directly instead of through CreateGrid, so the test holds the handle itself and has
    // to destroy it at the end.
    HWND wide = CreateWindowExW(0, BRINTAL_CLASSNAMEW, L"Wide title", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200,
                                host, reinterpret_cast<HMENU>(7), GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(wide, nullptr);
    char title[32] = {};
    // The count leaves out the terminator: "Wide title" has 10 characters, and each becomes one
    // ANSI byte.
    EXPECT_EQ(GetWindowTextA(wide, title, sizeof title), 10);
    EXPECT_STREQ(title, "Wide title");
    // Setting and reading back a column count shows that the wide name made a working grid, not
    // merely a window with a title.
    SendMessageW(wide, BRM_SETCOLUMNS, 2, 0);
    EXPECT_EQ(SendMessageW(wide, BRM_GETCOLUMNS, 0, 0), 2);
    DestroyWindow(wide);
}

// The numbers of the header, of the DLL's version resource and of the build query agree.
TEST_F(PublicNames, VersionResourceCarriesTheHeaderVersion) {
    char path[MAX_PATH] = {};
    // Asking the loaded module for its path makes the test read the version of the DLL in use,
    // wherever it was loaded from.
    ASSERT_GT(GetModuleFileNameA(BrintalModule(), path, MAX_PATH), 0u);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
    ASSERT_GT(size, 0u);
    // This string owns the version data. VerQueryValueA returns pointers into it, so it must
    // outlive fixed and text.
    std::string block(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, &block[0]));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    // Major sits in the high word and minor in the low word: a version 2.3 would give 0x00020003.
    EXPECT_EQ(fixed->dwFileVersionMS,
              static_cast<DWORD>(BRINTAL_VERSION_MAJOR << 16 | BRINTAL_VERSION_MINOR));
    // Patch takes the high word and the fourth part stays 0, which is why the text form below ends
    // in ".0".
    EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(BRINTAL_VERSION_PATCH << 16));
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);

    char expected[32];
    std::snprintf(expected, sizeof expected, "%d.%d.%d.0", BRINTAL_VERSION_MAJOR, BRINTAL_VERSION_MINOR,
                  BRINTAL_VERSION_PATCH);
    for (const char* key : {"FileVersion", "ProductVersion"}) {
        char* text = nullptr;
        // The path names one language and code page block, so the resource must keep its strings
        // under exactly this key.
        const std::string query = std::string("\\StringFileInfo\\040904B0\\") + key;
        ASSERT_TRUE(VerQueryValueA(block.data(), query.c_str(), reinterpret_cast<void**>(&text), &length))
            << key;
        EXPECT_STREQ(text, expected) << key;
    }
    EXPECT_STREQ(BRINTAL_VERSION_STRING, std::string(expected, std::strlen(expected) - 2).c_str());

    ASSERT_TRUE(CreateGrid());
    EXPECT_EQ(Send(BRM_GETBUILD, 0), BRINTAL_VERSION_PATCH);
}

// The named palette and font slots are the ones the grid fills.
TEST_F(PublicNames, PaletteAndFontSlotNamesMatchTheGridsTables) {
    ASSERT_TRUE(CreateGrid());
    // A COLORREF is laid out as 0x00BBGGRR, so blue is 0xFF0000 and red 0x0000FF. The last two
    // entries follow the current system colours and cannot be literals.
    const struct {
        int slot;
        COLORREF colour;
    } colours[] = {{BRC_BLACK, 0x000000},
                   {BRC_BLUE, 0xFF0000},
                   {BRC_GREEN, 0x00FF00},
                   {BRC_CYAN, 0xFFFF00},
                   {BRC_RED, 0x0000FF},
                   {BRC_MAGENTA, 0xFF00FF},
                   {BRC_YELLOW, 0x00FFFF},
                   {BRC_WHITE, 0xFFFFFF},
                   {BRC_AQUA, 0xFFFF00},
                   {BRC_MARKBK, 0xC4C400},
                   {BRC_MARKTEXT, 0x000000},
                   {BRC_BUTTONFACE, GetSysColor(COLOR_BTNFACE)},
                   {BRC_HIGHLIGHTTEXT, GetSysColor(COLOR_HIGHLIGHTTEXT)}};
    for (const auto& c : colours)
        EXPECT_EQ(static_cast<COLORREF>(Send(BRM_GETCOLOR, c.slot)), c.colour) << c.slot;
    // The slot just below BRC_FIRSTHOST does not take the colour and still reads 0, while
    // BRC_FIRSTHOST and BRC_LAST keep what they are given.
    Send(BRM_SETCOLOR, BRC_FIRSTHOST - 1, 0x123456);
    Send(BRM_SETCOLOR, BRC_FIRSTHOST, 0x123456);
    Send(BRM_SETCOLOR, BRC_LAST, 0x654321);
    EXPECT_EQ(Send(BRM_GETCOLOR, BRC_FIRSTHOST - 1), 0);
    EXPECT_EQ(Send(BRM_GETCOLOR, BRC_FIRSTHOST), 0x123456);
    EXPECT_EQ(Send(BRM_GETCOLOR, BRC_LAST), 0x654321);

    // Heights are positive, which in a LOGFONT means the cell height; a negative value would ask
    // for a character height.
    const struct {
        int slot;
        const char* face;
        LONG height, weight;
    } fonts[] = {{BRFONT_SMALL, "Tahoma", 12, 100},
                 {BRFONT_SMALLBOLD, "Tahoma", 12, 700},
                 {BRFONT_NORMAL, "Tahoma", 14, 100},
                 {BRFONT_NORMALBOLD, "Tahoma", 14, 700},
                 {BRFONT_LARGE, "Tahoma", 18, 100},
                 {BRFONT_LARGEBOLD, "Tahoma", 18, 700},
                 {BRFONT_FIXED, "Courier New", 14, 100},
                 {BRFONT_FIXEDBOLD, "Courier New", 14, 700},
                 {BRFONT_FIXEDMEDIUM, "Courier New", 16, 100},
                 {BRFONT_FIXEDMEDIUMHEAVY, "Courier New", 16, 900},
                 {BRFONT_FIXEDLARGE, "Courier New", 18, 100},
                 {BRFONT_FIXEDLARGEBOLD, "Courier New", 18, 700}};
    for (const auto& f : fonts) {
        LOGFONTA logical = {};
        HFONT font = reinterpret_cast<HFONT>(Send(BRM_GETFONT, f.slot));
        // GetObjectA returns the number of bytes it filled in. An empty slot gives 0 here, and the
        // assertion stops before the blank record is compared.
        ASSERT_EQ(GetObjectA(font, sizeof logical, &logical), static_cast<int>(sizeof logical)) << f.slot;
        EXPECT_STREQ(logical.lfFaceName, f.face) << f.slot;
        EXPECT_EQ(logical.lfHeight, f.height) << f.slot;
        EXPECT_EQ(logical.lfWeight, f.weight) << f.slot;
    }
    EXPECT_EQ(Send(BRM_GETFONT, BRFONT_FIRSTHOST), 0);
}

// The Tahoma fonts draw with Tahoma itself, a proportional face, as on Windows (the test prefix
// must carry it; a fallback face would measure every text differently).
TEST_F(PublicNames, TahomaSlotsDrawWithTahoma) {
    ASSERT_TRUE(CreateGrid());
    HDC dc = CreateCompatibleDC(nullptr);
    for (int slot : {BRFONT_SMALL, BRFONT_NORMAL, BRFONT_NORMALBOLD, BRFONT_LARGEBOLD}) {
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(Send(BRM_GETFONT, slot)));
        char face[LF_FACESIZE] = {};
        // This returns the face the device context really uses, whereas lfFaceName only repeats
        // the name that was asked for.
        GetTextFaceA(dc, LF_FACESIZE, face);
        EXPECT_STREQ(face, "Tahoma") << slot;
        SIZE narrow = {}, wide = {};
        GetTextExtentPoint32A(dc, "iiii", 4, &narrow);
        GetTextExtentPoint32A(dc, "WWWW", 4, &wide);
        // In a fixed-pitch face both texts are equally wide, say 32 and 32, and 64 < 32 fails; a
        // proportional face passes easily.
        EXPECT_LT(narrow.cx * 2, wide.cx) << slot;
        // The grid's font has to leave the device context before the next slot is selected and
        // before the context is deleted.
        SelectObject(dc, old);
    }
    DeleteDC(dc);
}

}  // namespace
