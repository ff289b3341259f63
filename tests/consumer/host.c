/* host.c - a tiny C host of the grid control, written from the public header and docs/messages.md alone. */
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include "brintal.h"

static int failures = 0;

static void Check(int ok, const char* what) {
    if (!ok) {
        printf("c host: FAILED %s\n", what);
        ++failures;
    }
}

/* The whole content of a small file, or "" when it cannot be read. */
static const char* ReadSmallFile(const char* path) {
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
    LRESULT first;
    char text[64];
    int whole = 0;
    const char* csvPath = "consumer_c.csv";

    if (!LoadLibraryA("brintal.dll")) {
        printf("c host: FAILED brintal.dll did not load\n");
        return 1;
    }
    parent = CreateWindowExA(0, "STATIC", "C host", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, NULL, NULL, instance,
                             NULL);
    grid = CreateWindowExA(0, BRINTAL_CLASSNAMEA, "Orders", WS_CHILD | WS_VISIBLE, 10, 10, 600, 400, parent,
                           (HMENU)100, instance, NULL);
    Check(grid != NULL, "the grid window is created");

    SendMessageA(grid, BRM_SETCOLUMNS, MAKEWPARAM(2, 2), 0);
    SendMessageA(grid, BRM_SETCELLTEXT, 1, (LPARAM) "Item");
    SendMessageA(grid, BRM_SETCELLTEXT, 2, (LPARAM) "Qty");
    first = SendMessageA(grid, BRM_APPENDROW, 0, 0);
    Check(first == 3, "the first row starts at cell 3");
    SendMessageA(grid, BRM_SETCELLTEXT, (WPARAM)first, (LPARAM) "Anchor bolts");
    SendMessageA(grid, BRM_SETCELLTEXT, (WPARAM)(first + 1), (LPARAM) "1200");
    SendMessageA(grid, BRM_REFRESH, 0, 0);

    Check(SendMessageA(grid, BRM_GETROWS, 0, 0) == 1, "one row");
    Check(SendMessageA(grid, BRM_GETCELLTEXTLENGTH, (WPARAM)first, 0) == 12, "text length");
    SendMessageA(grid, BRM_GETCELLTEXT, (WPARAM)first, (LPARAM)text);
    Check(strcmp(text, "Anchor bolts") == 0, "text read back");
    Check(SendMessageA(grid, BRM_GETCELLTYPE, (WPARAM)(first + 1), 0) == BRCT_NUMBER, "1200 is a number");
    SendMessageA(grid, BRM_GETCELLINT, (WPARAM)(first + 1), (LPARAM)&whole);
    Check(whole == 1200, "the number read back");
    SendMessageA(grid, BRM_SETCELLFCOLOR, (WPARAM)first, BRC_RED);
    Check(SendMessageA(grid, BRM_GETCELLFCOLOR, (WPARAM)first, 0) == BRC_RED, "text colour");
    Check(SendMessageA(grid, BRM_GETBUILD, 0, 0) == BRINTAL_VERSION_PATCH, "build number is the patch number");

    DeleteFileA(csvPath);
    SendMessageA(grid, BRM_EXPORTCSV, BREX_TOFILE | BREX_QUIET | BREX_SEPARATORCHAR(';'), (LPARAM)csvPath);
    Check(strcmp(ReadSmallFile(csvPath), "Item;Qty\r\nAnchor bolts;1200.00\r\n") == 0, "the exported file");

    DestroyWindow(parent);
    if (failures == 0) printf("c host: ok (Brintal %s)\n", BRINTAL_VERSION_STRING);
    return failures == 0 ? 0 : 1;
}
