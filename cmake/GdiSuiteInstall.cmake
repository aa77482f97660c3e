# `cmake --install` of the platform and the framework as a CMake package, so that
# Win32/MFC-style code outside this tree builds against them:
#
#   find_package(GdiSuite 1.0 REQUIRED)
#   add_executable(app app.cpp)
#   target_link_libraries(app PRIVATE GdiSuite::framework)  # main() comes with it
#   gdisuite_add_resources(app app.rc)
#
# GdiSuite::winmain is the platform with a main() that calls the program's
# WinMain or wWinMain; pkg-config files (gdisuite-platform, gdisuite-winmain,
# gdisuite-framework) serve builds without CMake.
#
# The eight programs, their desktop entries and the icons install from their own
# folders; this file adds Quombit's sample picture and starts Quombit beside it.
# Included once, at the end of the top-level CMakeLists.txt, when every target exists.
include_guard(GLOBAL)
include(CMakePackageConfigHelpers)

set(GDISUITE_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/GdiSuite)
set(GDISUITE_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/gdisuite)

# Installed target name (GdiSuite::<name>) of each library.
set(gdisuite_exported_targets
    gdisuite_warnings=warnings
    gdisuite_headers=headers
    gdisuite_kernel=kernel
    gdisuite_registry=registry
    gdisuite_gdi=gdi
    gdisuite_display_headless=display_headless
    gdisuite_display_sdl=display_sdl
    gdisuite_display=display
    gdisuite_user=user
    gdisuite_trace=trace
    gdisuite_platform=platform
    gdisuite_framework_core=framework_core
    gdisuite_framework_main=framework_main
    gdisuite_framework=framework
    gdisuite_winmain_main=winmain_main
    gdisuite_winmain=winmain)

set(gdisuite_install_targets "")
foreach(entry IN LISTS gdisuite_exported_targets)
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 target)
  list(GET entry 1 export_name)
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${export_name})
  list(APPEND gdisuite_install_targets ${target})
endforeach()

# The public headers need C++20 (std::span and friends): say so to consumers.
set_property(TARGET gdisuite_headers APPEND PROPERTY INTERFACE_COMPILE_FEATURES cxx_std_20)

# GdiSuite::framework and GdiSuite::winmain hand their main() on as the object
# of an OBJECT library (<name>_main). Inside the tree that object is named by
# its target; an installed consumer names the imported object library instead.
foreach(entry_target gdisuite_framework gdisuite_winmain)
  get_target_property(entry_sources ${entry_target} INTERFACE_SOURCES)
  if(NOT entry_sources)
    set(entry_sources "")
  endif()
  get_target_property(entry_object_export ${entry_target}_main EXPORT_NAME)
  set(installed_entry_sources "")
  foreach(source IN LISTS entry_sources)
    list(APPEND installed_entry_sources "$<BUILD_INTERFACE:${source}>")
  endforeach()
  list(APPEND installed_entry_sources "$<INSTALL_INTERFACE:$<TARGET_OBJECTS:GdiSuite::${entry_object_export}>>")
  set_property(TARGET ${entry_target} PROPERTY INTERFACE_SOURCES "${installed_entry_sources}")
endforeach()

install(TARGETS ${gdisuite_install_targets}
  EXPORT GdiSuiteTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/gdisuite)
install(EXPORT GdiSuiteTargets NAMESPACE GdiSuite:: DESTINATION ${GDISUITE_INSTALL_CMAKEDIR})

