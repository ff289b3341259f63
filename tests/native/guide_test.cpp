// The guide and the reference name everything a host can meet: every message of the catalogue, every
// notification and every key of the state file, read from the headers and the code at test time.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "brintal_codes.h"
#include "brintal_messages.h"
#include "cells/column_defaults.h"
#include "exchange/state_keys.h"
#include "exchange/state_writer.h"
#include "grid_fixture.h"

namespace {

std::string ReadDocument(const std::string& name) {
    std::ifstream in(std::string(BRINTAL_SOURCE_DIR) + "/docs/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsNamePart(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// True when the document holds the name as a whole word: BRM_SETCOLUMN is not found in BRM_SETCOLUMNS.
bool Names(const std::string& document, const std::string& name) {
    for (size_t at = document.find(name); at != std::string::npos; at = document.find(name, at + 1)) {
        const bool before = at > 0 && IsNamePart(document[at - 1]);
        const size_t end = at + name.size();
        const bool after = end < document.size() && IsNamePart(document[end]);
        if (!before && !after) return true;
    }
    return false;
}

struct CatalogueMessage {
    int number;
    std::string name;
};

std::vector<CatalogueMessage> Messages() {
#define MESSAGE_ENTRY(number, name, handler, folder, w, l, answer, text) {number, "BRM_" #name},
    return {BRINTAL_MESSAGES(MESSAGE_ENTRY)};
#undef MESSAGE_ENTRY
}

std::vector<std::string> Notifications() {
#define NOTIFICATION_ENTRY(code, name, mode, text) "BRN_" #name,
    std::vector<std::string> names = {BRINTAL_NOTIFICATIONS(NOTIFICATION_ENTRY)};
#undef NOTIFICATION_ENTRY
    names.push_back("BRN_KEYCODE");
    return names;
}

// A grid whose state file holds every line the writer can write: settings away from their
// defaults where a key is written only then, every cell attribute changed, a number, a type other
// than the default and a text that needs the exact form.
std::string EveryKindOfStateFile() {
    NewGrid n(3);
    CGrid& g = n.g;
    g.Settings.SILENT = 1;
    g.Settings.COLUMNDEFAULTS = g.Settings.EDITVALIDATION = g.Settings.COLUMNDRAG = 1;
    g.Settings.FIXEDROWS = 1;
    for (int bit = 0; bit < ColumnDefaultBitCount; ++bit) SetRememberedValue(g, 2, bit, 1);
    StoreCellText(g, n.Index(1, 1), "a lone\rCR");
    GridCell& c = g.Table.Cells[n.Index(1, 1)];
    for (uint8_t GridCell::*field :
         {&GridCell::CELLFCOLOR, &GridCell::CELLBCOLOR, &GridCell::CELLJUSTIFY, &GridCell::CELLFONT,
          &GridCell::CELLICON, &GridCell::CELLMARK, &GridCell::CELLFORMAT, &GridCell::CELLEDIT,
          &GridCell::CELLWIDTH, &GridCell::CELLPRECISION})
        c.*field = 1;
    c.CELLTYPE = 3;
    c.CELLDNUM = 1.5;
    return GridStateText(g);
}

// Every key name the state file can hold: the setting and attribute tables, and what the writer
// writes for a grid that uses every line ("305_COLUMNWIDTH" of "305_COLUMNWIDTH[2]=60").
std::set<std::string> StateFileKeys() {
    std::set<std::string> keys;
    auto add = [&keys](int key, const char* name) {
        char head[16];
        std::snprintf(head, sizeof head, "%03d_", key);
        keys.insert(head + std::string(name));
    };
    size_t count = 0;
    const SettingKey* settings = SettingKeys(count);
    for (size_t i = 0; i < count; ++i) add(settings[i].key, settings[i].name);
    const CellAttributeKey* attributes = CellAttributeKeys(count);
    for (size_t i = 0; i < count; ++i) add(attributes[i].key, attributes[i].name);
    const ColumnDefaultKey* remembered = ColumnDefaultKeys(count);
    for (size_t i = 0; i < count; ++i) add(remembered[i].key, remembered[i].name);
    std::istringstream lines(EveryKindOfStateFile());
    const std::regex keyLine("^([0-9]{3}_[A-Z]+)[\\[=]");
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, keyLine)) keys.insert(m[1]);
    }
    return keys;
}

const std::string Guide = ReadDocument("guide.md");
const std::string Reference = ReadDocument("messages.md");

TEST(Guide, IsThere) {
    ASSERT_FALSE(Guide.empty()) << "docs/guide.md cannot be read";
    ASSERT_FALSE(Reference.empty()) << "docs/messages.md cannot be read";
}

TEST(Guide, NamesEveryMessageAndTheReferenceDetailsIt) {
    for (const CatalogueMessage& m : Messages()) {
        EXPECT_TRUE(Names(Guide, m.name))
            << m.name << " is missing from docs/guide.md (\"Messages by task\")";
        const std::string heading = "\n### " + std::to_string(m.number) + " " + m.name + "\n";
        EXPECT_NE(Reference.find(heading), std::string::npos)
            << m.name << " has no details in docs/messages.md";
    }
}

TEST(Guide, NamesEveryNotification) {
    for (const std::string& name : Notifications())
        EXPECT_TRUE(Names(Guide, name)) << name << " is missing from docs/guide.md (\"Notifications\")";
}

TEST(Guide, NamesEveryKeyOfTheStateFile) {
    const std::set<std::string> keys = StateFileKeys();
    // The writer's own lines besides the tables are found too.
    for (const char* expected :
         {"201_COLUMNS", "300_COLOR", "400_CELLINDEX", "412_CELLDNUM", "414_CELLTEXTEXACT", "503_HOMECOLUMN",
          "601_SILENT", "607_COLUMNDEFAULTS", "610_FIXEDROWS", "651_DEFAULTTYPE", "666_INTERPRETDATES"})
        EXPECT_TRUE(keys.count(expected)) << expected << " was not found in the tables or the written file";
    for (const std::string& key : keys)
        EXPECT_TRUE(Names(Guide, key)) << key << " is missing from docs/guide.md (\"The state file\")";
}

}  // namespace
