// A paste with edit validation on (BRM_SETEDITVALIDATION): notification 4 asks about every piece
// before it is stored, with the real clipboard and Ctrl+V; a refused piece counts like a piece a
// restriction refused, and a parent that destroys or re-shapes the grid while asked stops it.
#include <string>
#include <vector>

#include "clipboard.h"
#include "dialogs.h"
#include "host.h"
#include "input.h"

namespace {

// Three columns and three rows of texts r<row>c<column>, pasting allowed, validation on.
class PasteValidation : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        ASSERT_TRUE(CreateGrid());
        Send(BRM_SETCOLUMNS, 3);
        for (int r = 1; r <= 3; ++r) {
            const LRESULT first = Send(BRM_APPENDROW);
            for (int c = 0; c < 3; ++c)
                SendText(BRM_SETCELLTEXT, first + c,
                         ("r" + std::to_string(r) + "c" + std::to_string(c + 1)).c_str());
        }
        Send(BRM_ALLOWPASTE, 1);
        Send(BRM_SETEDITVALIDATION, 1);
        Send(BRM_SETCURSORCELL, 4);
        PumpMessages();
    }
    // Ctrl+V with a watchdog for the boxes; the thread's last error after the key.
    DWORD Paste(std::vector<SeenDialog>& seen) {
        DialogWatcher watcher;
        const DWORD error = PressKey(host, grid, 'V', WithCtrl);
        PumpMessages();
        seen = watcher.Seen();
        return error;
    }
    struct Question {
        int cell;
        std::string text;
    };
    std::vector<Question> questions;
    // Refuses the pieces whose text is in refused.
    void AnswerQuestions(std::vector<std::string> refused) {
        record.onNotification = [this, refused](const Notification& n) {
            if (n.code != BRN_ENDEDIT) return;
            char text[64] = {};
            Send(BRM_GETEDITTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
            questions.push_back({static_cast<int>(Send(BRM_GETEDITCELL)), text});
            bool no = false;
            for (const std::string& r : refused) no = no || r == text;
            record.answer = no ? 1 : 0;
        };
    }
};

TEST_F(PasteValidation, EveryPieceIsAskedAboutAndARefusedOneStaysOut) {
    PutOnClipboard(host, "a\tb\r\nc\td");
    AnswerQuestions({"b"});
    record.Clear();
    std::vector<SeenDialog> seen;
    const DWORD error = Paste(seen);
    EXPECT_EQ(CellText(4), "a");
    EXPECT_EQ(CellText(5), "r1c2") << "refused";
    EXPECT_EQ(CellText(7), "c");
    EXPECT_EQ(CellText(8), "d");
    ASSERT_EQ(questions.size(), 4u);
    const int cells[] = {4, 5, 7, 8};
    const char* texts[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(questions[i].cell, cells[i]) << i;
        EXPECT_EQ(questions[i].text, texts[i]) << i;
    }
    const std::vector<int> expected = {BRN_ENDEDIT,     BRN_CELLCHANGED, BRN_ENDEDIT,     BRN_ENDEDIT,
                                       BRN_CELLCHANGED, BRN_ENDEDIT,     BRN_CELLCHANGED, BRN_PASTED};
    std::vector<int> heard;
    for (int code : record.Codes())
        if (code == BRN_ENDEDIT || code == BRN_CELLCHANGED || code == BRN_PASTED) heard.push_back(code);
    EXPECT_EQ(heard, expected);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "RESTRICTIONVIOLATION");
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_INVALID_DATA));
}

TEST_F(PasteValidation, APieceTheRestrictionRefusesIsNotAskedAbout) {
    Send(BRM_SETCELLRESTRICTION, 5, 2);  // digits only
    Send(BRM_SETSILENT, 1);
    PutOnClipboard(host, "a\tb");
    AnswerQuestions({});
    std::vector<SeenDialog> seen;
    EXPECT_EQ(Paste(seen), static_cast<DWORD>(ERROR_INVALID_DATA));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, "a");
    EXPECT_TRUE(seen.empty()) << "silent";
}

TEST_F(PasteValidation, OffNothingIsAsked) {
    Send(BRM_SETEDITVALIDATION, 0);
    PutOnClipboard(host, "x\ty");
    AnswerQuestions({"x", "y"});
    std::vector<SeenDialog> seen;
    EXPECT_EQ(Paste(seen), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(CellText(4), "x");
    EXPECT_EQ(CellText(5), "y");
}

TEST_F(PasteValidation, AParentThatReshapesTheGridWhileAskedStopsThePaste) {
    PutOnClipboard(host, "a\tb\tc");
    record.onNotification = [this](const Notification& n) {
        if (n.code == BRN_ENDEDIT && Send(BRM_GETEDITCELL) == 5) Send(BRM_INSERTROW, 1);
    };
    std::vector<SeenDialog> seen;
    Paste(seen);
    // Row 1 moved down to row 2; "a" went in before the insert, "b" and "c" never.
    EXPECT_EQ(CellText(7), "a");
    EXPECT_EQ(CellText(8), "r1c2");
    EXPECT_EQ(CellText(9), "r1c3");
    EXPECT_EQ(CellText(5), "");
}

TEST_F(PasteValidation, AParentThatDestroysTheGridWhileAskedEndsThePaste) {
    PutOnClipboard(host, "a\tb\tc");
    record.onNotification = [this](const Notification& n) {
        if (n.code == BRN_ENDEDIT && Send(BRM_GETEDITCELL) == 5) DestroyWindow(grid);
    };
    std::vector<SeenDialog> seen;
    Paste(seen);
    EXPECT_FALSE(IsWindow(grid));
    EXPECT_TRUE(seen.empty());
}

}  // namespace
