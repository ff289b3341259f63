// The bytes of the state file and the CSV export pinned: a grid with every kind of cell.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "cells/store.h"
#include "cells/values.h"
#include "exchange/csv.h"
#include "exchange/state_writer.h"
#include "tests/native/grid_fixture.h"

namespace {

uint64_t Fnv1a(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Numbers at the edges of their texts, texts with every escape, attributes away from their
// defaults, a text longer than the pooled ones and one larger than a flush of the writer.
void FillEveryKind(CGrid& g) {
    const double numbers[] = {0.0,
                              -0.0,
                              0.1,
                              2.5,
                              -1234567.125,
                              1e20,
                              1e-7,
                              5e-324,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    const char* texts[] = {"plain",           "two\r\nlines", "lone\rcr", "own \x11\x1f pair",
                           "byte \x11 alone", "TRUE",         "false",    "2024/02/29",
                           "12.50",           "Smith, \"J\"", "a\r",      "\r\n"};
    int64_t index = g.Table.COLUMNS + 1;
    for (double v : numbers) {
        SetCellDouble(g, index, v);
        ++index;
    }
    for (const char* t : texts) SetCellText(g, index++, t);
    SetCellText(g, index, std::string(100, 'x').c_str());
    g.Table.Cells[index].CELLFCOLOR = 20;
    g.Table.Cells[index].CELLBCOLOR = 3;
    g.Table.Cells[index].CELLFONT = 21;
    g.Table.Cells[index].CELLICON = 4;
    g.Table.Cells[index].CELLMARK = 2;
    g.Table.Cells[index].CELLFORMAT = 9;
    g.Table.Cells[index].CELLEDIT = 3;
    g.Table.Cells[index].CELLWIDTH = 12;
    g.Table.Cells[index].CELLPRECISION = 5;
    g.Table.Cells[index].CELLJUSTIFY = 11;
    ++index;
    SetCellText(g, index++, std::string(3 << 20, 'y').c_str());
    SetCellType(g, index++, 5);
    // Rows as a host fills them: numbers with and without decimals, dates, texts.
    char text[64];
    for (int r = 10; r < 310; ++r)
        for (int c = 1; c <= g.Table.COLUMNS; ++c) {
            switch (c % 4) {
            case 0: std::snprintf(text, sizeof text, "item %d", r * 31 + c); break;
            case 1: std::snprintf(text, sizeof text, "%d.%02d", r * 7 % 100000 - 500, (r + c) % 100); break;
            case 2: std::snprintf(text, sizeof text, "20%02d/%02d/%02d", r % 50, r % 12 + 1, c + 10); break;
            default: std::snprintf(text, sizeof text, "%d", r * c); break;
            }
            SetCellText(g, CellIndexAt(g, r, c), text);
        }
    SetCellText(g, 0, "Pinned");
    g.View.Palette[20] = 0xFFFFFFFFu;
    g.View.Palette[127] = 0x123456;
}

TEST(StateWriterBytes, AGridOfEveryKindWritesTheSameBytes) {
    NewGrid n(7);
    FillEveryKind(n.g);
    const std::string text = GridStateText(n.g);
    // The bytes the writer gave before its lines were put straight into its block.
    EXPECT_EQ(text.size(), size_t{3316018});
    EXPECT_EQ(Fnv1a(text), uint64_t{573258549077758260u});
}

TEST(StateWriterBytes, ASinkTakingSmallPiecesGetsTheSameBytes) {
    NewGrid n(7);
    FillEveryKind(n.g);
    std::string pieces;
    size_t calls = 0;
    struct Context {
        std::string* out;
        size_t* calls;
    } context{&pieces, &calls};
    ASSERT_TRUE(WriteGridState(n.g, ByteSink{&context, [](void* c, const char* data, size_t size) {
                                                 auto& k = *static_cast<Context*>(c);
                                                 k.out->append(data, size);
                                                 ++*k.calls;
                                                 return true;
                                             }}));
    EXPECT_EQ(pieces, GridStateText(n.g));
    EXPECT_GE(calls, 2u);  // the big text makes the writer hand its bytes over more than once
}

// A sink that takes whole blocks and gives back a fresh one of the first size, full of bytes
// that must not show up in the output.
struct TakingSink {
    std::string out;
    size_t takes = 0, writes = 0, firstSize = 0;
    ByteSink Sink() {
        return ByteSink{this,
                        [](void* c, const char* data, size_t size) {
                            auto& k = *static_cast<TakingSink*>(c);
                            k.out.append(data, size);
                            ++k.writes;
                            return true;
                        },
                        [](void* c, std::vector<char>& block, size_t used) {
                            auto& k = *static_cast<TakingSink*>(c);
                            if (k.takes++ == 0) k.firstSize = block.size();
                            k.out.append(block.data(), used);
                            std::vector<char>(k.firstSize, '\x5a').swap(block);
                            return true;
                        }};
    }
};

TEST(StateWriterBytes, ASinkTakingWholeBlocksGetsTheSameBytes) {
    NewGrid n(7);
    FillEveryKind(n.g);
    TakingSink state;
    ASSERT_TRUE(WriteGridState(n.g, state.Sink()));
    EXPECT_EQ(state.out.size(), size_t{3316018});
    EXPECT_EQ(Fnv1a(state.out), uint64_t{573258549077758260u});
    EXPECT_GE(state.takes, 2u);
    EXPECT_EQ(state.writes, 0u);
    SetCellType(n.g, CellIndexAt(n.g, 9, 3), 1);
    n.g.Table.COLUMNWIDTH[4] = 0;
    TakingSink csv;
    ASSERT_TRUE(WriteCsvRows(n.g, ',', 0, csv.Sink()));
    EXPECT_EQ(csv.out.size(), size_t{3166280});
    EXPECT_EQ(Fnv1a(csv.out), uint64_t{8957045254762656306u});
    EXPECT_GE(csv.takes, 2u);
    EXPECT_EQ(csv.writes, 0u);
}

TEST(CsvBytes, AGridOfEveryKindExportsTheSameBytes) {
    NewGrid n(7);
    FillEveryKind(n.g);
    SetCellType(n.g, CellIndexAt(n.g, 9, 3), 1);  // a check box without text
    n.g.Table.COLUMNWIDTH[4] = 0;  // a hidden column
    const std::string text = CsvText(n.g, ',', 0);
    // The bytes the export gave before its fields were put straight into its block.
    EXPECT_EQ(text.size(), size_t{3166280});
    EXPECT_EQ(Fnv1a(text), uint64_t{8957045254762656306u});
    EXPECT_EQ(Fnv1a(CsvText(n.g, ';', 1)), uint64_t{9017030632286672590u});
}

}  // namespace
