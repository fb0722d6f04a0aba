# zelmar_add_test(<name> LABEL <folder> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable; every test in it is registered with CTest and
# labelled with its folder, so `ctest -L calc` runs one area. A
# parameterised test is named by its suite's name generator alone: CMake
# would append the printed parameter to any name not ending in a number,
# and a parameter printed as bytes holds pointers, which differ from build
# to build (style.TestNames checks that every parameter prints readably).
find_package(GTest REQUIRED)
include(GoogleTest)

# FIXTURES names CTest fixtures every test of it needs (a server the tests
# share, started by a set-up test).
function(zelmar_add_test name)
  cmake_parse_arguments(ARG "" "LABEL;FIXTURES" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set(fixture_properties)
  if(ARG_FIXTURES)
    set(fixture_properties FIXTURES_REQUIRED ${ARG_FIXTURES})
  endif()
  gtest_discover_tests(${name}
    NO_PRETTY_VALUES
    PROPERTIES LABELS ${ARG_LABEL} ${fixture_properties}
    DISCOVERY_TIMEOUT 120)
endfunction()
