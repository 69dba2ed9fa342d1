# SPDX-License-Identifier: MIT
# Builds the Windows Installer package from resistor.wxs.in with Debian's wixl (see
# CMakeLists.txt here). Run with cmake -P and these -D variables:
#   TEMPLATE, OUTPUT      the .wxs template and the .msi to write
#   WORK                  a folder for the generated .wxs
#   STAGE                 the release zip's folder: resistor.exe and its texts
#   WIXL, MSIBUILD        the tools (packages wixl and msitools)
#   VERSION, PRODUCT_NAME, PUBLISHER, DESCRIPTION, ICON, HOMEPAGE_URL, UPGRADE_CODE
#
# The product code is derived from the upgrade code and the version, so each version has its
# own and a rebuild of the same version the same. wixl takes the values from a generated .wxs
# rather than from -D: it reads its arguments in the C locale, where Cyrillic is no text. It
# writes the database's strings in the code page of the language the environment names, and
# records none: msibuild records 1251 afterwards, read back in the same code page.

foreach(variable TEMPLATE OUTPUT WORK STAGE WIXL MSIBUILD VERSION PRODUCT_NAME PUBLISHER DESCRIPTION
        ICON HOMEPAGE_URL UPGRADE_CODE)
    if(NOT DEFINED ${variable} OR "${${variable}}" STREQUAL "")
        message(FATAL_ERROR "make_msi.cmake needs -D${variable}=...")
    endif()
endforeach()

string(UUID MSI_PRODUCT_CODE NAMESPACE ${UPGRADE_CODE} NAME "product ${VERSION}" TYPE SHA1 UPPER)
string(TOUPPER ${UPGRADE_CODE} MSI_UPGRADE_CODE)
set(MSI_REGISTRY_KEY "Software\\${PUBLISHER}\\${PRODUCT_NAME}")

# The texts beside the program: those of the zip, but its README, which is about the zip.
file(GLOB texts RELATIVE ${STAGE} ${STAGE}/*.txt)
list(REMOVE_ITEM texts README.txt)
list(SORT texts)
if(NOT texts)
    message(FATAL_ERROR "no texts in ${STAGE}: the release zip was not made there")
endif()

# wixl finds files only by paths relative to its working folder or the .wxs's: it runs in WORK.
file(RELATIVE_PATH ICON ${WORK} ${ICON})
file(RELATIVE_PATH STAGE ${WORK} ${STAGE})
set(MSI_TEXT_FILES "")
foreach(text IN LISTS texts)
    string(MAKE_C_IDENTIFIER ${text} id)
    string(APPEND MSI_TEXT_FILES
        "              <File Id=\"${id}\" Name=\"${text}\" Source=\"${STAGE}/${text}\"/>\n")
endforeach()
string(STRIP "${MSI_TEXT_FILES}" MSI_TEXT_FILES)
string(PREPEND MSI_TEXT_FILES "              ")

set(wxs ${WORK}/resistor.wxs)
configure_file(${TEMPLATE} ${wxs} @ONLY)
file(STRINGS ${wxs} unreplaced REGEX "@[A-Z_]+@")
if(unreplaced)
    message(FATAL_ERROR "${wxs}: left unreplaced: ${unreplaced}")
endif()

file(REMOVE ${OUTPUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env WINDOWS_LANGUAGE=ru
        ${WIXL} --arch x64 --output ${OUTPUT} ${wxs}
    WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${WORK}/_ForceCodepage.idt "\r\n\r\n1251\t_ForceCodepage\r\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env WINDOWS_LANGUAGE=ru
        ${MSIBUILD} ${OUTPUT} -i ${WORK}/_ForceCodepage.idt
    COMMAND_ERROR_IS_FATAL ANY)
