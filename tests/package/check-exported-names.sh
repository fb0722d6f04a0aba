#!/bin/sh
# The package's names are its units' own: each name below is exported by
# libzelmar.so under its unit's namespace, and the package entry is there.
set -u
lib="$1"
names=$(nm -DC --defined-only "$lib") || exit 1
status=0
for name in 'calc::StrCalculate(' 'UniList::TUniList::' 'UniList::TPopupListBox::' 'UniButton::TUniButton::' \
  'StartButton::TStartButton::' 'UniEdit::TUniEdit::' 'ZikJump::TDBJump::' 'Sed::TStringsProperty::' \
  'AlignEdit::TAlignEdit::' 'AlignComboBox::TAlignComboBox::' 'Uni::ButtonWidth' 'Uni::Register()' \
  'Zelmar::StartUnits()' ' PackageInfo' 'PropCtrl::TPropListBox::' 'PropCtrl::TLightDesigner::'; do
  if ! printf '%s\n' "$names" | grep -qF -- "$name"; then
    echo "not exported: $name"
    status=1
  fi
done
exit $status
