/*
 * Feeds a list from the node table one level at a time: Attach inserts the roots, and Expanding
 * inserts the children of a single item, finding them by the node number that InsertNode stored
 * there. Parents are given as positions in the table, so a node put in the middle shifts the
 * numbers after it.
 */
#include "apps/designer/ExampleOutline.h"

namespace designer {

using namespace UniList;

TExampleOutline::TExampleOutline()
    : FNodes{
          {"Fruit", -1}, {"Apple", 0}, {"Banana", 0},  {"Cherry", 0},  {"Vegetables", -1}, {"Carrot", 4},
          {"Leek", 4},   {"Roots", 4}, {"Beet", 7},    {"Parsnip", 7}, {"Grains", -1},     {"Barley", 10},
          {"Oats", 10},  {"Rye", 10},  {"Spices", -1}, {"Nutmeg", 14}, {"Saffron", 14},
      } {}

std::vector<int> TExampleOutline::ChildrenOf(int Node) const {
  std::vector<int> Out;
  for (int I = 0; I < static_cast<int>(FNodes.size()); ++I)
    if (FNodes[static_cast<std::size_t>(I)].Parent == Node) Out.push_back(I);
  return Out;
}

void TExampleOutline::Attach(TUniList* List) {
  platform::TStringsUpdate Update(*List->GetItems(), List->AliveToken());
  List->GetItems()->Clear();
  int Index = 0;
  for (int Root : ChildrenOf(-1)) InsertNode(List, Index++, Root, 0);
}

void TExampleOutline::InsertNode(TUniList* List, int Index, int Node, int Level) {
  List->GetItems()->Insert(Index, FNodes[static_cast<std::size_t>(Node)].Text);
  TItemInfo Info;
  Info.Level = static_cast<std::uint8_t>(Level);
  // One byte holds the node number, so the table can have at most 256 nodes.
  Info.Spare = static_cast<std::uint8_t>(Node);
  if (!ChildrenOf(Node).empty()) Info.States = {isCanExpand, isCanCollapse};
  List->SetItemInfo(Index, Info);
}

void TExampleOutline::Expanding(TUniList* List, int Index, TItemInfo Info) {
  // With only the roots shown, Vegetables is item 1 and node 4: its children 5, 6 and 7 become
  // items 2 to 4 at level 1, pushing Grains to 5.
  int At = Index + 1;
  for (int Child : ChildrenOf(Info.Spare)) InsertNode(List, At++, Child, Info.Level + 1);
}

} // namespace designer
