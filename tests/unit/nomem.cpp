// Unit test of running out of memory: getmem past memlimit ends the run through asmquit.
#include "qvasm.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

static const char* errfile = "nomem.stderr.tmp";
static int reached;

// The run ends inside getmem; this handler checks what it wrote and decides the test's status.
static void atend()
{
    std::fflush(stderr);
    char buf[256] = {0};
    FILE* fp = std::fopen(errfile, "r");
    size_t n = fp ? std::fread(buf, 1, sizeof buf - 1, fp) : 0;
    if (fp)
        std::fclose(fp);
    std::remove(errfile);
    buf[n] = 0;
    int ok = !reached && std::strcmp(buf, "?Qelvar-Error-Out of space!\n") == 0;
    if (!ok)
        std::printf("nomem: failed: stderr was \"%s\"%s\n", buf, reached ? ", getmem returned" : "");
    std::_Exit(ok ? 0 : 1);
}

int main()
{
    setaddrw(2);
    symboot();
    void* a = getmem(100);
    const char* s = savestr("some text");
    if (!a || std::strcmp(s, "some text") != 0) {
        std::printf("nomem: failed: getmem before the limit\n");
        return 1;
    }
    if (!std::freopen(errfile, "w", stderr)) {
        std::printf("nomem: failed: cannot redirect stderr\n");
        return 1;
    }
    std::atexit(atend);
    memlimit = 4096;
    getmem(5000);
    reached = 1;
    return 1;
}
