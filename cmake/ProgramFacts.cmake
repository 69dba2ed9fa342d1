# SPDX-License-Identifier: MIT
# The program's facts that more than the program needs, each kept in one place and flowing one
# way, never read back out of C++:
#
# - What the build itself needs lives here in CMake: the name, id and version (top-level
#   CMakeLists.txt) and the sizes the icon is installed at for the desktop. C++ gets them from a
#   configured header, <build>/program_facts/program_facts.h (target resistor_program_facts).
# - The pictures' sizes and the main window's client size live in the C++ headers that draw and
#   place them (art/artwork.h, main_window/frm_general_layout.h). Shell scripts get them, with the
#   facts above, from <build>/program_facts.env (KEY=VALUE lines to `source`), which a small
#   program built from those headers prints while the project builds (tools/program_facts/).

# The square sizes the icon is drawn at for the desktop (the hicolor theme) and for the Windows
# icon file.
set(RESISTOR_DESKTOP_ICON_SIZES 16 32 48 64 128 256)

list(LENGTH RESISTOR_DESKTOP_ICON_SIZES icon_size_count)
list(JOIN RESISTOR_DESKTOP_ICON_SIZES ", " icon_sizes)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/program_facts/program_facts.h @ONLY CONTENT
"// The program's facts that the build needs too, written by cmake/ProgramFacts.cmake.
#pragma once
#include <array>
namespace programFacts
{
inline constexpr char productName[] = \"@RESISTOR_PRODUCT_NAME@\";
inline constexpr char appId[] = \"@RESISTOR_APP_ID@\";
inline constexpr char version[] = \"@PROJECT_VERSION@\";
inline constexpr std::array<int, @icon_size_count@> desktopIconSizes{{@icon_sizes@}};
} // namespace programFacts
")
add_library(resistor_program_facts INTERFACE)
target_include_directories(resistor_program_facts INTERFACE ${PROJECT_BINARY_DIR}/program_facts)
