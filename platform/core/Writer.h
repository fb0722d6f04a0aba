#pragma once
// TWriter: writes a component tree as form-file text.
//
//   object Form1: TForm1
//     Caption = 'It''s done'#13#10
//     Font.Name = 'Sans'
//     Options = [soBold, soItalic]
//     Items.Strings = (
//       'one'
//       'two')
//     OnClick = Form1Click
//     object Button1: TButton
//       Left = 8
//     end
//   end
//
// The root and, nested, the components that GetChildren hands out (for the
// root: the ones it owns without a parent component). A component that is
// no control writes its design position (TComponent::DesignLeft) as Left
// and Top unless it is (0, 0). A component marked
// csAncestor is written "inherited": its owner's class creates it, so the
// reader looks it up instead of creating it. Properties come in stream
// order; a value equal to its default, a property whose stored flag says
// no, and a read-only one (except a sub-object's properties) are left out.
// Sub-objects write their own properties with a dotted prefix; a string
// list writes its lines as "Strings"; a component reference writes the
// referenced component's name as seen from the root (references outside
// the root's tree cannot be read back and are left out); a method
// property writes the name of the root's published method it calls (a
// delegate bound to anything else is left out); an object's binary data
// (TPersistent::BinaryPropertyName) follows its properties as a block of
// hex digits in braces.

#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace platform {

class TPersistent;
class TPropInfo;
class TStrings;

class TWriter {
public:
  // Sub-objects nested deeper than this (a cycle through their getters,
  // say) are not written further.
  static constexpr int MaxObjectDepth = 16;

  std::string WriteRoot(TComponent* Root);
  // Components of Root's tree one after another, each as it stands nested
  // in Root's text (its children and references as seen from Root): a
  // piece a designer pastes into a root.
  std::string WriteFragment(TComponent* Root, const std::vector<TComponent*>& Components);

private:
  void WriteComponent(TComponent* Instance, int Indent);
  void WriteProperties(const TObject* Instance, const std::string& Prefix, int Indent, int Depth);
  void WriteObjectProperty(const TObject* Instance, const TPropInfo& Prop, const std::string& Path, int Indent,
                           int Depth);
  void WriteStrings(const TStrings& Lines, const std::string& Path, int Indent);
  void WriteBinary(const TPersistent& Object, const std::string& Path, int Indent);
  // The property's value as it stands after "Name = ", or empty when it
  // cannot be written.
  std::string ValueText(const TObject* Instance, const TPropInfo& Prop, int Indent) const;
  std::string ReferenceName(const TComponent* Component) const;
  void Line(int Indent, const std::string& Text);

  TComponent* FRoot = nullptr;
  std::string FText;
  std::vector<const TObject*> FObjectPath;
};

// The form-file text of Root and its tree.
std::string WriteComponentToText(TComponent* Root);

} // namespace platform
