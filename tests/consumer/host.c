/* host.c - a tiny C host of the grid control, written from the public headers and docs/messages.md. */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include "brintal.h"

/* Drives one grid through the public C macros: loads the DLL, creates a parent that is not shown
   and a grid inside it, fills cells, reads them back, saves and exports, then repeats a text in
   UTF-8 mode. The steps build on each other, so a cell written early is what later reads and the
   exported file are compared with. Check only counts a failure here and lets the run go on, so one
   run can report several; main turns the count into the exit code. */
static int failures = 0;

static void Check(int ok, const char* what) {
    if (!ok) {
        printf("c host: FAILED %s\n", what);
        ++failures;
    }
}

/* The whole content of a small file, or "" when it cannot be read. */
static const char* ReadSmallFile(const char* path) {
    /* Static, so the returned pointer outlives the call, but the next call overwrites it. One byte
       is kept for the terminator, which cuts a longer file at 1023 bytes. */
    static char content[1024];
    size_t length = 0;
    FILE* file = fopen(path, "rb");
    if (file) {
        length = fread(content, 1, sizeof content - 1, file);
        fclose(file);
    }
    content[length] = '\0';
    return content;
}

int main(void) {
    HINSTANCE instance = GetModuleHandleA(NULL);
    HWND parent;
    HWND grid;
    int first;
    double half = 0.5;
    char text[64];
    char* title;
    int whole = 0;
    const char* csvPath = "consumer_c.csv";
    const char* statePath = "consumer_c.state";

    /* Nothing else in this program registers the grid's window class, so the DLL has to be in the
       process before a window of that class is created. */
    if (!LoadLibraryA("brintal.dll")) {
        printf("c host: FAILED brintal.dll did not load\n");
        return 1;
    }
    parent = CreateWindowExA(0, "STATIC", "C host", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, NULL, NULL, instance,
                             NULL);
    grid = CreateWindowExA(0, BRINTAL_CLASSNAMEA, "Orders", WS_CHILD | WS_VISIBLE, 10, 10, 600, 400, parent,
                           (HMENU)100, instance, NULL);
    Check(grid != NULL, "the grid window is created");

    Brintal_SetColumns(grid, 2, 2, 0);
    Brintal_SetCellText(grid, 1, "Item");
    Brintal_SetCellText(grid, 2, "Qty");
    /* Cells are numbered through the rows, titles first: with two columns the titles are cells 1
       and 2, so this row is cells 3 and 4 and the next one 5 and 6. */
    first = Brintal_AppendRow(grid);
    Check(first == 3, "the first row starts at cell 3");
    Brintal_SetCellText(grid, first, "Anchor bolts");
    Brintal_SetCellText(grid, first + 1, "1200");
    Brintal_SetCellDouble(grid, Brintal_AppendRow(grid) + 1, &half);
    Brintal_Refresh(grid);

    Check(Brintal_GetRows(grid) == 2, "two rows");
    Check(Brintal_GetCellTextLength(grid, first) == 12, "text length");
    /* No buffer size is passed, so text must already have room for the 12 bytes and their
       terminator. */
    Brintal_GetCellText(grid, first, text);
    Check(strcmp(text, "Anchor bolts") == 0, "text read back");
    Check(Brintal_GetCellType(grid, first + 1) == BRCT_NUMBER, "1200 is a number");
    Brintal_GetCellInt(grid, first + 1, &whole);
    Check(whole == 1200, "the number read back");
    Brintal_SetCellFColor(grid, first, BRC_RED);
    Check(Brintal_GetCellFColor(grid, first) == BRC_RED, "text colour");
    Check(Brintal_GetBuild(grid, FALSE) == BRINTAL_VERSION_PATCH, "build number is the patch number");
    Check(Brintal_CompareCellText(grid, first, "Anchor") == 1, "comparison with a text");

    /* The documented read of any text, the grid title (cell 0) too: its length, then length + 1 bytes. */
    title = (char*)malloc((size_t)Brintal_GetCellTextLength(grid, 0) + 1);
    Check(title != NULL, "room for the title");
    if (title) {
        Brintal_GetCellText(grid, 0, title);
        Check(strcmp(title, "Orders") == 0, "the grid title read back");
        free(title);
    }

    /* A macro whose answer is not needed stands alone. */
    DeleteFileA(statePath);
    Brintal_SaveState(grid, statePath);
    /* The file was deleted just before the save, so finding it proves that this save wrote it. */
    Check(GetFileAttributesA(statePath) != INVALID_FILE_ATTRIBUTES, "the state saved by a plain statement");

    DeleteFileA(csvPath);
    Check(Brintal_ExportCsv(grid, BREX_TOFILE | BREX_QUIET | BREX_SEPARATORCHAR(';'), csvPath) == TRUE,
          "the export answers that it wrote the file");
    Check(strcmp(ReadSmallFile(csvPath), "Item;Qty\r\nAnchor bolts;1200.00\r\n;0.50\r\n") == 0,
          "the exported file");

    /* UTF-8 mode, the guide's pattern for C: UTF-16 to UTF-8 before a text goes in, and back after. */
    Check(Brintal_SetUtf8(grid, TRUE) == FALSE && Brintal_GetUtf8(grid) == TRUE, "UTF-8 mode switched on");
    /* The length -1 makes the conversion include the terminator: two characters of three bytes
       each, then NUL, 7 bytes in all. */
    WideCharToMultiByte(CP_UTF8, 0, L"\u6771\u4eac", -1, text, sizeof text, NULL, NULL);
    Brintal_SetCellText(grid, first, text);
    Check(Brintal_GetCellTextLength(grid, first) == 6, "six bytes of UTF-8");
    Brintal_GetCellText(grid, first, text);
    {
        wchar_t wide[8] = {0};
        MultiByteToWideChar(CP_UTF8, 0, text, -1, wide, 8);
        Check(wcscmp(wide, L"\u6771\u4eac") == 0, "the text read back whole");
    }
    /* The switch answers with the mode it replaces: FALSE when turned on above, TRUE here. */
    Check(Brintal_SetUtf8(grid, FALSE) == TRUE, "back to ANSI mode");

    DestroyWindow(parent);
    if (failures == 0) printf("c host: ok (Brintal %s)\n", BRINTAL_VERSION_STRING);
    return failures == 0 ? 0 : 1;
}
