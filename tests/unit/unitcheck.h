// Small helpers of the unit-test programs: counted checks and the line's error report.
#pragma once
#include "qvasm.h"
#include <cstdio>
#include <cstring>

inline int failures;

inline void check(bool ok, const char* what)
{
    if (!ok) {
        std::printf("FAIL: %s\n", what);
        ++failures;
    }
}

// Puts text into the line buffer and the cursor at its start.
inline void setline(const char* text)
{
    std::snprintf(linebuf, sizeof linebuf, "%s", text);
    lineptr = linebuf;
}

// True when the line's error report, as errshow writes it to the listing, holds text.
inline bool reported(const char* text)
{
    lstfp = std::tmpfile();
    if (lstfp == nullptr)
        return false;
    errshow();
    std::rewind(lstfp);
    char buf[512];
    size_t n = std::fread(buf, 1, sizeof buf - 1, lstfp);
    buf[n] = 0;
    std::fclose(lstfp);
    lstfp = nullptr;
    return std::strstr(buf, text) != nullptr;
}

// The exit status of a unit-test program.
inline int checked()
{
    if (failures) {
        std::printf("%d check(s) failed\n", failures);
        return 1;
    }
    return 0;
}
