# Fails when a test's name does not say what it tests: a parameterised case
# known only by its number ("Suite.Test/3"), or a name that carries a
# parameter printed as raw bytes ("4-byte object <01-00 00-00>", which also
# changes from build to build where the bytes hold an address). Each case
# of INSTANTIATE_TEST_SUITE_P takes its name from a name generator.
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

if(count LESS 100)
  message(FATAL_ERROR "Only ${count} tests listed: the listing is not the suite's")
endif()
if(faults)
  message(FATAL_ERROR "Cases named by their number or by raw bytes (give their "
                      "INSTANTIATE_TEST_SUITE_P a name generator):\n${faults}")
endif()
message(STATUS "All ${count} test names say what they test")
