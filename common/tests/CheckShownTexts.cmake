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

include("${CMAKE_CURRENT_LIST_DIR}/SourceScan.cmake")
corvane_scan_sources("${translate_re}" found)

if(found)
  message(FATAL_ERROR "Texts asked of Qt's translator, which shows them in English in every "
                      "language (take them from the language tables):\n${found}")
endif()
message(STATUS "No text asked of Qt's translator")
