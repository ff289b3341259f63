// Answers the dialogs and message boxes a grid opens during a test, recording what they showed.
#include "dialogs.h"

#include <cstdio>
#include <fstream>
#include <sstream>

// Lets a test run code that blocks in a modal dialog: a second thread polls the windows of the
// thread that built the watcher, and records and answers what it finds. Watch picks a dialog,
// Answer notes its texts, takes the next queued answer and posts the button press, and Seen hands
// out a copy under the lock both threads share. The destructor stops and joins the thread. The
// rest gives a test a temporary folder of its own and whole-file reads and writes.
bool SeenDialog::Shows(const std::string& text) const {
    for (const std::string& t : texts)
        if (t == text) return true;
    return false;
}

// The thread id is taken here because inside Watch it would be the watcher's own. The thread
// starts last, as watcher_ is declared last, so Watch finds the other members built.
DialogWatcher::DialogWatcher(std::vector<DialogAnswer> answers)
    : thread_(GetCurrentThreadId()), answers_(std::move(answers)), watcher_([this] { Watch(); }) {}

DialogWatcher::~DialogWatcher() {
    stop_ = true;
    watcher_.join();
}

std::vector<SeenDialog> DialogWatcher::Seen() {
    std::lock_guard<std::mutex> hold(lock_);
    return seen_;
}

namespace {

std::string ClassOf(HWND window) {
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string TextOf(HWND window) {
    char text[1024] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

}  // namespace

void DialogWatcher::Watch() {
    while (!stop_) {
        HWND found = nullptr;
        EnumThreadWindows(
            thread_,
            [](HWND window, LPARAM context) {
                // Message boxes and common dialogs share the system dialog class #32770. Returning
                // FALSE ends the enumeration at the first visible one.
                if (IsWindowVisible(window) && ClassOf(window) == "#32770") {
                    *reinterpret_cast<HWND*>(context) = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        // An answered dialog can stay visible for a few polls while it closes; last_ keeps it from
        // using up a second answer.
        if (found && !(found == last_ && IsWindow(found))) {
            Sleep(50);  // let the dialog finish its start-up
            Answer(found);
            last_ = found;
        }
        Sleep(10);
    }
}

void DialogWatcher::Answer(HWND dialog) {
    SeenDialog seen;
    seen.caption = TextOf(dialog);
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM context) {
            const std::string type = ClassOf(child);
            if (type == "Static" || type == "Edit") {
                const std::string text = TextOf(child);
                if (!text.empty()) reinterpret_cast<SeenDialog*>(context)->texts.push_back(text);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&seen));
    DialogAnswer answer;
    {
        // The dialog is recorded before its button is pressed, so a test that resumes after the
        // dialog closes already finds it in Seen.
        std::lock_guard<std::mutex> hold(lock_);
        seen_.push_back(seen);
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.erase(answers_.begin());
        }
    }
    if (!answer.fileName.empty()) {
        // The file name box of the old-style and of the explorer-style save dialog.
        if (!SetDlgItemTextA(dialog, 0x480, answer.fileName.c_str()))
            SetDlgItemTextA(dialog, 0x47C, answer.fileName.c_str());
    }
    // Posted, not sent: the button's handler may open another dialog, and a watcher waiting for
    // that handler could not answer it.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(answer.command, BN_CLICKED), 0);
}

ScratchFolder::ScratchFolder() {
    char base[MAX_PATH];
    GetTempPathA(sizeof base, base);
    static int serial = 0;
    path_ = std::string(base) + "brintal-exchange-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(++serial);
    CreateDirectoryA(path_.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() {
    for (const std::string& name : Files()) {
        // DeleteFileA fails on a read-only file, and RemoveDirectoryA needs an empty folder.
        SetFileAttributesA(Path(name).c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(Path(name).c_str());
    }
    RemoveDirectoryA(path_.c_str());
}

std::vector<std::string> ScratchFolder::Files() const {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((path_ + "\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(data.cFileName);
    } while (FindNextFileA(find, &data));
    FindClose(find);
    return names;
}

std::string ReadWholeFile(const std::string& path) {
    // Binary mode keeps CR LF pairs as they are. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
