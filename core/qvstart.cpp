// Program entry, kept apart so that unit-test programs can link the core with their own main.
#include "qvmain.h"

int main(int argc, char** argv) { return qvmain(argc, argv); }
