// TUniEdit: construction, the glyphs, the layout of the buttons, the check
// cell and the property setters.
#include "uniedit/UniEdit.h"

#include "package/Uni.h"
#include "platform/core/ClassRegistry.h"
#include "platform/design/PropEdits.h"
#include "platform/graphics/BitmapResources.h"
#include "platform/graphics/Colors.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/native/EditConsts.h"

#include <string_view>

namespace UniEdit {

using namespace platform;

namespace {

std::int16_t ScrollArrowWidth() { return static_cast<std::int16_t>(GetSystemMetrics(SM_CXHSCROLL)); }

// Black on silver; the silver of the bottom-left pixel is the speed
// button's transparent colour.
constexpr TPaletteEntry GlyphPalette[] = {{'#', clBlack}, {'.', clSilver}};

constexpr std::string_view DropDownGlyph[] = {"........", "........", "########", ".######.",
                                              "..####..", "...##...", "........", "........"};
constexpr std::string_view ElipsisGlyph[] = {"........", "........", "........", "##.##.##",
                                             "##.##.##", "........", "........", "........"};
constexpr std::string_view UpGlyph[] = {"........", "...##...", "..####..", ".######."};
constexpr std::string_view DownGlyph[] = {".######.", "..####..", "...##...", "........"};

} // namespace

void RegisterGlyphs() {
  RegisterBitmapResource(upDropDown, 8, 8, DropDownGlyph, GlyphPalette);
  RegisterBitmapResource(upElipsis, 8, 8, ElipsisGlyph, GlyphPalette);
  RegisterBitmapResource(upUpDown1, 8, 4, UpGlyph, GlyphPalette);
  RegisterBitmapResource(upUpDown2, 8, 4, DownGlyph, GlyphPalette);
}

const TClassInfo& TUniEdit::ClassInfo() { return ClassInfoOf<TUniEdit, TMemo>("TUniEdit"); }

TUniEdit::TUniEdit(TComponent* AOwner) : TMemo(AOwner) {
  SetWidth(100);
  SetHeight(20);
  // The published default 16 is only what goes unwritten in form files.
  FButtonWidth = ScrollArrowWidth();
  if (!HasBitmapResource(upDropDown) || !HasBitmapResource(upUpDown2)) RegisterGlyphs();
  for (int I = 0; I < 4; ++I) {
    auto* B = new TSpeedButton(this);
    B->SetParent(this);
    B->SetVisible(true);
    B->SetTag(I);
    B->SetCursor(crArrow);
    B->GetGlyph()->LoadFromResourceID(upDropDown + I);
    B->SetOnClick([this](TObject* Sender) { ButtonsClick(Sender); });
    FButtons[static_cast<std::size_t>(I)] = B;
  }
}

TUniEdit::~TUniEdit() = default;

UniList::TPopupListBox* TUniEdit::PickList() {
  if (FPickList || ComponentState().Contains(csDestroying)) return FPickList;
  FPickList = CreatePickList();
  FPickList->SetParent(this);
  // Through the virtual call, so a descendant's CloseUp is the one the
  // list reaches.
  FPickList->SetOnCloseUp([this](bool Accept) { CloseUp(Accept); });
  FPickList->SetDropButton(FButtons[0]);
  return FPickList;
}

void TUniEdit::Notification(TComponent* AComponent, TOperation Operation) {
  TMemo::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FPickList) FPickList = nullptr;
  for (TSpeedButton*& B : FButtons)
    if (AComponent == B) B = nullptr;
}

void TUniEdit::CreateParams(TCreateParams& Params) {
  TMemo::CreateParams(Params);
  Params.Style |= WS_CLIPCHILDREN;
}

void TUniEdit::CreateWnd() {
  TMemo::CreateWnd();
  // A new window has no formatting rectangle yet.
  BoundsChanged();
}

// ---- layout

void TUniEdit::AlignControls(TControl*, TRect& Rect) {
  TRect R = Rect;
  if (!GetCtl3D()) InflateRect(R, -1, -1);
  const int H = R.Bottom - R.Top;
  const int BW = FButtonWidth;
  // From the right edge inwards: up/down column, ellipsis, drop-down.
  for (TUniEditOption Option : {uoUpDown, uoElipsis, uoDropDown}) {
    const bool UpDown = Option == uoUpDown;
    const int BH = UpDown ? H / 2 : H;
    TSpeedButton* B = FButtons[Option];
    TSpeedButton* Down = UpDown ? FButtons[3] : nullptr;
    if (FEditOptions.Contains(Option)) {
      R.Right -= BW;
      if (B) B->SetBounds(R.Right, R.Top, BW, BH);
      if (Down) Down->SetBounds(R.Right, R.Top + H - BH, BW, BH);
    } else {
      if (B) B->SetWidth(0);
      if (Down) Down->SetWidth(0);
    }
  }
  FEditRect = R;
  // Typed text stays left of the buttons; the window repaints as it must.
  if (HandleAllocated()) SendMessage(WindowHandle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&R));
}

