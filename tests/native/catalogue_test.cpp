// The message catalogue as the platform-free code sees it: numbers, kinds and descriptions.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "brintal_messages.h"

namespace {

// One catalogue line as data, so that the tests can walk through all messages. The kinds and the
// answer are the BRARG_ and BRANS_ constants; the other columns are kept as text.
struct Entry {
    int number;
    const char* name;
    const char* handler;
    const char* folder;
    int wkind, lkind, answer;
    const char* text;
};

// Turns one line of the message list into an Entry. The # operator makes strings of the names, and
// ## joins the kind to its prefix, so CELL becomes BRARG_CELL and a kind without such a constant
// does not compile.
#define CATALOGUE_ENTRY(number, name, handler, folder, wkind, lkind, answer, text) \
    {number, #name, #handler, #folder, BRARG_##wkind, BRARG_##lkind, BRANS_##answer, text},
const Entry Catalogue[] = {BRINTAL_MESSAGES(CATALOGUE_ENTRY)};
#undef CATALOGUE_ENTRY

TEST(MessageCatalogue, CountIsTheNumberOfEntries) {
    // Compares the lines really expanded with the constant the header gives to hosts; adding a
    // message means changing both expectations here.
    EXPECT_EQ(sizeof(Catalogue) / sizeof(Catalogue[0]), 250u);
    EXPECT_EQ(static_cast<int>(BRINTAL_MESSAGE_COUNT), 250);
}

TEST(MessageCatalogue, ConstantsCarryTheNumbersHostsCompiledIn) {
    // Written as plain numbers on purpose: a host has them built in, so a message that moves
    // breaks it even if the header still agrees with itself.
    EXPECT_EQ(BRM_SETICON, 1025);
    EXPECT_EQ(BRM_SETCOLUMNS, 1051);
    EXPECT_EQ(BRM_SHOWTOOLBAR, 1036);
    EXPECT_EQ(BRM_SETCELLTEXT, 1055);
    EXPECT_EQ(BRM_SORTASCENDING, 1133);
    EXPECT_EQ(BRM_GETSELECTIONACTIVE, 1268);
    EXPECT_EQ(BRM_SETSILENT, 1280);
    EXPECT_EQ(BRM_SETUTF8, 1281);
    EXPECT_EQ(BRM_GETUTF8, 1291);
    EXPECT_EQ(BRM_SETVIRTUALMODE, 1284);
    EXPECT_EQ(BRM_SETVIRTUALROWCOUNT, 1285);
    EXPECT_EQ(BRM_SETCOLUMNDEFAULTS, 1286);
    EXPECT_EQ(BRM_SETEDITVALIDATION, 1287);
    EXPECT_EQ(BRM_SETCOLUMNDRAG, 1288);
    EXPECT_EQ(BRM_SETFIXEDROWS, 1289);
    EXPECT_EQ(BRM_BEEP, 2024);
    EXPECT_EQ(BRM_COPYCELLTEXT, 11125);
}

TEST(MessageCatalogue, EveryEntryNamesItsHandlerFolderAndDescribesItself) {
    const std::set<std::string> folders = {"module", "render", "interact", "exchange"};
    std::set<std::string> handlers;
    for (const Entry& e : Catalogue) {
        EXPECT_TRUE(folders.count(e.folder)) << e.name << " in " << e.folder;
        // insert reports false in its second member when the name is there already, so two
        // messages sharing a handler fail here.
        EXPECT_TRUE(handlers.insert(e.handler).second) << e.handler;
        EXPECT_GT(std::strlen(e.text), 10u) << e.name;
        // A description must stay on one line.
        EXPECT_EQ(std::strchr(e.text, '\n'), nullptr) << e.name;
    }
}

TEST(MessageCatalogue, KindsOfSampleMessages) {
    struct Sample {
        int number;
        int wkind, lkind, answer;
    };
    const Sample samples[] = {
        {1055, BRARG_CELL, BRARG_TEXT, BRANS_NONE},
        {1102, BRARG_CELL, BRARG_BUFFER, BRANS_NONE},
        {1051, BRARG_COLUMNCOUNTS, BRARG_COUNT, BRANS_NONE},
        {1181, BRARG_TABLEINDEX, BRARG_COLORREF, BRANS_NONE},
        {1036, BRARG_SWITCH, BRARG_IGNORED, BRANS_NONE},
        {1042, BRARG_IGNORED, BRARG_IGNORED, BRANS_INDEX},
        {1132, BRARG_IGNORED, BRARG_IGNORED, BRANS_UNSIGNED},
        {1167, BRARG_CELL, BRARG_DOUBLEIN, BRANS_NONE},
        {1203, BRARG_CELL, BRARG_SERIAL, BRANS_STATUS},
        {1184, BRARG_TABLEINDEX, BRARG_IGNORED, BRANS_HANDLE},
        {1190, BRARG_IGNORED, BRARG_HANDLE, BRANS_STATUS},
        {1280, BRARG_SWITCH, BRARG_IGNORED, BRANS_STATUS},
        {1283, BRARG_NUMBER, BRARG_IGNORED, BRANS_NUMBER},
        {1290, BRARG_SWITCH, BRARG_IGNORED, BRANS_STATUS},
    };
    for (const Sample& s : samples) {
        const Entry* found = nullptr;
        for (const Entry& e : Catalogue)
            if (e.number == s.number) found = &e;
        // ASSERT ends the test when the number is not in the catalogue; the checks below read
        // through the pointer.
        ASSERT_NE(found, nullptr) << s.number;
        EXPECT_EQ(found->wkind, s.wkind) << found->name;
        EXPECT_EQ(found->lkind, s.lkind) << found->name;
        EXPECT_EQ(found->answer, s.answer) << found->name;
    }
}

}  // namespace
