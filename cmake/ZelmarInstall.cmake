# Installation: the package library, the platform's shared libraries it
# needs, the public headers, a CMake package (find_package(Zelmar) with
# Zelmar::zelmar) and zelmar.pc, all carrying the project's version.
include(CMakePackageConfigHelpers)

set(ZELMAR_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Zelmar)
set(ZELMAR_INSTALLED_LIBS zelmar-core zelmar-graphics zelmar-window zelmar-controls zelmar-design zelmar-data
                          zelmar-dbctrls zelmar-x11)
foreach(lib ${ZELMAR_INSTALLED_LIBS})
  string(REPLACE "zelmar-" "" name ${lib})
  set_target_properties(${lib} PROPERTIES EXPORT_NAME ${name} VERSION ${PROJECT_VERSION}
                                          SOVERSION ${PROJECT_VERSION_MAJOR})
endforeach()
set_target_properties(zelmar-platform PROPERTIES EXPORT_NAME platform)
set_target_properties(zelmar-platform-data PROPERTIES EXPORT_NAME platform-data)
set_target_properties(zelmar PROPERTIES EXPORT_NAME zelmar)
target_include_directories(zelmar INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/zelmar>)
# The installed libraries find each other beside themselves.
foreach(lib zelmar ${ZELMAR_INSTALLED_LIBS})
  set_target_properties(${lib} PROPERTIES INSTALL_RPATH "$ORIGIN")
endforeach()

install(TARGETS zelmar ${ZELMAR_INSTALLED_LIBS} zelmar-platform zelmar-platform-data
        EXPORT ZelmarTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT ZelmarTargets NAMESPACE Zelmar:: DESTINATION ${ZELMAR_INSTALL_CMAKEDIR})

# Headers keep their paths under include/zelmar, as the sources name them.
foreach(dir platform calc unilist buttons uniedit navigator editors propctrl package)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${dir} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zelmar
          FILES_MATCHING PATTERN "*.h")
endforeach()

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ZelmarConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/ZelmarConfig.cmake INSTALL_DESTINATION ${ZELMAR_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZelmarConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZelmarConfig.cmake ${PROJECT_BINARY_DIR}/ZelmarConfigVersion.cmake
        DESTINATION ${ZELMAR_INSTALL_CMAKEDIR})

# The prefix as seen from the file's folder, so the file works wherever
# the tree is installed (cmake --install --prefix).
file(RELATIVE_PATH ZELMAR_PC_UP /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(${PROJECT_SOURCE_DIR}/cmake/zelmar.pc.in ${PROJECT_BINARY_DIR}/zelmar.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zelmar.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
