// Cell texts in the grid's pool: copies, reuse of released places, long texts, the blocks' end.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cells/text_pool.h"
#include "cells/values.h"
#include "tests/native/grid_fixture.h"

namespace {

TEST(TextPool, CopiesAreSeparateAndReleasedPlacesServeTheSameLength) {
    TextPool pool;
    char* a = PoolText(pool, "alpha", 6);
    char* b = PoolText(pool, "bravo", 6);
    ASSERT_TRUE(a && b);
    EXPECT_STREQ(a, "alpha");
    EXPECT_STREQ(b, "bravo");
    EXPECT_NE(a, b);
    ReleasePoolText(pool, a);
    char* other = PoolText(pool, "go", 3);  // another length: a new place
    EXPECT_NE(other, a);
    char* c = PoolText(pool, "delta", 6);  // the same length takes the released place
    EXPECT_EQ(c, a);
    EXPECT_STREQ(c, "delta");
    EXPECT_STREQ(b, "bravo");
    EXPECT_EQ(pool.live, 3u);
}

TEST(TextPool, LongTextsAndManyTextsKeepTheirBytes) {
    TextPool pool;
    std::vector<std::pair<char*, std::string>> texts;
    for (int i = 0; i < 20000; ++i) {
        std::string t(static_cast<size_t>(1 + i % 150), static_cast<char>('a' + i % 26));
        t += std::to_string(i);
        texts.push_back({PoolText(pool, t.c_str(), t.size() + 1), t});
    }
    for (size_t i = 0; i < texts.size(); i += 2) ReleasePoolText(pool, texts[i].first);
    for (size_t i = 1; i < texts.size(); i += 2) EXPECT_EQ(texts[i].first, texts[i].second) << i;
    for (size_t i = 1; i < texts.size(); i += 2) ReleasePoolText(pool, texts[i].first);
    // The last text gone, every block goes back to the heap.
    EXPECT_EQ(pool.live, 0u);
    EXPECT_TRUE(pool.blocks.empty());
}

TEST(TextPool, StoreTextsLiveInTheGridsPoolAndGoWithTheirCells) {
    NewGrid n;  // five column titles (and no grid title)
    const size_t titles = n.g.Table.Texts.live;
    n.Fill(100);
    EXPECT_EQ(n.g.Table.Texts.live, titles + 500);
    StoreCellText(n.g, n.Index(3, 2), "");
    EXPECT_EQ(n.g.Table.Texts.live, titles + 499);
    ClearDataCells(n.g, true);
    EXPECT_EQ(n.g.Table.Texts.live, titles);
    EXPECT_EQ(n.Text(n.Index(0, 2)), "-2-");
}

TEST(TextPool, ANewShapeKeepsOnlyTheTitleAndGivesTheBlocksBack) {
    NewGrid n;
    SetCellText(n.g, 0, "Orders");
    n.Fill(2000);
    ASSERT_GT(n.g.Table.Texts.blocks.size(), 1u);
    ASSERT_TRUE(RebuildColumns(n.g, 3));
    EXPECT_EQ(n.Text(0), "Orders");
    EXPECT_EQ(n.g.Table.Texts.live, 1u);
    EXPECT_EQ(n.g.Table.Texts.blocks.size(), 1u);
}

}  // namespace
