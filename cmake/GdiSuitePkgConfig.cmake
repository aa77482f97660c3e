# pkg-config files beside the CMake package, for builds without CMake:
#
#   cc app.c $(pkg-config --cflags --libs gdisuite-winmain)
#
# gdisuite-platform is the C API (the program writes its own main),
# gdisuite-winmain adds a main() that calls WinMain or wWinMain, and
# gdisuite-framework is the framework with its main(). The libraries are
# static: their own dependencies are required here, and the C++ runtime is
# named so that a C program links too. Resources need the CMake function.
include_guard(GLOBAL)

# Installs an entry object (the main() of an OBJECT library) under a fixed name.
function(gdisuite_install_entry_object target file_name)
  install(FILES $<TARGET_OBJECTS:${target}> DESTINATION ${CMAKE_INSTALL_LIBDIR}/gdisuite RENAME ${file_name})
endfunction()

# LINKER:... options of a target's interface in the form a compiler driver takes.
function(gdisuite_driver_link_options target out)
  get_target_property(options ${target} INTERFACE_LINK_OPTIONS)
  set(flags "")
  foreach(option IN LISTS options)
    if(option)
      string(REGEX REPLACE "^LINKER:" "-Wl," option "${option}")
      string(APPEND flags " ${option}")
    endif()
  endforeach()
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

# The pkg-config modules the static libraries need: the same list the CMake
# package's config finds them by, read from it so that the two stay one.
function(gdisuite_pkgconfig_requires out)
  file(READ ${PROJECT_SOURCE_DIR}/cmake/GdiSuiteConfig.cmake.in config)
  string(REGEX MATCH "foreach\\(_gdisuite_dependency ([^)]*)\\)" found "${config}")
  if(NOT found)
    message(FATAL_ERROR "cmake/GdiSuiteConfig.cmake.in no longer lists the dependencies as the pkg-config files expect")
  endif()
  string(REGEX REPLACE "[A-Z0-9_]+=" "" modules "${CMAKE_MATCH_1}")
  string(STRIP "${modules}" modules)
  set(${out} "${modules}" PARENT_SCOPE)
endfunction()

function(gdisuite_write_pkgconfig name description cflags libs)
  # The file sits in <libdir>/pkgconfig; the prefix is found from there, so a
  # relocated or staged install stays right.
  file(RELATIVE_PATH up "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
  string(REGEX REPLACE "/$" "" up "${up}")
  gdisuite_pkgconfig_requires(requires)
  set(pc ${PROJECT_BINARY_DIR}/package/${name}.pc)
  file(CONFIGURE OUTPUT ${pc} CONTENT "prefix=\${pcfiledir}/${up}
exec_prefix=\${prefix}
libdir=\${prefix}/${CMAKE_INSTALL_LIBDIR}
includedir=\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}

Name: ${name}
Description: ${description}
Version: ${PROJECT_VERSION}
Requires: ${requires}
Cflags: ${cflags}
Libs: ${libs}
" @ONLY)
  install(FILES ${pc} DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

function(gdisuite_install_pkgconfig)
  # The call trace's --wrap options go with the libraries (platform/trace).
  install(FILES ${GDISUITE_TRACE_WRAPS} DESTINATION ${CMAKE_INSTALL_LIBDIR}/gdisuite)
  gdisuite_install_entry_object(gdisuite_winmain_main winmain_main.o)
  gdisuite_install_entry_object(gdisuite_framework_main framework_main.o)

  set(platform_libs "-Wl,--undefined=gdisuite_trace_wrappers @\${libdir}/gdisuite/trace.wraps")
  string(APPEND platform_libs " -Wl,--start-group -lgdisuite_trace -lgdisuite_user -lgdisuite_display -lgdisuite_display_sdl")
  string(APPEND platform_libs " -lgdisuite_display_headless -lgdisuite_gdi -lgdisuite_registry -lgdisuite_kernel")
  string(APPEND platform_libs " -Wl,--end-group -lstdc++ -lm")
  set(platform_cflags "-I\${includedir}/gdisuite")
  gdisuite_write_pkgconfig(gdisuite-platform "The Win32-compatible C API of the GDI Demonstration Suite"
    "${platform_cflags}" "-L\${libdir} ${platform_libs}")
  gdisuite_write_pkgconfig(gdisuite-winmain "The Win32-compatible C API with a main() that calls WinMain or wWinMain"
    "${platform_cflags}" "\${libdir}/gdisuite/winmain_main.o -L\${libdir} ${platform_libs}")
  gdisuite_driver_link_options(gdisuite_framework_core framework_options)
  gdisuite_write_pkgconfig(gdisuite-framework "The MFC-compatible framework of the GDI Demonstration Suite"
    "${platform_cflags} -I\${includedir}/gdisuite/framework"
    "\${libdir}/gdisuite/framework_main.o -L\${libdir}${framework_options} -lgdisuite_framework_core ${platform_libs}")
endfunction()