// The layout works on the client area of the window, so the window is made
// first (which raises for an edit without a parent); while a form file is
// read none is made for it. Through Realign, so the buttons moved by the
// layout do not start it again.
void TUniEdit::BoundsChanged() {
  if (!ComponentState().Contains(csLoading)) HandleNeeded();
  Realign();
}

// The check state read was not painted on a window the edit already had.
void TUniEdit::Loaded() {
  TMemo::Loaded();
  if (HandleAllocated()) StyleChanged();
}

// ---- check cell

bool TUniEdit::IsButtonLike() const { return FEditOptions.Contains(uoPushLike) || FEditStyle == usPushButton; }

void TUniEdit::CheckRect(TRect& Rect) const {
  Rect = FEditRect;
  // The push-button face fills the text area.
  if (IsButtonLike()) return;
  const int Height = Uni::ButtonHeight;
  Rect.Left = FEditOptions.Contains(uoRightButton) ? FEditRect.Right - FButtonWidth : FEditRect.Left;
  Rect.Right = Rect.Left + FButtonWidth;
  switch (VerticalPart[FTextAlign]) {
  case apStart: Rect.Top = FEditRect.Top; break;
  case apCentre: Rect.Top = FEditRect.Top + (FEditRect.Bottom - FEditRect.Top - Height) / 2; break;
  case apEnd: Rect.Top = FEditRect.Bottom - Height; break;
  }
  Rect.Bottom = Rect.Top + Height;
}

void TUniEdit::SetCheckState(TCheckBoxState Value) {
  if (Value == FCheckState) return;
  FCheckState = Value;
  InvalidateCheck();
}

void TUniEdit::ToggleCheck() {
  switch (FEditStyle) {
  // A push button keeps its state; the pressed face is drawn released.
  case usPushButton: InvalidateCheck(); return;
  case us3State: SetCheckState(static_cast<TCheckBoxState>((FCheckState + 1) % 3)); return;
  default: SetCheckState(static_cast<TCheckBoxState>((FCheckState + 1) % 2)); return;
  }
}

void TUniEdit::InvalidateCheck() {
  // The cell is repainted on the window, made first when need be; while a
  // form file is read the first paint shows the state read.
  if (ComponentState().Contains(csLoading)) return;
  HWND Wnd = Handle();
  TRect R;
  CheckRect(R);
  FInvalidatingCheck = true;
  struct TClear {
    bool& Flag;
    ~TClear() { Flag = false; }
  } Clear{FInvalidatingCheck};
  InvalidateRect(Wnd, &R, true);
  UpdateWindow(Wnd);
}

// ---- setters

void TUniEdit::SetButtonWidth(std::int16_t Value) {
  if (Value == FButtonWidth) return;
  FButtonWidth = Value < 0 ? ScrollArrowWidth() : Value;
  BoundsChanged();
}

void TUniEdit::SetFlat(bool Value) {
  if (Value == FFlat) return;
  FFlat = Value;
  for (TSpeedButton* B : FButtons)
    if (B) B->SetFlat(Value);
}

void TUniEdit::SetEditStyle(TUniEditStyle Value) {
  FEditStyle = Value;
  StyleChanged();
}

void TUniEdit::SetEditOptions(TUniEditOptions Value) {
  if (Value == FEditOptions) return;
  constexpr TUniEditOptions ButtonOptions{uoDropDown, uoElipsis, uoUpDown};
  const bool ButtonsChanged = (Value & ButtonOptions) != (FEditOptions & ButtonOptions);
  FEditOptions = Value;
  if (ButtonsChanged)
    BoundsChanged();
  else
    StyleChanged();
}

void TUniEdit::SetTextAlign(TButtonTextAlign Value) {
  if (Value == FTextAlign) return;
  FTextAlign = Value;
  StyleChanged();
}

void TUniEdit::StyleChanged() { Invalidate(); }

// ---- registration

std::vector<const TClassInfo*> PaletteClasses() { return {&TUniEdit::ClassInfo()}; }

void Register() {
  RegisterGlyphs();
  RegisterClasses(PaletteClasses());
}

void Initialize() {
  UnregisterUnit(UnitName);
  BeginUnitRegistration(UnitName);
  RegisterPropertyEditor(TypeInfoOf<UniList::TPopupListBox*>(), &TUniEdit::ClassInfo(), "PickList",
                         EditorClassOf<TClassProperty>());
  EndUnitRegistration();
}

void Finalize() { UnregisterUnit(UnitName); }

} // namespace UniEdit
