// The in-place editor steps of the device dialog tests: the shared ones of the test support.
#pragma once

#include <testsupport/editor_steps.h>

namespace schemoratest {

using testsupport::CursorOnListCell;
using testsupport::DropBelowCell;
using testsupport::EditorSteps;
using testsupport::kComboEditorClass;
using testsupport::kTextEditorClass;

}  // namespace schemoratest
