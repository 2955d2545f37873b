// The pointing commands as the command table starts them (see frame/feature_steps.h).
#include "frame/feature_steps.h"
#include "pointing/connect_names.h"
#include "pointing/grid_picks.h"
#include "pointing/modify_by_pointing.h"

namespace schemora {

// Hands a command number to the routine that starts its pointing command. Some commands have two
// numbers, such as 10103 and 13036, which both start the delete. A number without a case is
// ignored silently, so a new pointing command needs an entry here.
void StartPointingCommand(int command) {
  switch (command) {
    case 10101:
    case 13030: StartModifyByPointing(); break;
    case 16007: StartGoToTarget(); break;
    case 10107: StartEditSymbolWithoutDevice(); break;
    case 16006: StartEditConnectNames(); break;
    case 10103:
    case 13036: StartDeleteByPointing(); break;
    case 10102:
    case 13035: StartToggleMarkByPointing(); break;
    case 10106: StartDeviceDataByPointing(); break;
    case 10115: StartDeleteSymbolByPointing(); break;
    case 10116: StartRemoveBoxTerminalPoint(); break;
    case 10112:
    case 13031: StartExchangeByPointing(); break;
    default: break;
  }
}

}  // namespace schemora
