// Week numbers shared by the core and the message tests, worked out from the calendar by hand.
#pragma once

// Weeks run Sunday to Saturday and week 1 holds 1 January. Each year begins on another weekday,
// so that every start-of-year offset is used: a date in the first week, the Sunday that starts
// week 2, the middle and the end of the year.
struct WeekCase {
    int year, month, day, week;
};

inline constexpr WeekCase WeekCases[] = {
    // 2017 and 2023 begin on a Sunday
    {2017, 1, 1, 1},
    {2017, 1, 7, 1},
    {2017, 1, 8, 2},
    {2017, 7, 4, 27},
    {2017, 12, 30, 52},
    {2017, 12, 31, 53},
    {2023, 1, 8, 2},
    {2023, 12, 30, 52},
    {2023, 12, 31, 53},
    // 2024, a leap year, begins on a Monday
    {2024, 1, 1, 1},
    {2024, 1, 6, 1},
    {2024, 1, 7, 2},
    {2024, 7, 4, 27},
    {2024, 12, 30, 53},
    {2024, 12, 31, 53},
    // 2019 begins on a Tuesday
    {2019, 1, 1, 1},
    {2019, 1, 5, 1},
    {2019, 1, 6, 2},
    {2019, 7, 4, 27},
    {2019, 12, 31, 53},
    // 2020, a leap year, begins on a Wednesday
    {2020, 1, 1, 1},
    {2020, 1, 4, 1},
    {2020, 1, 5, 2},
    {2020, 7, 4, 27},
    {2020, 12, 31, 53},
    // 2015 and 2026 begin on a Thursday
    {2015, 1, 1, 1},
    {2015, 1, 3, 1},
    {2015, 1, 4, 2},
    {2015, 7, 4, 27},
    {2015, 12, 31, 53},
    {2026, 1, 3, 1},
    {2026, 1, 4, 2},
    // 2016, a leap year, and 2021 begin on a Friday
    {2016, 1, 1, 1},
    {2016, 1, 2, 1},
    {2016, 1, 3, 2},
    {2016, 7, 4, 28},
    {2016, 12, 31, 53},
    {2021, 1, 2, 1},
    {2021, 1, 3, 2},
    // 2022 and the leap year 1752 begin on a Saturday (1752 only from 1 October, the first valid day)
    {2022, 1, 1, 1},
    {2022, 1, 2, 2},
    {2022, 7, 4, 28},
    {2022, 12, 31, 53},
    {1752, 10, 1, 41},
    {1752, 12, 30, 53},
    {1752, 12, 31, 54},
};
