#pragma once
// TDesignHistory: the steps of a design, each the form's text after a
// change with the names of what was selected then. Undo and Redo walk the
// steps; a new step drops those ahead. The step last saved is marked, so
// walking back to it makes the design unmodified again.

#include <string>
#include <vector>

namespace designer {

class TDesignHistory {
public:
  struct TStep {
    std::string Text;
    std::vector<std::string> Selection;
  };

  // Steps kept besides the current one; the oldest go first.
  static constexpr int Limit = 100;

  explicit TDesignHistory(TStep First);

  const TStep& Current() const { return FSteps[FIndex]; }
  // False (and nothing kept) when the text is the current one's.
  bool Push(TStep Step);
  // The current step's selection changes without a new step.
  void SetSelection(std::vector<std::string> Names) { FSteps[FIndex].Selection = std::move(Names); }

  int UndoDepth() const { return static_cast<int>(FIndex); }
  int RedoDepth() const { return static_cast<int>(FSteps.size() - 1 - FIndex); }
  // The step to go to; call only with a depth above 0.
  const TStep& Undo();
  const TStep& Redo();

  bool IsModified() const { return FSaved != static_cast<long>(FIndex); }
  void MarkSaved() { FSaved = static_cast<long>(FIndex); }

private:
  std::vector<TStep> FSteps;
  std::size_t FIndex = 0;
  long FSaved = 0; // -1: the saved step is gone
};

} // namespace designer
