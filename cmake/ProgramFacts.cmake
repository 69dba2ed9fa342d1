# SPDX-License-Identifier: MIT
# The program's facts that the build, the tools, the benchmark and the scripts need, read from
# where the program keeps them: the name, id and version from the top-level CMakeLists.txt, the
# pictures' sizes from art/artwork.h, the main window's client size from its design table
# (main_window/frm_general_layout.h, in twips). Written out, so that nothing else retypes them:
#
#   RESISTOR_<FACT>                   CMake variables (sizes as lists "WIDTH;HEIGHT")
#   <build>/program_facts.env         KEY=VALUE lines for shell scripts (`source`) and Python
#                                     (tests/support/design.py reads the same form)
#   <build>/program_facts/program_facts.h
#                                     constants for C++ that does not link the program's
#                                     libraries (target resistor_program_facts)
#
# The art generator checks at compile time that the header says what the program's own headers
# say.

set(artwork_header ${PROJECT_SOURCE_DIR}/art/artwork.h)
set(layout_header ${PROJECT_SOURCE_DIR}/main_window/frm_general_layout.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${artwork_header} ${layout_header})
file(READ ${artwork_header} artwork_text)
file(READ ${layout_header} layout_text)

# resistor_fact(VARIABLE TEXT REGEX): the regular expression's groups, as a list.
function(resistor_fact variable text regex)
    if(NOT text MATCHES "${regex}")
        message(FATAL_ERROR "Cannot read ${variable} from the program's headers (${regex})")
    endif()
    set(groups "")
    foreach(i RANGE 1 ${CMAKE_MATCH_COUNT})
        list(APPEND groups "${CMAKE_MATCH_${i}}")
    endforeach()
    set(${variable} "${groups}" PARENT_SCOPE)
endfunction()

foreach(picture background strip icon splash)
    string(TOUPPER ${picture} name)
    resistor_fact(RESISTOR_${name}_SIZE "${artwork_text}"
        "inline constexpr QSize ${picture}Size{([0-9]+), ([0-9]+)};")
endforeach()
resistor_fact(icon_sizes "${artwork_text}" "desktopIconSizes{{([0-9, ]+)}};")
string(REPLACE ", " ";" RESISTOR_DESKTOP_ICON_SIZES "${icon_sizes}")

# The client size, from twips to pixels as the program converts them (main_window/twips.h): 15
# twips to the pixel, rounded to the nearest.
resistor_fact(client_twips "${layout_text}"
    "kClientWidth = ([0-9]+);.*kClientHeight = ([0-9]+);")
set(RESISTOR_CLIENT_SIZE "")
foreach(twips IN LISTS client_twips)
    math(EXPR pixels "(2 * ${twips} + 15) / 30")
    list(APPEND RESISTOR_CLIENT_SIZE ${pixels})
endforeach()

set(program_facts_env "")
set(program_facts_h "")
foreach(fact PRODUCT_NAME APP_ID)
    string(APPEND program_facts_env "${fact}='${RESISTOR_${fact}}'\n")
endforeach()
string(APPEND program_facts_env "VERSION=${PROJECT_VERSION}\n")
string(APPEND program_facts_h
    "inline constexpr char productName[] = \"${RESISTOR_PRODUCT_NAME}\";\n"
    "inline constexpr char appId[] = \"${RESISTOR_APP_ID}\";\n"
    "inline constexpr char version[] = \"${PROJECT_VERSION}\";\n")
foreach(size BACKGROUND STRIP ICON SPLASH CLIENT)
    list(GET RESISTOR_${size}_SIZE 0 width)
    list(GET RESISTOR_${size}_SIZE 1 height)
    string(APPEND program_facts_env "${size}_SIZE='${width} ${height}'\n")
    string(TOLOWER ${size} name)
    string(APPEND program_facts_h
        "inline constexpr int ${name}Width = ${width}, ${name}Height = ${height};\n")
endforeach()
string(REPLACE ";" " " icon_sizes "${RESISTOR_DESKTOP_ICON_SIZES}")
string(APPEND program_facts_env "DESKTOP_ICON_SIZES='${icon_sizes}'\n")
string(REPLACE ";" ", " icon_sizes "${RESISTOR_DESKTOP_ICON_SIZES}")
string(APPEND program_facts_h "inline constexpr int desktopIconSizes[] = {${icon_sizes}};\n")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/program_facts.env @ONLY CONTENT
"# The program's facts, written by cmake/ProgramFacts.cmake from where the program keeps them.
${program_facts_env}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/program_facts/program_facts.h @ONLY CONTENT
"// The program's facts, written by cmake/ProgramFacts.cmake from where the program keeps them.
#pragma once
namespace programFacts
{
${program_facts_h}} // namespace programFacts
")
add_library(resistor_program_facts INTERFACE)
target_include_directories(resistor_program_facts INTERFACE ${PROJECT_BINARY_DIR}/program_facts)
