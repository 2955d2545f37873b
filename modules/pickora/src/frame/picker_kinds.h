// The vocabulary every picker of the library shares: the data kind of the running picker, the
// database scopes a caller allows and a dialog shows, and the take-over sources of a kind.
#pragma once

namespace pickora {

// The data kind of the running picker, set by each export before anything else.
enum MasterDataKind {
  kKindCircuitSymbols = 2, kKindSingleLineSymbols = 3, kKindArrangementSymbols = 4, kKindCabinetSymbols = 5,
  kKindDevices = 6, kKindCables = 7, kKindTerminals = 8, kKindMaterials = 9,
};

// The scope flags word a caller hands every picker export.
enum ScopeFlags {
  kAllowProject = 0x02, kAllowWorkspace = 0x04, kAllowCentral = 0x08, kAllowManufacturers = 0x20,
  kOnlySelectedManufacturer = 0x40, kWithoutExcludedManufacturer = 0x80, kTakeOverMode = 0x100,
  kCoreCountMode = 0x400,
};

// The scope a picker dialog shows.
enum ScopeCode {
  kScopeAll = 1, kScopeProject = 2, kScopeWorkspace = 4, kScopeCentral = 8, kScopeCertified = 16,
  kScopeManufacturer = 32,
};

// The source stored in a kind's "LiftType" key.
enum TakeOverSource {
  kTakeOverNone = -1, kTakeOverProject = 0, kTakeOverWorkspace = 1, kTakeOverCentral = 2, kTakeOverQualified = 4,
};

// The manufacturer kind (section of "Qualified.Ini") of a data kind, as the central library maps it.
int ManufacturerKindOf(int masterDataKind);

}  // namespace pickora
