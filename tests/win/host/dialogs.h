// Answers the dialogs and message boxes a grid opens during a test, recording what they showed.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SeenDialog {
    std::string caption;
    std::vector<std::string> texts;  // static texts (message boxes) and edit texts (file names)
    bool Shows(const std::string& text) const;
};

// How to close the next dialog: the button to press, after typing a file name when one is given.
struct DialogAnswer {
    int command = IDOK;
    std::string fileName;
};

// Watches the windows of the thread that creates it; each dialog gets the next answer (IDOK once
// the answers run out).
class DialogWatcher {
public:
    explicit DialogWatcher(std::vector<DialogAnswer> answers = {});
    ~DialogWatcher();
    std::vector<SeenDialog> Seen();

private:
    void Watch();
    void Answer(HWND dialog);

    DWORD thread_;
    std::vector<DialogAnswer> answers_;
    std::vector<SeenDialog> seen_;
    std::mutex lock_;
    std::atomic<bool> stop_{false};
    HWND last_ = nullptr;
    std::thread watcher_;
};

// A folder of its own under the temporary folder, removed with its files at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    std::string Path(const std::string& name) const { return path_ + "\\" + name; }
    std::vector<std::string> Files() const;

private:
    std::string path_;
};

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
