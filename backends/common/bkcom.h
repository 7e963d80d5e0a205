// Routines shared by back ends.
#pragma once
#include "qvasm.h"
