// The project store of the current project (a Tabulon unit, ".Let" in the project's ".All"
// folder) and the field store of the current field ("Mezo.Dat" in the field folder): the
// signature ladders, the segments every module reads and writes, the plan state of the current
// field and the opening of field stores.
#pragma once

#include <windows.h>

#include "common/project/project_records.h"

WIN32_BEGIN_DECLS

// Version code of a project store by its signature: 39 current ... 1; 0 when unreadable or
// unknown.
int GetProjectDataVersion(int unit);

// Readers of the project store: each resets its record first and reads only while a project is
// open.
void ReadProjectHeader(int unit);
void ReadFieldTable(int unit);
void ReadFieldDescriptions(int unit);
void ReadCurrentFieldHeader(int unit);
// The conversion step of the field header reader on the header just read (bytesRead of it): a
// "V7.00" header stays, an 82-byte older one is converted, any other is reset.
void UpgradeCurrentFieldHeader(int bytesRead);
void ReadFieldPageNumberOffsets(int unit);
void LoadProjectSegment6Block(int unit);
void ResetFieldTable(void);
void ResetFieldDescriptions(void);
void ResetCurrentFieldHeader(void);

// Writers: only while a project is open and the project store may be written; otherwise nothing is
// written and 0 is returned.
int WriteProjectFieldTable(int unit);
int WriteProjectDisplaySettings(int unit);
void SetFieldPageNumberOffset(int unit, int offset);

// The host's copies of the display settings: cleared (with the system flag bits 0x80, 0x100 and
// 0x200) and filled from the project's block.
void ClearHostDisplaySettings(void);
void ApplyProjectDisplaySettings(void);

// Field stores.
int OpenFieldData(HWND owner, int field);
int OpenFieldDataFile(HWND owner, int showError);
int OpenMezoDataOnlyForRead(int field, int unit);
int OpenMezoDataForWrite(int field, int unit);

// Plan state of the current field ("Mezo.Sta").
void ResetPlanStateRecord(void);
void LoadFieldPlanState(int withMarkers);
int SaveFieldPlanState(void);

WIN32_END_DECLS

namespace common {

// Unit numbers of the two stores.
constexpr int kProjectStoreUnit = 0;
constexpr int kFieldStoreUnit = 1;

// The library's copies of the project store's records and its open flags.
struct ProjectStoreState {
  bool projectOpen = false;  // the project store is open (set by the module's opening)
  bool fieldOpen = false;    // the field store is open
  int projectUnit = kProjectStoreUnit;
  int fieldUnit = kFieldStoreUnit;
  ProjectHeaderRecord header;
  ProjectFieldTable fieldTable;
  int fieldTableCounter = 255;  // -1 keeps the field table from being written
  ProjectFieldDescriptions descriptions;
  FieldHeaderRecord fieldHeader;
  FieldPageNumberOffsets pageOffsets;
};
ProjectStoreState& Stores();

// True when the signature is one the field store ladder accepts.
bool IsAcceptedFieldSignature(const char* signature);
// The current field signature.
extern const char kFieldDataSignature[];

// The version codes of older project stores that are still read (2, 3, 4, 11, 15, 19, 23, 27,
// 31): opened without SQLite and potential work.
bool OpenedReadOnly(int code);

// A store of a newer version was found: the project store (or the field store) is not written for
// the rest of the module's run.
void MakeProjectStoreReadOnly();
void MakeFieldStoreReadOnly();

}  // namespace common
