# zelmar_package_unit(<target>): a unit's static library, which also goes
# into libzelmar.so, so its code is position-independent.
function(zelmar_package_unit target)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()
