# SPDX-License-Identifier: MIT
# The hardening every target is built with, as the platform's own packages are:
#   - on Debian and its derivatives, the flags dpkg-buildflags gives (stack protector,
#     _FORTIFY_SOURCE, read-only relocations with immediate binding, and wherever the release
#     turns them on, stack-clash and control-flow protection), with DEB_BUILD_MAINT_OPTIONS
#     "hardening=+all" unless the environment sets its own;
#   - for Windows with MinGW-w64, the stack protector, its run-time support linked in statically
#     with the rest (ASLR, high-entropy ASLR and DEP are the linker's defaults there);
#   - elsewhere with GCC or Clang, the same set as far as the compiler and linker take it.
# Optimisation and debug information stay the build type's: dpkg-buildflags' "-g -O2" are left
# out, so a Release build is -O3 without symbols, as before. Sanitizer builds do without (they
# instrument the same calls that _FORTIFY_SOURCE replaces), and so does a build with
# RESISTOR_HARDENING off, for comparing.
#
# RESISTOR_HARDENING_FLAGS (a list) tells the tests which flags are in force; it is empty when none are.

option(RESISTOR_HARDENING "Build with the platform's hardening flags (dpkg-buildflags' on Debian)" ON)
set(RESISTOR_HARDENING_FLAGS "")
if(NOT RESISTOR_HARDENING OR RESISTOR_SANITIZE OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()

if(MINGW)
    # GCC links its libssp for the protector's failure handler; with -static it is the static one.
    set(RESISTOR_HARDENING_FLAGS -fstack-protector-strong)
    add_compile_options(${RESISTOR_HARDENING_FLAGS})
    add_link_options(${RESISTOR_HARDENING_FLAGS})
    return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(DPKG_BUILDFLAGS)
if(DPKG_BUILDFLAGS AND NOT CMAKE_CROSSCOMPILING)
    if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
        set(maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
    else()
        # Debian 12's defaults leave immediate binding out; packages ask for it this way.
        set(maint_options "hardening=+all")
    endif()
    set(compile_flags "")
    set(link_flags "")
    foreach(variable CPPFLAGS CXXFLAGS LDFLAGS)
        # Run in the source folder: its path is what -ffile-prefix-map maps to ".".
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${maint_options}
                ${DPKG_BUILDFLAGS} --get ${variable}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(value UNIX_COMMAND "${value}")
        list(FILTER value EXCLUDE REGEX "^-(g[0-9a-z]*|O[0-9a-z]*)$")
        if(variable STREQUAL "LDFLAGS")
            list(APPEND link_flags ${value})
        else()
            list(APPEND compile_flags ${value})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES compile_flags)
    add_compile_options(${compile_flags})
    add_link_options(${link_flags})
    set(RESISTOR_HARDENING_FLAGS ${compile_flags} ${link_flags})
    message(STATUS "Hardening from dpkg-buildflags (${maint_options}): ${RESISTOR_HARDENING_FLAGS}")
    return()
endif()

# Without dpkg-buildflags: the flags the compiler and linker accept. A toolchain that defines
# _FORTIFY_SOURCE itself (Ubuntu's and Fedora's GCC do) would otherwise warn of a redefinition.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "RESISTOR_HAS${flag}" accepted)
    check_cxx_compiler_flag(${flag} ${accepted})
    if(${accepted})
        add_compile_options(${flag})
        list(APPEND RESISTOR_HARDENING_FLAGS ${flag})
    endif()
endforeach()
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
list(APPEND RESISTOR_HARDENING_FLAGS -D_FORTIFY_SOURCE=2)
check_linker_flag(CXX "-Wl,-z,relro,-z,now" RESISTOR_HAS_RELRO_NOW)
if(RESISTOR_HAS_RELRO_NOW)
    add_link_options("-Wl,-z,relro,-z,now")
    list(APPEND RESISTOR_HARDENING_FLAGS "-Wl,-z,relro,-z,now")
endif()
