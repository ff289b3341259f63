// What the grid's side and the client's side of the accessibility tests agree on: the table the
// host builds, the requests the client posts to the host and the scenes the client plays.
#pragma once

#include <windows.h>

// The client posts this registered message to the host window with a request in wParam.
constexpr const char* SceneRequestName = "BrintalAccessSceneRequest";
enum SceneRequest : WPARAM {
    RequestSortDescending = 1,  // sort the rows descending by column 1
    RequestSetTextByMessage = 2,  // the host stores "by host" into cell (1, 2)
    RequestDeleteLastRow = 3,
    RequestDestroyGrid = 4,
    RequestSwapFirstColumns = 5,  // columns 1 and 2 exchange their display positions
};

// The table: 4 columns, the 4th hidden (width 0); row numbers shown; titles 20 pixels high, rows
// 22 (+1 for the grid line); 30 rows of which 10 fit. The grid title is "Cities".
constexpr int SceneColumns = 4;
constexpr int SceneRows = 30;
constexpr int SceneWidths[SceneColumns] = {120, 90, 70, 0};
constexpr int SceneTitleHeight = 20;  // at least: a larger font grows it
constexpr int SceneRowHeight = 22;
constexpr const char* SceneTitles[SceneColumns] = {"City", "Population", "Capital", "Hidden"};
// Rows 1 to 5; rows 6 on hold "Town n", "n", "FALSE", "secret".
constexpr const char* SceneCells[5][SceneColumns] = {{"Lisbon", "545000", "TRUE", "secret"},
                                                     {"Porto", "232000", "FALSE", "secret"},
                                                     {"Braga", "193000", "FALSE", "secret"},
                                                     {"Faro", "61000", "FALSE", "secret"},
                                                     {"Press me", "7", "TRUE", "secret"}};
// Row 5, column 1 is a button cell; row 4, column 2 is read-only; column 3 toggles; the rest edit
// in a box. The cursor starts on row 1, column 1, the grid focused.
