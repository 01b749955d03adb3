# Fails when a unit factor is written out as a literal outside
# common/core/Units.h. Run as: cmake -DSOURCE_DIR=<tree> -P CheckUnitFactors.cmake
#
# Code in a tests folder is exempt: a test spells out its own worked values
# to check the named factors against. Comments are not searched.

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# The factors, as they are written (dots escaped). Each must stand alone: no
# digit, letter or dot right before it, no digit right after it.
set(factors
  0\\.3048 0\\.304799 30\\.48 0\\.0254 2\\.54 25\\.4 3\\.281 3\\.28084
  0\\.0929 0\\.09294 0\\.092903 0\\.09290304 10\\.7639104 930001\\.85856
  3\\.785412 3\\.78541 3\\.7853 0\\.06309 0\\.0631 0\\.00001667 0\\.4719474 15\\.8503230745 0\\.1337
  0\\.2931 0\\.293071 0\\.000293071 3\\.412 3\\.412142 0\\.7457 0\\.74571 947817120\\.?0*
  0\\.5777892 1\\.7307 16\\.01846 16\\.0185 16\\.018463306 4\\.184 4\\.186 4184\\.0*
  47\\.880259 47880\\.259 0\\.0149175 2\\.9890669 2\\.98907 6\\.89476 2\\.20462262 0\\.5682
  3\\.2808 10\\.76 29\\.3001111 0\\.907185 2\\.2046225 0\\.063082 3\\.5172)
list(JOIN factors "|" alternatives)
set(factor_re "(^|[^0-9A-Za-z_.])(${alternatives})([^0-9]|$)")
# Fahrenheit and Celsius written out: 5/9, 9/5 and the 32 degree offset.
set(temperature_re "([^0-9.]|^)(5\\.0* */ *9|9\\.0* */ *5)([^0-9]|$)|- *32\\.0* *\\)")

include("${CMAKE_CURRENT_LIST_DIR}/SourceScan.cmake")
corvane_scan_sources("${factor_re}|${temperature_re}" found common/core/Units.h)

if(found)
  message(FATAL_ERROR "Unit factors written out outside common/core/Units.h "
                      "(use the named factors there):\n${found}")
endif()
message(STATUS "No unit factor outside common/core/Units.h")
