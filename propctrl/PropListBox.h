#pragma once
// TPropListBox: the run-time property inspector. An outline list of two
// columns (name, value) over the published properties of the components
// selected in its designer, with an in-place editor (TPropEditor) over the
// selected row's value.
//
// It knows no property types: it asks the property-editor framework for
// one editor per property (GetComponentProperties) and keeps each as the
// object of its row (a TPropRow owning it). Expanding a row asks the row's
// editor for its sub-properties; collapsing releases them.
//
// Safety of the editors. A property editor, a handler or a dialog may
// change the selection, free a selected component or free the list while
// the list or its in-place editor is in the middle of a call into a
// property editor. So those calls run inside a TBusy bracket: a rebuild
// asked for meanwhile only marks the rows stale (no row then hands out
// its editor, and painting shows names only) and happens when the last
// bracket closes; rows and the designer that the list lets go of meanwhile
// are kept alive until then. A selected component that is freed leaves
// the selection (through its free notification).
//
// Split by concern: PropListBox.cpp (rows, rebuild, aliases, outline),
// PropListBoxDraw.cpp (drawing, column, selection, the window procedure).

#include "platform/core/StringList.h"
#include "platform/design/PropEdits.h"
#include "platform/graphics/GdiObjects.h"
#include "propctrl/LightDesigner.h"
#include "propctrl/PropEditor.h"
#include "unilist/UniList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace PropCtrl {

// What the list and its editors keep while an edit is under way.
struct TBusyState {
  int Depth = 0;
  bool Stale = false;
  std::vector<std::unique_ptr<platform::TObject>> Retired;
};

// The object of an inspector row: the row's property editor, owned.
// Its serial number tells it apart from a later row made at the same
// address.
class TPropRow final : public platform::TObject {
public:
  explicit TPropRow(platform::TPropertyEditorPtr Editor) : FEditor(std::move(Editor)), FSerial(++LastSerial) {}
  platform::TPropertyEditor* Editor() const { return FEditor.get(); }
  std::uint64_t Serial() const { return FSerial; }
  // The same object made a new row (the list keeps spare rows to save the
  // heap work): the old editor goes, and a new serial tells it apart.
  void Renew(platform::TPropertyEditorPtr Editor) {
    FEditor = std::move(Editor);
    FSerial = ++LastSerial;
  }
  // The row an item's object is, or nullptr. The class is final, so its
  // exact type answers what a cast through the hierarchy would, cheaper.
  static TPropRow* Of(platform::TObject* Object) {
    return Object && typeid(*Object) == typeid(TPropRow) ? static_cast<TPropRow*>(Object) : nullptr;
  }

private:
  static inline std::uint64_t LastSerial = 0;
  platform::TPropertyEditorPtr FEditor;
  std::uint64_t FSerial;
};

class TPropListBox : public UniList::TUniList {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  static constexpr std::uint16_t DefaultFilter = 65278;

  explicit TPropListBox(platform::TComponent* AOwner);
  ~TPropListBox() override;

  // ---- rows
  void ClearItems();
  // The property editor of a row; nullptr for a row without one and for
  // every row while the rows are stale.
  platform::TPropertyEditor* GetProps(int Index) const;
  platform::TStrings* GetAliases() const;
  void SetAliases(platform::TStrings* Value);
  void Select(platform::TPersistent* Component);
  void SelectAdd(platform::TPersistent* Component);
  void ComponentSelectionChanged(platform::TObject*) { UpdateItems(nullptr); }
  void FillListCallback(platform::TPropertyEditorPtr Editor);
  void AppendTempList(int Index, int Level);
  virtual void UpdateItems(platform::TObject* Sender);
  void ExpandItem(int Index, UniList::TItemInfo ItemInfo) override;
  void CollapseItem(int Index, UniList::TItemInfo ItemInfo) override;
  // Whether a rebuild waits for the running edit to end.
  bool RowsStale() const { return FBusy->Stale; }

  // ---- column and selection (PropListBoxDraw.cpp)
  void BestColumnWidth();
  void SetColumnWidth(std::uint16_t Value);
  void SelChanged(platform::TObject* Sender);
  void MoveSelection();
  bool Dragging() const { return FDragging; }
  std::uint16_t DragX() const { return FDragX; }

  // ---- published
  platform::TTypeKinds GetFilter() const { return FFilter; }
  void SetFilter(platform::TTypeKinds Value);
  std::uint16_t GetColumnWidth() const { return FColumnWidth; }
  std::uint16_t GetMinColumnWidth() const { return FMinColumnWidth; }
  void SetMinColumnWidth(std::uint16_t Value) { FMinColumnWidth = Value; }
  platform::TColor GetEditorColor() const { return FEditor->GetColor(); }
  void SetEditorColor(platform::TColor Value) { FEditor->SetColor(Value); }
  UniList::TPopupListBox* GetPickList() const { return FEditor->PickList(); }
  platform::TFormDesigner* GetDesigner() const { return FDesigner; }
  void SetDesigner(platform::TFormDesigner* Value);
  const platform::TNotifyEvent& GetOnModified() const { return FOnModified; }
  void SetOnModified(const platform::TNotifyEvent& Value) { FOnModified = Value; }
  const platform::TNotifyEvent& GetOnDropDown() const { return FOnDropDown; }
  void SetOnDropDown(const platform::TNotifyEvent& Value) { FOnDropDown = Value; }
  const platform::TNotifyEvent& GetOnCallEdit() const { return FOnCallEdit; }
  void SetOnCallEdit(const platform::TNotifyEvent& Value) { FOnCallEdit = Value; }
  const platform::TNotifyEvent& GetOnListChanged() const { return FOnListChanged; }
  void SetOnListChanged(const platform::TNotifyEvent& Value) { FOnListChanged = Value; }

