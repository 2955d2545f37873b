// Filled in as the stand-in grows.
#pragma once
#include "win32/base_types.h"
