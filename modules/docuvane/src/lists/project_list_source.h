// The project lists' source on the module's stores: the project header, field table and field
// descriptions of the project store, and per planned field its field store with the logical
// plans' stamp, the mounting places and the stamps of their arrangement and mounting drawings.
#pragma once

#include <windows.h>

#include "lists/project_list_model.h"

namespace docuvane {

class StoreListSource : public ProjectListSource {
 public:
  // owner: the window that owns the messages of a field's opening.
  explicit StoreListSource(HWND owner);
  void BeginWalk() override;
  void EndWalk() override;
  ListFacility Facility() override;
  ListField Field(int number) override;
  bool OpenField(int number) override;
  ListPlanInfo LogicalPlans() override;
  std::vector<ListPlace> Places() override;
  void CloseField() override;

 private:
  HWND owner_;
  int remembered_ = 0;
  bool rememberedOpen_ = false;
};

// The module's texts of the lists: the plan strings 212-217, 88, 216 and 224 and the module's field
// kinds, place states and panel texts, each where the libraries have it.
ProjectListTexts LoadProjectListTexts();

}  // namespace docuvane
