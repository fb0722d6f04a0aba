/*
 * Undo and redo only move an index through the list of steps. FSaved uses the same numbering, so
 * it has to follow whenever steps are cut off or shifted.
 */
#include "apps/designer/design/DesignHistory.h"

namespace designer {

TDesignHistory::TDesignHistory(TStep First) { FSteps.push_back(std::move(First)); }

bool TDesignHistory::Push(TStep Step) {
  if (Step.Text == Current().Text) {
    SetSelection(std::move(Step.Selection));
    return false;
  }
  FSteps.resize(FIndex + 1);
  // The saved step lay ahead and was just cut off, so no walk can reach it.
  if (FSaved > static_cast<long>(FIndex)) FSaved = -1;
  FSteps.push_back(std::move(Step));
  ++FIndex;
  if (FSteps.size() > static_cast<std::size_t>(Limit) + 1) {
    FSteps.erase(FSteps.begin());
    --FIndex;
    // Erasing the oldest step shifts the numbers down: saved 5 becomes 4, while saved 0 was the
    // erased step and becomes -1.
    FSaved = FSaved > 0 ? FSaved - 1 : -1;
  }
  return true;
}

const TDesignHistory::TStep& TDesignHistory::Undo() {
  if (FIndex > 0) --FIndex;
  return Current();
}

const TDesignHistory::TStep& TDesignHistory::Redo() {
  if (FIndex + 1 < FSteps.size()) ++FIndex;
  return Current();
}

} // namespace designer
