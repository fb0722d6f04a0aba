#pragma once
// TPalette: the designer's component palette. A row of tabs, one per
// palette page (the registrations' pages, in their order), over the page's
// classes as 24 by 24 picture buttons with the class name as hint.
//
// A click on a button chooses its class for the next drop (the button
// stays down); a second click, or Escape, lets it go. With the focus (Tab
// reaches it) the keyboard does the same: Left/Right/Home/End move between
// the buttons, Space chooses, Enter drops the class at once, Ctrl+Tab and
// Ctrl+Shift+Tab switch pages, and Up goes to the tabs, where Left/Right
// switch pages and Down or Enter goes back to the buttons.
//
// The palette only says what was asked (OnSelect, OnDrop); whoever drops
// tells it back what is chosen (SetSelected), so the two never differ.

#include "apps/designer/probe/Dumpable.h"
#include "platform/controls/CustomControl.h"
#include "platform/controls/SpeedButton.h"

#include <functional>
#include <string>
#include <vector>

namespace designer {

class TPalette : public platform::TCustomControl, public TDumpable {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  static constexpr int TabHeight = 22;
  static constexpr int Cell = 30; // a button of 28 and the focus ring round it
  static constexpr int Inset = 4;
  static constexpr int PreferredHeight = TabHeight + Cell + 2 * Inset;

  explicit TPalette(platform::TComponent* AOwner);

  // Takes the pages and their classes from the palette registrations.
  void Fill();

  int PageCount() const { return static_cast<int>(FPages.size()); }
  const std::string& PageName(int Page) const { return FPages.at(static_cast<std::size_t>(Page)).Name; }
  const std::vector<const platform::TClassInfo*>& PageClasses(int Page) const {
    return FPages.at(static_cast<std::size_t>(Page)).Classes;
  }
  int ActivePage() const { return FActive; }
  void SetActivePage(int Page);
  // The button the keyboard is on, on the active page; whether the
  // keyboard is on the tabs instead.
  int Current() const { return FCurrent; }
  bool OnTabs() const { return FOnTabs; }
  // The class chosen for the next drop, or nullptr. SetSelected shows it
  // (turning to its page) and raises nothing.
  const platform::TClassInfo* Selected() const { return FSelected; }
  void SetSelected(const platform::TClassInfo* Class);
  // The button of Class, or nullptr when no page holds it.
  platform::TSpeedButton* Button(const platform::TClassInfo& Class) const;
  platform::TRect TabRect(int Page) const;

  // A class chosen (nullptr: let go) by a click or a key.
  std::function<void(const platform::TClassInfo*)> OnSelect;
  // Enter on a button: one of the class at once.
  std::function<void(const platform::TClassInfo&)> OnDrop;

  void Dispatch(platform::TMessage& Message) override;
  void WriteState(TJsonWriter& J) const override;

protected:
  void Paint() override;
  void KeyDown(platform::WORD& Key, platform::TShiftState Shift) override;
  void MouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;

private:
  struct TPage {
    std::string Name;
    std::vector<const platform::TClassInfo*> Classes;
    std::vector<platform::TSpeedButton*> Buttons;
  };
  void Clear();
  void ButtonClicked(int Page, int Index);
  void Choose(const platform::TClassInfo* Class);
  void MoveCurrent(int Index);
  void StepPage(int Delta);
  void ShowButtons();
  platform::TRect CellRect(int Index) const;

  std::vector<TPage> FPages;
  int FActive = 0;
  int FCurrent = 0;
  bool FOnTabs = false;
  const platform::TClassInfo* FSelected = nullptr;
};

} // namespace designer
