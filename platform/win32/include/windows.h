// The Windows API as far as the system uses it, served by the headless stand-in library.
#pragma once

#include "win32/base_types.h"
#include "win32/kernel.h"
#include "win32/user.h"
#include "win32/gdi.h"
#include "win32/registry.h"
