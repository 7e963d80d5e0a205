// Routines shared by back ends.
#include "bkcom.h"
