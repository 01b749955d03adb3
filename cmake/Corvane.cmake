# corvane_add_test(<name> SOURCES <files...> LIBS <libs...>)
# One GoogleTest executable per folder's tests, discovered by CTest.
# Every test runs with private documents and application-data folders.
function(corvane_add_test name)
  if(NOT CORVANE_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} corvane_test_main GTest::gtest)
  target_compile_definitions(${name} PRIVATE
    CORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    CORVANE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CORVANE_TEST=1")
endfunction()

# Libraries whose tests need a widgets event loop link corvane_test_ui_main
# instead of gtest_main (see common/tests/TestUiMain.cpp).
function(corvane_add_ui_test name)
  if(NOT CORVANE_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} corvane_test_ui_main GTest::gtest)
  target_compile_definitions(${name} PRIVATE
    CORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    CORVANE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Test processes share one display and so one clipboard: tests that use it
  # never run at the same time as each other.
  set(_props ENVIRONMENT "CORVANE_TEST=1")
  foreach(src IN LISTS T_SOURCES)
    get_filename_component(_abs ${src} ABSOLUTE)
    if(EXISTS ${_abs})
      file(READ ${_abs} _text)
      string(TOLOWER "${_text}" _text)
      if(_text MATCHES "clipboard")
        list(APPEND _props RESOURCE_LOCK clipboard)
        break()
      endif()
    endif()
  endforeach()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${_props})
endfunction()
