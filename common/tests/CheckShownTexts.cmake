# Fails when program code asks Qt's translator for a text: the program has no
# Qt translations, so tr() shows its English words in every language. A text
# the user sees comes from the language tables (GetResourceText, ProgramText).
# Run as: cmake -DSOURCE_DIR=<tree> -P CheckShownTexts.cmake
#
# Code in a tests folder is exempt. Comments are not searched.

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(translate_re "(^|[^0-9A-Za-z_])(tr|translate|qsTr|QT_TR_NOOP|QT_TRANSLATE_NOOP) *\\(")

file(GLOB tops RELATIVE "${SOURCE_DIR}" LIST_DIRECTORIES true "${SOURCE_DIR}/*")
set(sources "")
foreach(top IN LISTS tops)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${top}" OR top MATCHES "^(build|\\.)")
    continue()
  endif()
  file(GLOB_RECURSE found_here RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${top}/*.cpp" "${SOURCE_DIR}/${top}/*.h")
  list(APPEND sources ${found_here})
endforeach()
set(found "")
foreach(path IN LISTS sources)
  if(path MATCHES "(^|/)tests/")
    continue()
  endif()
  file(READ "${SOURCE_DIR}/${path}" text)
  string(REGEX REPLACE "//[^\n]*" "" code "${text}")
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" code "${code}")
  if(NOT code MATCHES "${translate_re}")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${path}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "//.*$" "" line_code "${line}")
    if(line_code MATCHES "${translate_re}")
      string(STRIP "${line}" shown)
      string(APPEND found "  ${path}:${number}: ${shown}\n")
    endif()
  endforeach()
endforeach()

if(found)
  message(FATAL_ERROR "Texts asked of Qt's translator, which shows them in English in every "
                      "language (take them from the language tables):\n${found}")
endif()
message(STATUS "No text asked of Qt's translator")
