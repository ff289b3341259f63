// Free date text to day serial: the fixed set of 98 English, locale-free date templates.
#include "dates/interpret.h"

#include <array>
#include <string>
#include <vector>

#include "dates/clock.h"
#include "dates/serial.h"

namespace {

// What the runs of '#' of a template mean.
enum class Fields : uint8_t {
    YearMonthDay,  // year first
    MonthDayYear,  // month first, four-digit year
    MonthDayShort,  // month first, two-digit year
    MonthDay,  // no year: the current one
    DayYear,  // the month is a word of the template
};

struct DateTemplate {
    std::string pattern;
    Fields fields;
    int32_t month;  // the month word's number, 0 when the month is a field
};

constexpr size_t LongestTemplate = 18;  // "SEPTEMBER ##, ####"

const char* const Abbreviations[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const FullNames[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                 "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

std::vector<DateTemplate> BuildTemplates() {
    std::vector<DateTemplate> t;
    for (const char* p : {"####/##/##", "####/##/#", "####/#/##", "####/#/#", "####-##-##", "####-##-#",
                          "####-#-##", "####-#-#"})
        t.push_back({p, Fields::YearMonthDay, 0});
    for (const char* p : {"##/##/####", "#/##/####", "##/#/####", "#/#/####", "##-##-####", "#-##-####",
                          "##-#-####", "#-#-####"})
        t.push_back({p, Fields::MonthDayYear, 0});
    for (const char* p :
         {"##/##/##", "##-##-##", "#/##/##", "#-##-##", "##/#/##", "##-#-##", "#/#/##", "#-#-##"})
        t.push_back({p, Fields::MonthDayShort, 0});
    for (const char* p : {"#/#", "#/##", "##/#", "##/##"}) t.push_back({p, Fields::MonthDay, 0});
    for (int32_t m = 1; m <= 12; ++m)
        for (const char* day : {" #, ####", " ##, ####"})
            t.push_back({std::string(Abbreviations[m - 1]) + day, Fields::DayYear, m});
    for (int32_t m = 1; m <= 12; ++m) {
        if (m == 5) continue;  // MAY is its own abbreviation
        for (const char* day : {" #, ####", " ##, ####"})
            t.push_back({std::string(FullNames[m - 1]) + day, Fields::DayYear, m});
    }
    for (int32_t m = 1; m <= 12; ++m)
        for (const char* day : {"#-", "##-"})
            t.push_back({std::string(day) + Abbreviations[m - 1] + "-####", Fields::DayYear, m});
    return t;
}

const std::vector<DateTemplate>& Templates() {
    static const std::vector<DateTemplate> templates = BuildTemplates();
    return templates;
}

// The templates a text can match, by its length and the class of its first character, in trial
// order: most texts are ruled out by one table look-up, a date meets a handful of candidates.
struct Candidates {
    std::array<std::vector<uint8_t>, LongestTemplate + 1> digitFirst;
    std::array<std::array<std::vector<uint8_t>, LongestTemplate + 1>, 26> letterFirst;
};

const Candidates& CandidateTable() {
    static const Candidates table = [] {
        Candidates c;
        const std::vector<DateTemplate>& t = Templates();
        for (size_t i = 0; i < t.size(); ++i) {
            const std::string& p = t[i].pattern;
            auto& bucket = p[0] == '#' ? c.digitFirst : c.letterFirst[p[0] - 'A'];
            bucket[p.size()].push_back(static_cast<uint8_t>(i));
        }
        return c;
    }();
    return table;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Matches(const std::string& pattern, const char* text) {
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '#' ? !IsDigit(text[i]) : pattern[i] != text[i]) return false;
    }
    return true;
}

// The numbers of the runs of '#', in order; a template has at most three.
int ReadRuns(const std::string& pattern, const char* text, int32_t runs[3]) {
    int count = 0;
    for (size_t i = 0; i < pattern.size();) {
        if (pattern[i] != '#') {
            ++i;
            continue;
        }
        int32_t value = 0;
        for (; i < pattern.size() && pattern[i] == '#'; ++i) value = value * 10 + (text[i] - '0');
        if (count < 3) runs[count++] = value;
    }
    return count;
}

// A two-digit year falls in the current century unless that puts it more than 25 years ahead.
int32_t CompleteShortYear(int32_t yy) {
    const int32_t current = UtcToday().year;
    int32_t year = current / 100 * 100 + yy;
    if (year > current + 25) year -= 100;
    return year;
}

int32_t SerialOfMatch(const DateTemplate& t, const char* text) {
    int32_t runs[3] = {0, 0, 0};
    ReadRuns(t.pattern, text, runs);
    int32_t year = 0, month = 0, day = 0;
    switch (t.fields) {
    case Fields::YearMonthDay: year = runs[0], month = runs[1], day = runs[2]; break;
    case Fields::MonthDayYear: month = runs[0], day = runs[1], year = runs[2]; break;
    case Fields::MonthDayShort: month = runs[0], day = runs[1], year = CompleteShortYear(runs[2]); break;
    case Fields::MonthDay: month = runs[0], day = runs[1], year = UtcToday().year; break;
    case Fields::DayYear: month = t.month, day = runs[0], year = runs[1]; break;
    }
    // The canonical checks: October 1752 to 9999, a real month and a day the month has.
    return SerialOfDate(year, month, day);
}

}  // namespace

int32_t InterpretDateText(const char* text) {
    if (!text) return 0;
    // Upper-cased copy of at most the longest template (a longer text matches nothing).
    char copy[LongestTemplate + 1];
    size_t length = 0;
    for (; length <= LongestTemplate && text[length]; ++length) {
        const char c = text[length];
        copy[length] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    if (length == 0 || length > LongestTemplate) return 0;
    copy[length] = '\0';

    const Candidates& table = CandidateTable();
    const std::vector<uint8_t>* bucket = nullptr;
    if (IsDigit(copy[0])) {
        bucket = &table.digitFirst[length];
    } else if (copy[0] >= 'A' && copy[0] <= 'Z') {
        bucket = &table.letterFirst[copy[0] - 'A'][length];
    } else {
        return 0;
    }
    const std::vector<DateTemplate>& templates = Templates();
    for (uint8_t i : *bucket) {
        if (Matches(templates[i].pattern, copy)) return SerialOfMatch(templates[i], copy);
    }
    return 0;
}

int DateTemplateCount() { return static_cast<int>(Templates().size()); }

const char* DateTemplateAt(int position) {
    if (position < 0 || position >= DateTemplateCount()) return nullptr;
    return Templates()[static_cast<size_t>(position)].pattern.c_str();
}
