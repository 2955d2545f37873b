// The terminal strip list views, the terminal choice "SorkapocsValasztBox" and the strip list
// editing are libs/circuitsettings/'s (the settings module carries them too); the circuit module's
// code names them as its own through this header.
#pragma once

#include "libs/circuitsettings/strip_list_editing.h"
#include "libs/circuitsettings/strip_list_views.h"
#include "libs/circuitsettings/terminal_choice.h"

namespace schemora {

using circuitsettings::kNoCurrentStripEntry;
using circuitsettings::kStripListColumns;
using circuitsettings::kStripListControl;
using circuitsettings::kStripListFirstTitle;
using circuitsettings::kStripListWidths;
using circuitsettings::StripListView;
using circuitsettings::kStripListArea;
using circuitsettings::kStripListChoice;
using circuitsettings::kStripListEdit;
using circuitsettings::kStripListModify;
using circuitsettings::kStripListSearch;
using circuitsettings::kStripListSort;
using circuitsettings::LastTerminalChoiceState;
using circuitsettings::TerminalListState;

using circuitsettings::ChooseTerminalFunction;
using circuitsettings::ChooseTerminalType;
using circuitsettings::DeleteTerminalStripEntry;
using circuitsettings::DrawStripSymbolControl;
using circuitsettings::DrawTerminalStripListItem;
using circuitsettings::FillConstructionStateCombo;
using circuitsettings::FillTerminalStripInfoText;
using circuitsettings::FillTerminalStripListView;
using circuitsettings::InsertTerminalStripEntry;
using circuitsettings::LastTerminalChoice;
using circuitsettings::MoveTerminalStripEntry;
using circuitsettings::OpenLogicalHelp;
using circuitsettings::PackTerminalChoiceOptions;
using circuitsettings::PickCurrentTerminalStripEntry;
using circuitsettings::PlaceDialogBesideCursor;
using circuitsettings::RebuildTerminalStripOrder;
using circuitsettings::RenumberTerminalStripOrder;
using circuitsettings::ReorderTerminalStripList;
using circuitsettings::SelectTerminalForChoice;
using circuitsettings::SelectTerminalStripListRow;
using circuitsettings::SetTerminalSignPositionRadios;
using circuitsettings::TerminalSignPositionClick;
using circuitsettings::StripListDialog;
using circuitsettings::StripListDialogMessage;
using circuitsettings::ShowSorkapocsValasztBox;
using circuitsettings::StripEntryAt;
using circuitsettings::StripLevelCount;
using circuitsettings::StripLevelsWord;
using circuitsettings::StripListColumnCommandAt;
using circuitsettings::StripListColumnText;
using circuitsettings::StripListDesc;
using circuitsettings::StripSymbolStyle;
using circuitsettings::TerminalList;
using circuitsettings::TerminalListModifyCommand;
using circuitsettings::TerminalOpticalUsed;
using circuitsettings::TerminalStripListColumnCommand;
using circuitsettings::UnpackTerminalChoice;
using circuitsettings::UpdateTerminalSymbolButtons;
using circuitsettings::WarnTerminalStripOrderInconsistent;

}  // namespace schemora