  TPropEditor* Editor() const { return FEditor; }

  void WndProc(platform::TMessage& Message) override;

  // Brackets a call that may reach a property editor, a handler or a
  // dialog (see the header comment). Cheap to copy; holds the list's busy
  // state, not the list.
  class TBusy {
  public:
    explicit TBusy(TPropListBox& List);
    ~TBusy();
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;

  private:
    std::weak_ptr<platform::TControl*> FAlive;
    TPropListBox* FList;
    std::shared_ptr<TBusyState> FState;
  };

protected:
  void CreateParams(platform::TCreateParams& Params) override;
  void DrawItem(int Index, platform::TRect Rect, platform::TOwnerDrawState State) override;
  void Notification(platform::TComponent* AComponent, platform::TOperation Operation) override;

private:
  friend class TBusy;
  struct TLeftOver;
  // Releases the editor of a row (dropping it from the in-place editor
  // first); the row stays, without an object.
  void ReleaseRow(int Index);
  // Keeps an object alive until the running edit ends, or frees it now.
  void Retire(std::unique_ptr<platform::TObject> Object);
  void ApplyAliases();
  void DeleteWithSubRows(int Index);
  // Where the row with that serial number is now (looked for at Hint
  // first); -1 when it is gone.
  int RowOf(std::uint64_t Serial, int Hint) const;
  void MarkExpanded(int Index);
  void ReleaseTempList();
  void WatchSelection(const platform::TComponentList& List);
  void DropFromSelection(platform::TComponent* Component);
  // Window procedure parts (PropListBoxDraw.cpp).
  void KeyMovesSelection(platform::WORD Key);
  bool MouseMoved(int X);
  bool LeftButtonDown(int X, int Y);
  bool LeftButtonUp(int X);
  void PressCheck(int Y);
  void InvertBar();
  void SetClipChildren(bool On);
  std::uint16_t MessageX(platform::LPARAM LParam) const;

  platform::TFormDesigner* FDesigner = nullptr;
  // The designer the list made for itself, while it still holds it.
  TLightDesigner* FOwnDesigner = nullptr;
  platform::TTypeKinds FFilter = platform::TTypeKinds(DefaultFilter);
  std::uint16_t FColumnWidth = 64;
  std::uint16_t FMinColumnWidth = 32;
  bool FDragging = false;
  std::uint16_t FDragX = 0;
  TPropEditor* FEditor = nullptr;
  std::vector<platform::TPropertyEditorPtr> FTempList;
  // The names' widths measured so far, for the font they were measured in:
  // most names of a rebuild were shown before, many in the same rows.
  struct TNameWidths {
    platform::TLogFont Font;
    std::unordered_map<std::string, int> Widths;
    std::vector<std::string> LastNames; // by row, at the last measuring
    std::vector<int> LastWidths;
    std::vector<std::string_view> Names; // room for the items' texts
  } FNameWidths;
  // Room kept between rebuilds for the batches of rows going in and out
  // (a large block freed after many small ones costs the heap a sweep).
  std::vector<UniList::TNewItem> FBatch;
  std::vector<platform::TObject*> FOldRows;
  // Rows a clear let go of while no edit was under way, without editors,
  // for the next rows to reuse.
  std::vector<std::unique_ptr<TPropRow>> FSpareRows;
  std::unique_ptr<TPropRow> NewRow(platform::TPropertyEditorPtr Editor);
  mutable std::unique_ptr<platform::TStringList> FAliases;
  std::shared_ptr<TBusyState> FBusy;
  platform::TNotifyEvent FOnModified;
  platform::TNotifyEvent FOnDropDown;
  platform::TNotifyEvent FOnCallEdit;
  platform::TNotifyEvent FOnListChanged;
};

// The classes unit PropCtrl puts on the palette page "Zik".
std::vector<const platform::TClassInfo*> PaletteClasses();
// Registers the unit's classes for form files and the palette page "Zik".
void Register();
// The unit's start: the framework's editors registered for run-time use,
// the button glyphs. Stop takes the registrations back.
void Initialize();
void Finalize();

} // namespace PropCtrl

template <>
struct platform::Published<PropCtrl::TPropListBox> {
  using T = PropCtrl::TPropListBox;
  static constexpr auto Props = std::tuple{
      Prop<&T::GetFilter, &T::SetFilter>("Filter", platform::TTypeKinds(T::DefaultFilter)),
      Prop<&T::GetColumnWidth, &T::SetColumnWidth>("ColumnWidth", std::uint16_t(64)),
      Prop<&T::GetMinColumnWidth, &T::SetMinColumnWidth>("MinColumnWidth", std::uint16_t(32)),
      Prop<&T::GetEditorColor, &T::SetEditorColor>("EditorColor"),
      Prop<&T::GetOnModified, &T::SetOnModified>("OnModified"),
      Prop<&T::GetOnDropDown, &T::SetOnDropDown>("OnDropDown"),
      Prop<&T::GetOnCallEdit, &T::SetOnCallEdit>("OnCallEdit"),
      Prop<&T::GetOnListChanged, &T::SetOnListChanged>("OnListChanged"),
      Prop<&T::GetAliases, &T::SetAliases>("Aliases"),
      // Parts of the list, not settings of it: never stored.
      Prop<&T::GetPickList>("PickList").NotStored(), Prop<&T::GetDesigner, &T::SetDesigner>("Designer").NotStored()};
};
