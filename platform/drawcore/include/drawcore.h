// Drawcore, the host's graphics library, as a headless stand-in: record stores and the element
// buffer, geometry and transforms, drawing and view, the interactive command chain, messages and
// dialog aids, texts and lists, file names. Every library of the system imports these calls by
// name; each area has its own header under drawcore/.
#pragma once

#include "drawcore/types.h"
#include "records/style_records.h"
#include "drawcore/host_blocks.h"
#include "drawcore/records.h"
#include "drawcore/geometry.h"
#include "drawcore/view.h"
#include "drawcore/commands.h"
#include "drawcore/dialogs.h"
#include "drawcore/texts.h"
#include "drawcore/tool_lists.h"
#include "drawcore/names.h"
#include "drawcore/output_tables.h"
