// Everything the core offers to its own modules and to back ends.
#pragma once
#include "qvdefs.h"
#include "qvmain.h"
#include "qvlex.h"
#include "qvsym.h"
#include "qverr.h"
#include "qvexpr.h"
#include "qvout.h"
#include "qvlst.h"
#include "qvdir.h"
#include "qvmcr.h"
#include "qvdbg.h"
