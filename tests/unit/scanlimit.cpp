// Unit test of the pass loop under a back end's scan limit of 100: labels that settle at once
// give pass 0, two pass-1 scans (the second the final one) and pass 2.
#include "qvasm.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

static const char* srcfile = "scanlimit.tmp.asm";
static const char* errfile = "scanlimit.tmp.err";

// The run ends in asmquit; this handler checks what -t wrote.
static void atend()
{
    std::fflush(stderr);
    char buf[1024] = {0};
    FILE* fp = std::fopen(errfile, "r");
    size_t n = fp ? std::fread(buf, 1, sizeof buf - 1, fp) : 0;
    if (fp)
        std::fclose(fp);
    buf[n] = 0;
    std::remove(errfile);
    std::remove(srcfile);
    const char* want = "?Qelvar-Info-pass = 1,2,3\n"
                       "?Qelvar-Info-pass count                    =   4\n"
                       "?Qelvar-Info-maxinc(include file level)    =   0\n";
    int ok = std::strncmp(buf, want, std::strlen(want)) == 0;
    if (!ok)
        std::printf("scanlimit: failed: stderr was\n%s", buf);
    std::_Exit(ok ? 0 : 1);
}

int main()
{
    FILE* fp = std::fopen(srcfile, "w");
    if (!fp) {
        std::printf("scanlimit: failed: cannot write the source\n");
        return 1;
    }
    std::fputs("a:\t.opcode 1\n\t.word b\nb:\t.byte 2\n", fp);
    std::fclose(fp);
    if (!std::freopen(errfile, "w", stderr)) {
        std::printf("scanlimit: failed: cannot redirect stderr\n");
        return 1;
    }
    std::atexit(atend);
    scanlimit = 100;    // as a back end that sizes operands sets it; the test back end never does
    char prog[] = "qvtest", t[] = "-t", src[] = "scanlimit.tmp.asm";
    char* argv[] = {prog, t, src, nullptr};
    qvmain(3, argv);
    std::printf("scanlimit: failed: qvmain returned\n");
    return 1;
}
