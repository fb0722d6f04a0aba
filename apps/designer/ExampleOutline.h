#pragma once
// The tree the example outline shows: a fixed table of nodes, each with
// its parent. The list holds only what is expanded; each item's spare
// record byte (the program's, never touched by the list) is the number of
// its node, so expanding an item finds its children without parsing text.

#include "unilist/UniList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace designer {

struct TOutlineNode {
  const char* Text;
  int Parent; // -1 for a root
};

class TExampleOutline {
public:
  TExampleOutline();

  // Fills List with the roots; the list's OnExpand handler calls Expanding.
  void Attach(UniList::TUniList* List);
  // Inserts the children of the item Index (Info its item info) below it.
  void Expanding(UniList::TUniList* List, int Index, UniList::TItemInfo Info);

  const std::vector<TOutlineNode>& Nodes() const { return FNodes; }
  std::vector<int> ChildrenOf(int Node) const;

private:
  // Inserts node Node as item Index, one level under Level.
  void InsertNode(UniList::TUniList* List, int Index, int Node, int Level);

  std::vector<TOutlineNode> FNodes;
};

} // namespace designer
