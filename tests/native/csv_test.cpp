// CSV export's file format: quoting, separators, title rows and hidden columns.
#include <gtest/gtest.h>

#include <string>

#include "cells/store.h"
#include "exchange/csv.h"

namespace {

struct FieldCase {
    const char* text;
    const char* written;
};

TEST(Csv, FieldsAreQuotedOnlyForCommaQuoteOrLineFeed) {
    const FieldCase cases[] = {{"plain", "plain"},           {"a, b", "\"a, b\""},
                               {"5\"", "\"5\"\"\""},         {"two\r\nlines", "\"two\nlines\""},
                               {"lone\rcr", "lone\rcr"},     {"a;b", "a;b"},
                               {"lf\nonly", "\"lf\nonly\""}, {"", ""},
                               {"\"", "\"\"\"\""},           {"cr\r\n\"q\"", "\"cr\n\"\"q\"\"\""}};
    for (const FieldCase& c : cases) {
        std::string out;
        AppendCsvField(out, c.text);
        EXPECT_EQ(out, c.written) << c.text;
    }
    std::string out;
    AppendCsvField(out, nullptr);
    EXPECT_EQ(out, "");
}

// The rule written out byte by byte: quotes only for a comma, a quote or an LF; inside them each
// quote doubled and a CR directly before an LF left out.
std::string QuotedByTheRule(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string out = "\"";
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '"') out += '"';
        out += text[i];
    }
    return out + "\"";
}

// Texts are copied several bytes at a time, so every special byte is tried at every place of
// texts up to three words long, alone and with a second one after it.
TEST(Csv, SpecialBytesAtEveryPlaceAreQuotedByTheRule) {
    const char* specials[] = {",", "\"", "\n", "\r\n", "\r", "\"\"", "\r\r\n"};
    for (size_t length = 0; length <= 24; ++length)
        for (size_t at = 0; at <= length; ++at)
            for (const char* first : specials)
                for (const char* second : {"", "\"", "\r\n", "x"}) {
                    std::string text(length, 'a');
                    text.insert(at, first);
                    text.insert(text.size() - (length - at) / 2, second);
                    std::string out;
                    AppendCsvField(out, text.c_str());
                    ASSERT_EQ(out, QuotedByTheRule(text)) << length << " " << at;
                }
}

TEST(Csv, LongTextsAreWrittenWhole) {
    const std::string text(5000, '"');
    std::string out;
    AppendCsvField(out, text.c_str());
    EXPECT_EQ(out.size(), 2 + 2 * text.size());
}

class CsvGrid : public ::testing::Test {
protected:
    void SetUp() override {
        // Two columns, titles Name and Qty, two data rows.
        g.Table.COLUMNS = g.Table.VISIBLECOLUMNS = 2;
        g.Table.COLUMNORDER = {0, 1, 2};
        g.Table.COLUMNWIDTH = {0, 60, 60};
        ASSERT_TRUE(ReplaceStore(g, 7));
        const char* texts[] = {nullptr, "Name", "Qty", "Bolt", "5", "Nut", "12"};
        for (int i = 1; i <= 6; ++i) StoreCellText(g, i, texts[i]);
    }
    CGrid g;
};

TEST_F(CsvGrid, WritesTitlesAndRowsWithCrLf) {
    EXPECT_EQ(CsvText(g, ',', 0), "Name,Qty\r\nBolt,5\r\nNut,12\r\n");
    EXPECT_EQ(CsvText(g, ',', 1), "Bolt,5\r\nNut,12\r\n");
    EXPECT_EQ(CsvText(g, ';', 0), "Name;Qty\r\nBolt;5\r\nNut;12\r\n");
}

TEST_F(CsvGrid, FollowsTheDisplayOrderAndSkipsZeroWidthColumns) {
    g.Table.COLUMNORDER = {0, 2, 1};
    EXPECT_EQ(CsvText(g, ',', 1), "5,Bolt\r\n12,Nut\r\n");
    g.Table.COLUMNWIDTH[2] = 0;
    EXPECT_EQ(CsvText(g, ',', 1), "Bolt\r\nNut\r\n");
    EXPECT_EQ(LastExportedPosition(g), 2);
    g.Table.COLUMNWIDTH[1] = 0;
    EXPECT_EQ(LastExportedPosition(g), 0);
}

// A check box (a boolean cell without text) exports as the word it stands for; a boolean cell
// with a text, and a text-less cell of any other type, export as before.
TEST_F(CsvGrid, BooleanCellsWithoutTextExportAsTheirWord) {
    struct Case {
        const char* text;
        int type;
        const char* field;
    } cases[] = {
        {nullptr, 0, "FALSE"}, {nullptr, 1, "TRUE"}, {"true", 1, "true"}, {"no", 0, "no"},
        {nullptr, 2, ""},      {nullptr, 5, ""},     {nullptr, 127, ""},
    };
    for (const Case& c : cases) {
        StoreCellText(g, 4, c.text);
        g.Table.Cells[4].CELLTYPE = static_cast<uint8_t>(c.type);
        EXPECT_EQ(CsvText(g, ',', 1), std::string("Bolt,") + c.field + "\r\nNut,12\r\n") << c.type;
    }
}

TEST_F(CsvGrid, ZeroWidthColumnBetweenVisibleOnesLeavesNoEmptyField) {
    g.Table.COLUMNS = g.Table.VISIBLECOLUMNS = 3;
    g.Table.COLUMNORDER = {0, 1, 2, 3};
    g.Table.COLUMNWIDTH = {0, 60, 0, 60};
    ASSERT_TRUE(ReplaceStore(g, 10));
    g.Table.ROWS = g.Table.LastUsedRow = 0;
    const char* texts[] = {nullptr, "a", "b", "c", "1", "2", "3"};
    for (int i = 1; i <= 6; ++i) StoreCellText(g, i, texts[i]);
    EXPECT_EQ(CsvText(g, ',', 0), "a,c\r\n1,3\r\n");
    g.Table.VISIBLECOLUMNS = 2;  // only the first two positions are shown
    EXPECT_EQ(CsvText(g, ',', 0), "a\r\n1\r\n");
}

}  // namespace

namespace {

TEST_F(CsvGrid, AWriteThatFailsIsReported) {
    const ByteSink refusing{nullptr, [](void*, const char*, size_t) { return false; }};
    EXPECT_FALSE(WriteCsvRows(g, ',', 0, refusing));
    std::string text;
    EXPECT_TRUE(WriteCsvRows(g, ',', 0, StringSink(text)));
}

}  // namespace
