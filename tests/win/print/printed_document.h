// The PDF printer's output as the print tests read it: new documents, their page count and page texts.
#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <vector>

// One printed document: its pages' texts as pdftotext lays them out.
struct PrintedDocument {
    std::string file;  // empty when no document came
    int pages = 0;
    std::vector<std::string> pageTexts;
    // Whitespace-separated words of a page (1-based).
    std::set<std::string> Words(int page) const;
    bool PageShows(int page, const std::string& text) const;
};

// The folder the PDF printer writes to, set up by ./scripts/test; empty without a printer.
class PdfPrinterOutput {
public:
    PdfPrinterOutput();
    ~PdfPrinterOutput();
    bool Ready() const { return !unixFolder_.empty(); }
    // The documents in the folder now, to tell new ones from them.
    std::set<std::string> Snapshot() const;
    // Waits (bounded) for a document not in before whose text contains token; it is read and removed.
    PrintedDocument WaitFor(const std::set<std::string>& before, const std::string& token,
                            DWORD timeoutMs = 90000);
    // Whether any document not in before contains the token (each such document is read once).
    bool AnyNewShows(const std::set<std::string>& before, const std::string& token);

private:
    bool Read(const std::string& name, PrintedDocument& document);
    std::string RunShell(const std::string& script);

    std::string unixFolder_, windowsFolder_, unixScratch_, windowsScratch_;
};
