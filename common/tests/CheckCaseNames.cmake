# Fails when a test's name does not say what it tests: a parameterised case
# known only by its number ("Suite.Test/3"), or a name that carries a
# parameter printed as raw bytes ("4-byte object <01-00 00-00>", which also
# changes from build to build where the bytes hold an address). Each case
# of INSTANTIATE_TEST_SUITE_P takes its name from a name generator, and its
# parameter type prints as that name (a PrintTo beside the type), so that a
# listing and a failure's "where GetParam() = ..." name the case too.
# Run as: cmake -DBUILD_DIR=<build tree> -DCTEST=<ctest> -P CheckCaseNames.cmake

if(NOT BUILD_DIR OR NOT CTEST)
  message(FATAL_ERROR "BUILD_DIR and CTEST must be set")
endif()

execute_process(COMMAND "${CTEST}" --test-dir "${BUILD_DIR}" -N
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest -N failed (${status})")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(count 0)
set(faults "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "Test +#[0-9]+: (.*)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  math(EXPR count "${count} + 1")
  if(name MATCHES "byte object|GetParam\\(\\)" OR name MATCHES "/[0-9]+$")
    string(APPEND faults "  ${name}\n")
  endif()
endforeach()

# Each GoogleTest program's own listing: the parameter as GoogleTest prints it.
execute_process(COMMAND "${CTEST}" --test-dir "${BUILD_DIR}" --show-only=json-v1
  OUTPUT_VARIABLE json RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest --show-only failed (${status})")
endif()
# (Paths only: CMake lists do not split an element holding an open "[".)
string(REGEX MATCHALL "\"/[^\"]*_tests\"" quoted "${json}")
set(programs "")
foreach(q IN LISTS quoted)
  string(REPLACE "\"" "" program "${q}")
  list(APPEND programs "${program}")
endforeach()
list(REMOVE_DUPLICATES programs)
list(LENGTH programs program_count)
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen CORVANE_TEST=1
                          "${program}" --gtest_list_tests
    OUTPUT_VARIABLE plisting RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} --gtest_list_tests failed (${status})")
  endif()
  string(REPLACE "\n" ";" plines "${plisting}")
  set(suite "")
  foreach(line IN LISTS plines)
    if(line MATCHES "^([^ ].*)$")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ ]+) +# GetParam\\(\\) = .*byte object")
      get_filename_component(pname "${program}" NAME)
      string(APPEND faults "  ${pname}: ${suite}${CMAKE_MATCH_1} (parameter printed as raw bytes)\n")
    endif()
  endforeach()
endforeach()
if(program_count LESS 10)
  message(FATAL_ERROR "Only ${program_count} GoogleTest programs found in the listing")
endif()

if(count LESS 100)
  message(FATAL_ERROR "Only ${count} tests listed: the listing is not the suite's")
endif()
if(faults)
  message(FATAL_ERROR "Cases named by their number or by raw bytes (give their "
                      "INSTANTIATE_TEST_SUITE_P a name generator, their parameter "
                      "type a PrintTo):\n${faults}")
endif()
message(STATUS "All ${count} test names, and the parameters of ${program_count} programs, say what they test")
