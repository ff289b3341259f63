// Records the messages a grid receives, itself included, through a subclass set before its creation.
#pragma once

#include <windows.h>

#include <ostream>
#include <vector>

struct GridMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const GridMessage& o) const {
        return message == o.message && wParam == o.wParam && lParam == o.lParam;
    }
};
std::ostream& operator<<(std::ostream& out, const GridMessage& m);

// While one exists, every grid window created on this thread is subclassed before it handles
// WM_CREATE; Attach subclasses a grid made earlier. Every grid message (number 1025 and above) that
// reaches a subclassed grid is recorded, the ones the grid sends itself in the order it sends them.
class GridMessageLog {
public:
    GridMessageLog();
    ~GridMessageLog();
    GridMessageLog(const GridMessageLog&) = delete;
    GridMessageLog& operator=(const GridMessageLog&) = delete;

    void Attach(HWND grid);
    // The messages recorded since the last call.
    std::vector<GridMessage> Take();

private:
    HHOOK hook = nullptr;
};
