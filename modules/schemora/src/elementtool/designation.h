// The designation of the circuit sheet's logical elements (requests 2 to 5): the handle points of
// each kind, the reference point, the highlighted drawing and the elements a selection window
// takes.
#pragma once

namespace schemora {

void AddElementDesignationPoints(int kind, int value);
void SetElementDesignationReference(int kind);
void DrawElementDesignation(int kind, int value);
void DesignateElementsInWindow();

}  // namespace schemora
