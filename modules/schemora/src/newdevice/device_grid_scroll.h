// The device symbol grid's scrolling, hover caption and example popup live with the grid in
// devices/ (the append dialog there shows one too); this name is kept for the new-device dialogs.
#pragma once

#include "devices/device_grid_scroll.h"
