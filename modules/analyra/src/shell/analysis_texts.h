// The texts the steps, the progress window and the report share: fixed-size buffers that start
// with their Hungarian defaults and are loaded from the central library's strings (H), the plan
// texts (P) and the module's resource library (M).
#pragma once

namespace analyra {

constexpr int kAnalysisTextCount = 74;
constexpr int kAnalysisTextRoom = 44;  // the longest row's size and one

// The defaults, then the rows above H 150 from their sources (the opening's part).
void LoadOpeningTexts();
// The rows from H 150 on.
void LoadAnalysisTexts();
// The text of a row ("" for a row the table does not hold); source 'H', 'P' or 'M'.
const char* AnalysisText(char source, int id);

}  // namespace analyra