# Headers: the Win32-style ones at the top, the framework's in framework/, and
# the few module headers that a program outside the tree includes (its own
# start-up, the generated resource source, drawing on surfaces) by module path.
file(GLOB gdisuite_public_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/include/*.h)
install(FILES ${gdisuite_public_headers} DESTINATION ${GDISUITE_INSTALL_INCLUDEDIR})
file(GLOB gdisuite_framework_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/framework/include/*.h)
install(FILES ${gdisuite_framework_headers} DESTINATION ${GDISUITE_INSTALL_INCLUDEDIR}/framework)
foreach(header kernel/resource_module.h user/startup.h display/driver.h gdi/surface.h gdi/surface_dc.h)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/platform/${header} DESTINATION ${GDISUITE_INSTALL_INCLUDEDIR}/${folder})
endforeach()

# The resource function, made to find the installed headers and the exported
# kernel instead of the source tree's.
set(installed_resources ${PROJECT_BINARY_DIR}/package/GdiSuiteResources.cmake)
file(READ ${PROJECT_SOURCE_DIR}/cmake/GdiSuiteResources.cmake resources_text)
file(RELATIVE_PATH include_from_package "/${GDISUITE_INSTALL_CMAKEDIR}" "/${GDISUITE_INSTALL_INCLUDEDIR}")
set(installed_include_setting
    "include_guard(GLOBAL)\n\n# The installed package's headers, found from this file's own place.\nget_filename_component(GDISUITE_INSTALLED_INCLUDE_DIR \"\${CMAKE_CURRENT_LIST_DIR}/${include_from_package}\" ABSOLUTE)\nset(GDISUITE_INSTALLED_INCLUDE_DIR \"\${GDISUITE_INSTALLED_INCLUDE_DIR}\" CACHE INTERNAL \"\")\n")
foreach(rewrite
        "include_guard(GLOBAL)\n=${installed_include_setting}"
        "\"\${PROJECT_SOURCE_DIR}/platform/include\"=\"\${GDISUITE_INSTALLED_INCLUDE_DIR}\""
        "\"\${PROJECT_SOURCE_DIR}/framework/include\"=\"\${GDISUITE_INSTALLED_INCLUDE_DIR}/framework\""
        " gdisuite_kernel)= GdiSuite::kernel)")
  string(FIND "${rewrite}" "=" split)
  string(SUBSTRING "${rewrite}" 0 ${split} from)
  math(EXPR split "${split} + 1")
  string(SUBSTRING "${rewrite}" ${split} -1 to)
  string(FIND "${resources_text}" "${from}" found)
  if(found EQUAL -1)
    message(WARNING "GdiSuite package: cmake/GdiSuiteResources.cmake no longer has '${from}'; "
                    "the installed resource function may point into the source tree")
  endif()
  string(REPLACE "${from}" "${to}" resources_text "${resources_text}")
endforeach()
file(CONFIGURE OUTPUT ${installed_resources} CONTENT "${resources_text}" @ONLY)

include(GdiSuitePkgConfig)
gdisuite_install_pkgconfig()

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/GdiSuiteConfig.cmake.in
  ${PROJECT_BINARY_DIR}/package/GdiSuiteConfig.cmake
  INSTALL_DESTINATION ${GDISUITE_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/GdiSuiteConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/GdiSuiteConfig.cmake
              ${PROJECT_BINARY_DIR}/package/GdiSuiteConfigVersion.cmake
              ${installed_resources}
        DESTINATION ${GDISUITE_INSTALL_CMAKEDIR})

# Quombit opens backgrnd.bmp from its working folder: the picture goes to the
# suite's data folder and Quombit's desktop entry starts it there. The folder is
# written at install time, so `cmake --install --prefix` gets it right.
set(quombit_data_dir ${CMAKE_INSTALL_DATADIR}/gdisuite/quombit)
install(FILES ${GDISUITE_BACKGROUND_PICTURE} DESTINATION ${quombit_data_dir})
install(CODE "
  set(data_dir \"${quombit_data_dir}\")
  set(entry_dir \"${CMAKE_INSTALL_DATADIR}/applications\")
  if(NOT IS_ABSOLUTE \"\${data_dir}\")
    set(data_dir \"\${CMAKE_INSTALL_PREFIX}/\${data_dir}\")
  endif()
  if(NOT IS_ABSOLUTE \"\${entry_dir}\")
    set(entry_dir \"\${CMAKE_INSTALL_PREFIX}/\${entry_dir}\")
  endif()
  set(entry \"\$ENV{DESTDIR}\${entry_dir}/quombit.desktop\")
  file(READ \"\${entry}\" text)
  string(REGEX REPLACE \"\nPath=[^\n]*\" \"\" text \"\${text}\")
  message(STATUS \"Starting Quombit in: \${data_dir}\")
  file(WRITE \"\${entry}\" \"\${text}Path=\${data_dir}\\n\")
")

# The suite's documents where a Linux package puts them.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/gdisuite)
