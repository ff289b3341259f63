// The fonts of printed texts in UTF-8 mode: the print font, or a face that has the characters it lacks.
#include "render/print_win.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr wchar_t FontLinkKey[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink";

// The faces the system links behind a face, in its order: the entries of its SystemLink value are
// "file,face" with options after a further comma; an entry of a file alone names no face.
std::vector<std::wstring> LinkedFaces(const std::wstring& face) {
    std::vector<std::wstring> faces;
    DWORD size = 0;
    if (face.empty() || RegGetValueW(HKEY_LOCAL_MACHINE, FontLinkKey, face.c_str(), RRF_RT_REG_MULTI_SZ,
                                     nullptr, nullptr, &size) != ERROR_SUCCESS)
        return faces;
    std::vector<wchar_t> value(size / sizeof(wchar_t) + 2, L'\0');
    size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_LOCAL_MACHINE, FontLinkKey, face.c_str(), RRF_RT_REG_MULTI_SZ, nullptr,
                     value.data(), &size) != ERROR_SUCCESS)
        return faces;
    for (const wchar_t* entry = value.data(); *entry; entry += std::wcslen(entry) + 1) {
        const std::wstring text(entry);
        const size_t comma = text.find(L',');
        if (comma == std::wstring::npos) continue;
        const size_t end = text.find(L',', comma + 1);
        faces.push_back(
            text.substr(comma + 1, end == std::wstring::npos ? std::wstring::npos : end - comma - 1));
    }
    return faces;
}

int CALLBACK AddFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM list) {
    // Vertical faces ("@...") draw sideways.
    if ((type & TRUETYPE_FONTTYPE) && font->lfFaceName[0] != L'@')
        reinterpret_cast<std::vector<std::wstring>*>(list)->push_back(font->lfFaceName);
    return 1;
}

bool AllAscii(const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if (*p >= 0x80) return false;
    return true;
}

}  // namespace

PaperFonts::PaperFonts(HDC dc, TextMode mode)
    : dc_(dc), mode_(mode), base_(GetCurrentObject(dc, OBJ_FONT)), selected_(base_) {
    GetObjectW(base_, sizeof logFont_, &logFont_);
}

PaperFonts::~PaperFonts() {
    if (selected_ != base_) SelectObject(dc_, base_);
    for (const Face& face : faces_)
        if (face.font) DeleteObject(face.font);
}

size_t PaperFonts::Missing(const std::wstring& text) {
    std::vector<WORD> glyphs(text.size());
    if (GetGlyphIndicesW(dc_, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
        return text.size();
    size_t missing = 0;
    for (size_t i = 0; i < text.size(); ++i)
        // A control character has no glyph in any font; the halves of a pair are judged as one.
        if (glyphs[i] == 0xFFFF && text[i] >= L' ' && !IS_LOW_SURROGATE(text[i])) ++missing;
    return missing;
}

void PaperFonts::FindFaces() {
    facesFound_ = true;
    std::vector<std::wstring> names;
    wchar_t actual[LF_FACESIZE] = L"";
    GetTextFaceW(dc_, LF_FACESIZE, actual);
    for (const std::wstring& face :
         {std::wstring(logFont_.lfFaceName), std::wstring(actual), std::wstring(L"Tahoma")})
        for (const std::wstring& linked : LinkedFaces(face)) names.push_back(linked);
    LOGFONTW all = {};
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(dc_, &all, AddFace, reinterpret_cast<LPARAM>(&names), 0);
    for (const std::wstring& name : names) {
        const bool known =
            std::any_of(faces_.begin(), faces_.end(), [&](const Face& f) { return f.name == name; });
        if (!known && !name.empty()) faces_.push_back({name, nullptr});
    }
}

HFONT PaperFonts::FontOf(Face& face) {
    if (!face.font) {
        LOGFONTW font = logFont_;
        font.lfCharSet = DEFAULT_CHARSET;
        const size_t n = std::min<size_t>(face.name.size(), LF_FACESIZE - 1);
        std::wmemcpy(font.lfFaceName, face.name.c_str(), n);
        font.lfFaceName[n] = L'\0';
        face.font = CreateFontIndirectW(&font);
    }
    return face.font;
}

void PaperFonts::Use(HGDIOBJ font) {
    if (font != selected_ && SelectObject(dc_, font)) selected_ = font;
}

void PaperFonts::SelectFor(const char* text) {
    if (mode_ == TextMode::Ansi) return;
    Use(base_);
    if (!text || AllAscii(text)) return;
    const std::wstring wide = WideString(mode_, text);
    size_t fewest = Missing(wide);
    if (fewest == 0) return;
    if (!facesFound_) FindFaces();
    size_t best = SIZE_MAX;
    auto tryFace = [&](size_t i) {
        HFONT font = FontOf(faces_[i]);
        if (!font) return false;
        Use(font);
        const size_t missing = Missing(wide);
        if (missing < fewest) fewest = missing, best = i;
        return missing == 0;
    };
    bool found = lastChosen_ < faces_.size() && tryFace(lastChosen_);
    for (size_t i = 0; !found && i < faces_.size(); ++i) found = i != lastChosen_ && tryFace(i);
    if (best == SIZE_MAX) {
        Use(base_);
        return;
    }
    lastChosen_ = best;
    Use(FontOf(faces_[best]));
}
