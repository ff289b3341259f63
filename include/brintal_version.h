/* brintal_version.h - the version of the grid control: for the headers, the version resource and CMake. */
#ifndef BRINTAL_VERSION_H
#define BRINTAL_VERSION_H

/*
 * The one place the version is written. Plain decimal numbers on #define lines, so that rc.exe,
 * windres, C, C++ and CMake (which reads these three lines) all take them from here.
 * The patch number is the build number that BRM_GETBUILD answers.
 */
#define BRINTAL_VERSION_MAJOR 1
#define BRINTAL_VERSION_MINOR 0
#define BRINTAL_VERSION_PATCH 41

/* The version as one number, (major << 16) | (minor << 8) | patch, for compile-time comparisons. */
#define BRINTAL_VERSION ((BRINTAL_VERSION_MAJOR << 16) | (BRINTAL_VERSION_MINOR << 8) | BRINTAL_VERSION_PATCH)

#define BRINTAL_VERSION_STRINGIZE_(text) #text
#define BRINTAL_VERSION_STRINGIZE(text) BRINTAL_VERSION_STRINGIZE_(text)
/* "1.0.41": the three numbers joined by dots. */
#define BRINTAL_VERSION_STRING \
    BRINTAL_VERSION_STRINGIZE(BRINTAL_VERSION_MAJOR.BRINTAL_VERSION_MINOR.BRINTAL_VERSION_PATCH)

#endif /* BRINTAL_VERSION_H */
