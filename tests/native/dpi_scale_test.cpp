// The grid's lengths at its DPI: the given lengths carried between DPIs without drift, and the state
// file's 96-dpi lengths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cells/dpi.h"
#include "exchange/state_load.h"
#include "exchange/state_writer.h"
#include "grid_fixture.h"

namespace {

TEST(ScaleLength, RoundsToTheNearestPixelWithHalvesAwayFromZero) {
    struct Case {
        int64_t length;
        int32_t from, to, expected;
    };
    const Case cases[] = {
        {22, 96, 144, 33},
        {25, 96, 144, 38},
        {5, 96, 144, 8},
        {5, 96, 120, 6},
        {16, 96, 192, 32},
        {91, 144, 96, 61},
        {60, 96, 96, 60},
        {-5, 96, 144, -8},
        {0, 96, 144, 0},
        {7, 96, 168, 12},
        {1, 96, 144, 2},
        {3, 144, 96, 2},
        {2147483647, 96, 960, 2147483647},
        {-2147483647, 96, 960, INT32_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleLength(c.length, c.from, c.to), c.expected)
            << c.length << " " << c.from << "->" << c.to;
}

// Column widths the host set at 96 dpi: 61 is 91.5 pixels at 144 dpi.
TEST(RescaleToDpi, RoundTripGivesTheSameWidthsBack) {
    NewGrid n;
    CGrid& g = n.g;
    const std::vector<int32_t> widths = {0, 61, 1, 0, 333, 77};
    g.Table.COLUMNWIDTH = widths;
    g.Settings.ROWHEIGHT = 23;
    g.Settings.LEFTINDENT = 3;
    for (int32_t dpi : {144, 96, 120, 192, 144, 168, 96}) ASSERT_TRUE(RescaleToDpi(g, dpi));
    EXPECT_EQ(g.Table.COLUMNWIDTH, widths);
    EXPECT_EQ(g.Settings.ROWHEIGHT, 23);
    EXPECT_EQ(g.Settings.LEFTINDENT, 3);
}

TEST(RescaleToDpi, ScalesByTheNewOverTheOldDpi) {
    NewGrid n;
    CGrid& g = n.g;
    g.Table.COLUMNWIDTH = {0, 61, 60, 0, 10, 100};
    ASSERT_TRUE(RescaleToDpi(g, 144));
    EXPECT_EQ(g.Table.COLUMNWIDTH, (std::vector<int32_t>{0, 92, 90, 0, 15, 150}));
    EXPECT_EQ(g.Settings.ROWHEIGHT, 33);
    EXPECT_EQ(g.Settings.LEFTINDENT, 8);
    EXPECT_EQ(g.Settings.RIGHTINDENT, 8);
    EXPECT_EQ(g.Settings.TOOLBARHEIGHT, 45);
    EXPECT_EQ(g.Settings.EDITPANELHEIGHT, 45);
    EXPECT_EQ(g.Settings.SEARCHPANELHEIGHT, 83);
    EXPECT_EQ(g.Settings.DROPDOWNHEIGHT, 330);
    ASSERT_TRUE(RescaleToDpi(g, 192));
    EXPECT_EQ(g.Table.COLUMNWIDTH, (std::vector<int32_t>{0, 122, 120, 0, 20, 200}));
    EXPECT_EQ(g.Settings.ROWHEIGHT, 44);
    EXPECT_EQ(g.Settings.TOOLBARHEIGHT, 60);
}

// A width the user drags at 144 dpi is given at 144: back at 96 it is the nearest 96-dpi width,
// and at 144 again exactly what was dragged.
TEST(RescaleToDpi, LengthSetAtAnotherDpiIsCarriedFromThere) {
    NewGrid n;
    CGrid& g = n.g;
    ASSERT_TRUE(RescaleToDpi(g, 144));
    g.Table.COLUMNWIDTH[2] = 91;
    g.Settings.ROWHEIGHT = 40;
    ASSERT_TRUE(RescaleToDpi(g, 96));
    EXPECT_EQ(g.Table.COLUMNWIDTH[2], 61);
    EXPECT_EQ(g.Settings.ROWHEIGHT, 27);
    EXPECT_EQ(g.Table.COLUMNWIDTH[1], 60);
    ASSERT_TRUE(RescaleToDpi(g, 144));
    EXPECT_EQ(g.Table.COLUMNWIDTH[2], 91);
    EXPECT_EQ(g.Settings.ROWHEIGHT, 40);
}

TEST(RescaleToDpi, RefusesDpisOutsideItsRangeAndTheSameDpi) {
    NewGrid n;
    CGrid& g = n.g;
    for (int32_t dpi : {96, 0, -96, 47, 961, 65535}) EXPECT_FALSE(RescaleToDpi(g, dpi)) << dpi;
    EXPECT_EQ(g.Scale.Dpi, 96);
    EXPECT_EQ(g.Settings.ROWHEIGHT, 22);
    EXPECT_TRUE(RescaleToDpi(g, 48));
    EXPECT_TRUE(RescaleToDpi(g, 960));
    EXPECT_EQ(g.Settings.ROWHEIGHT, 220);
}

// New columns take the default width at the grid's DPI.
TEST(RescaleToDpi, NewColumnsTakeTheDefaultWidthAtTheDpi) {
    NewGrid n;
    CGrid& g = n.g;
    ASSERT_TRUE(RescaleToDpi(g, 144));
    ShapeColumns(g, 3, 0, 0);
    EXPECT_EQ(g.Table.COLUMNWIDTH, (std::vector<int32_t>{0, 90, 90, 90}));
    ASSERT_TRUE(RescaleToDpi(g, 96));
    EXPECT_EQ(g.Table.COLUMNWIDTH, (std::vector<int32_t>{0, 60, 60, 60}));
}

std::string LineOf(const std::string& text, const std::string& start) {
    const size_t at = text.find("\r\n" + start);
    if (at == std::string::npos) return "";
    const size_t end = text.find("\r\n", at + 2);
    return text.substr(at + 2, end - at - 2);
}

void LoadInto(CGrid& g, const std::string& text) { LoadGridStateBytes(g, text.data(), text.size(), {}); }

// The file keeps 96-dpi lengths and the DPI it was saved at; at 96 dpi it is as it always was.
TEST(StateFileDpi, KeepsLengthsAt96DpiAndTheSavedDpi) {
    NewGrid n;
    CGrid& g = n.g;
    g.Table.COLUMNWIDTH[1] = 61;
    g.Table.COLUMNWIDTH[2] = 100;
    g.Settings.LEFTINDENT = 4;
    g.Settings.COLUMNTITLEHEIGHT = 20;
    const std::string at96 = GridStateText(g);
    EXPECT_EQ(at96.find("650_"), std::string::npos);
    ASSERT_TRUE(RescaleToDpi(g, 144));
    ASSERT_EQ(g.Table.COLUMNWIDTH[1], 92);
    const std::string at144 = GridStateText(g);
    EXPECT_EQ(LineOf(at144, "305_COLUMNWIDTH[1]"), "305_COLUMNWIDTH[1]=61");
    EXPECT_EQ(LineOf(at144, "305_COLUMNWIDTH[2]"), "305_COLUMNWIDTH[2]=100");
    EXPECT_EQ(LineOf(at144, "305_COLUMNWIDTH[3]"), "305_COLUMNWIDTH[3]=60");
    EXPECT_EQ(LineOf(at144, "118_"), "118_LEFTINDENT=4");
    EXPECT_EQ(LineOf(at144, "119_"), "119_RIGHTINDENT=5");
    EXPECT_EQ(LineOf(at144, "121_"), "121_COLUMNTITLEHEIGHT=20");
    EXPECT_EQ(LineOf(at144, "650_"), "650_SAVEDDPI=144");
    // The DPI line sits between the settings and the structure.
    EXPECT_LT(at144.find("121_"), at144.find("650_"));
    EXPECT_LT(at144.find("650_"), at144.find("201_"));
    // Without the DPI line the file is the 96-dpi file, byte for byte.
    std::string without = at144;
    without.erase(without.find("650_SAVEDDPI=144\r\n"), 18);
    EXPECT_EQ(without, at96);
}

// A file saved at 144 dpi loads at 96 dpi to the 96-dpi layout, and at 144 dpi to the pixels saved.
TEST(StateFileDpi, FileSavedAt144LoadsAtEitherDpi) {
    NewGrid saver;
    ASSERT_TRUE(RescaleToDpi(saver.g, 144));
    saver.g.Table.COLUMNWIDTH[1] = 150;
    saver.g.Table.COLUMNWIDTH[2] = 90;
    saver.g.Settings.RIGHTINDENT = 12;
    const std::string file = GridStateText(saver.g);

    NewGrid at96;
    LoadInto(at96.g, file);
    EXPECT_EQ(at96.g.Table.COLUMNWIDTH[1], 100);
    EXPECT_EQ(at96.g.Table.COLUMNWIDTH[2], 60);
    EXPECT_EQ(at96.g.Settings.RIGHTINDENT, 8);

    NewGrid at144;
    ASSERT_TRUE(RescaleToDpi(at144.g, 144));
    LoadInto(at144.g, file);
    EXPECT_EQ(at144.g.Table.COLUMNWIDTH[1], 150);
    EXPECT_EQ(at144.g.Table.COLUMNWIDTH[2], 90);
    EXPECT_EQ(at144.g.Settings.RIGHTINDENT, 12);
    EXPECT_EQ(at144.g.Scale.Dpi, 144);
}

}  // namespace
