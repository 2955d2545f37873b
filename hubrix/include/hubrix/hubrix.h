// The central library's exports that the module libraries import by name. One header per family;
// this one includes them all.
#pragma once

#include "hubrix/messages.h"
#include "hubrix/launcher.h"
#include "hubrix/menus_toolbars.h"
#include "hubrix/state_files.h"
#include "hubrix/plan_nature.h"
#include "hubrix/qualified.h"
#include "hubrix/optical_terminals.h"
#include "hubrix/list_sorting.h"
#include "hubrix/technical_plans.h"
#include "hubrix/tooltips.h"
#include "hubrix/log_viewer.h"
#include "hubrix/navigator.h"
#include "hubrix/page_services.h"
#include "hubrix/page_tree.h"
#include "hubrix/host_entry.h"
#include "hubrix/sign_in.h"
#include "hubrix/plate_cutouts.h"
