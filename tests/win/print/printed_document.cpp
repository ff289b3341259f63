// Reads the PDF printer's documents with the poppler tools, run as Unix programs from the test.
#include "printed_document.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Wine shows the Unix root as drive Z:, so "/tmp/out" becomes "Z:\tmp\out".
std::string WindowsPathOf(const std::string& unixPath) {
    std::string path = "Z:" + unixPath;
    for (char& ch : path)
        if (ch == '/') ch = '\\';
    return path;
}

// Drops the drive without looking at it, so "Z:\a\b" becomes "/a/b"; the result names the same
// file only for paths on the drive that maps the Unix root.
std::string UnixPathOf(const std::string& windowsPath) {
    std::string path = windowsPath.size() > 2 && windowsPath[1] == ':' ? windowsPath.substr(2) : windowsPath;
    for (char& ch : path)
        if (ch == '\\') ch = '/';
    return path;
}

// Single quotes keep the shell from expanding anything; a quote inside closes the string, adds an
// escaped one and reopens it: it's becomes 'it'\''s'.
std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (char ch : s) q += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return q + "'";
}

// A file that cannot be opened reads as an empty string, which RunShell relies on after a timeout.
std::string ReadFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

// Pages count from 1, and a page out of range has no words. Repeated words merge, so count() on
// the result is 0 or 1.
std::set<std::string> PrintedDocument::Words(int page) const {
    std::set<std::string> words;
    if (page < 1 || page > static_cast<int>(pageTexts.size())) return words;
    std::istringstream in(pageTexts[page - 1]);
    for (std::string w; in >> w;) words.insert(w);
    return words;
}

// A plain substring search, so text may hold spaces, but "Page 1 of 1" is also found in "Page 1 of
// 12". Use Words for exact matches.
bool PrintedDocument::PageShows(int page, const std::string& text) const {
    return page >= 1 && page <= static_cast<int>(pageTexts.size()) &&
           pageTexts[page - 1].find(text) != std::string::npos;
}

// Without the environment variable the folder and scratch paths stay empty and no directory is
// made.
PdfPrinterOutput::PdfPrinterOutput() {
    const char* folder = std::getenv("BRINTAL_PDF_DIR");
    if (!folder || !*folder) return;
    unixFolder_ = folder;
    windowsFolder_ = WindowsPathOf(unixFolder_);
    char here[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof here, here);
    // The process id keeps test processes running at the same time out of each other's scratch
    // files.
    windowsScratch_ = std::string(here) + "\\print-scratch-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(windowsScratch_.c_str(), nullptr);
    unixScratch_ = UnixPathOf(windowsScratch_);
}

PdfPrinterOutput::~PdfPrinterOutput() {
    // RemoveDirectoryA only removes an empty directory, so RunShell has to delete its own files
    // first.
    if (!windowsScratch_.empty()) RemoveDirectoryA(windowsScratch_.c_str());
}

std::set<std::string> PdfPrinterOutput::Snapshot() const {
    std::set<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((windowsFolder_ + "\\*.pdf").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    // FindFirstFileA has already filled in the first entry, so the name is taken before asking for
    // the next.
    do names.insert(data.cFileName);
    while (FindNextFileA(find, &data));
    FindClose(find);
    return names;
}

// Runs a shell script as a Unix process and waits (bounded) for it to finish; its output.
std::string PdfPrinterOutput::RunShell(const std::string& script) {
    // Shared by all objects in the process, so no two runs use the same file names.
    static int serial = 0;
    const std::string name = "run" + std::to_string(++serial);
    const std::string done = windowsScratch_ + "\\" + name + ".done";
    {
        // The inner scope closes the script before the shell starts reading it; binary mode keeps
        // the line ends as plain LF.
        std::ofstream out(windowsScratch_ + "\\" + name + ".sh", std::ios::binary);
        // The result appears under its final name only when complete.
        out << "(" << script << ") >" << Quoted(unixScratch_ + "/" + name + ".part") << " 2>/dev/null\n"
            << "mv " << Quoted(unixScratch_ + "/" + name + ".part") << " "
            << Quoted(unixScratch_ + "/" + name + ".done") << "\n";
    }
    std::string command = "/bin/sh " + unixScratch_ + "/" + name + ".sh";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA("Z:\\bin\\sh", &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return "";
    // A Unix process's handle cannot be waited for; its result file tells when it ended.
    if (process.hProcess) CloseHandle(process.hProcess);
    if (process.hThread) CloseHandle(process.hThread);
    // Polls every 50 ms for about 30 seconds at most; if the file never comes, the output is
    // empty.
    for (DWORD waited = 0; !Exists(done) && waited < 30000; waited += 50) Sleep(50);
    const std::string output = ReadFileText(done);
    DeleteFileA(done.c_str());
    DeleteFileA((windowsScratch_ + "\\" + name + ".sh").c_str());
    return output;
}

bool PdfPrinterOutput::Read(const std::string& name, PrintedDocument& document) {
    const std::string pdf = Quoted(unixFolder_ + "/" + name);
    const std::string info = RunShell("pdfinfo " + pdf);
    const size_t at = info.find("Pages:");
    if (at == std::string::npos) return false;  // not complete yet
    document = PrintedDocument();
    document.file = name;
    // "Pages:" is 6 characters long, and atoi skips the blanks before the number.
    document.pages = std::atoi(info.c_str() + at + 6);
    std::string text = RunShell("pdftotext -layout " + pdf + " -");
    // pdftotext ends every page with a form feed.
    size_t start = 0;
    // "a\fb\f" gives the pages "a" and "b"; anything after the last form feed is dropped.
    for (size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1)
        document.pageTexts.push_back(text.substr(start, ff - start));
    return true;
}

PrintedDocument PdfPrinterOutput::WaitFor(const std::set<std::string>& before, const std::string& token,
                                          DWORD timeoutMs) {
    std::set<std::string> foreign;  // new documents of other jobs
    // The unsigned difference stays right when the tick count wraps. The limit is checked between
    // rounds only, so a slow Read can run past it.
    for (DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; Sleep(200)) {
        for (const std::string& name : Snapshot()) {
            if (before.count(name) || foreign.count(name)) continue;
            PrintedDocument document;
            // An unfinished document is not put in foreign, so the next round tries it again.
            if (!Read(name, document)) continue;
            bool ours = false;
            for (const std::string& page : document.pageTexts)
                ours = ours || page.find(token) != std::string::npos;
            if (!ours) {
                foreign.insert(name);
                continue;
            }
            // Once read, our document is deleted, so later snapshots and AnyNewShows no longer
            // meet it.
            DeleteFileA((windowsFolder_ + "\\" + name).c_str());
            return document;
        }
    }
    // Out of time: the caller recognises this by the empty file name.
    return PrintedDocument();
}

// Looks once without waiting and passes over documents it cannot read, so call it after a later
// job has come out.
bool PdfPrinterOutput::AnyNewShows(const std::set<std::string>& before, const std::string& token) {
    for (const std::string& name : Snapshot()) {
        if (before.count(name)) continue;
        PrintedDocument document;
        if (!Read(name, document)) continue;
        for (const std::string& page : document.pageTexts)
            if (page.find(token) != std::string::npos) return true;
    }
    return false;
}
