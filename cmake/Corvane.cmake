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
    PROPERTIES ENVIRONMENT "CORVANE_TEST=1")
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
  # Widget tests run on Qt's offscreen platform: each process then has its
  # own focus and clipboard, so tests can run side by side. Tests that draw
  # with OpenGL (3D charts) need the X display; they share its focus and
  # clipboard, so they take turns.
  set(_needs_display FALSE)
  foreach(src IN LISTS T_SOURCES)
    get_filename_component(_abs ${src} ABSOLUTE)
    if(EXISTS ${_abs})
      file(READ ${_abs} _text)
      if(_text MATCHES "Q3DSurface|frmEcGraph3DForm|QOpenGL|DataVisualization")
        set(_needs_display TRUE)
        break()
      endif()
    endif()
  endforeach()
  if(_needs_display)
    set(_props ENVIRONMENT "CORVANE_TEST_DISPLAY=1" RESOURCE_LOCK display)
  else()
    set(_props ENVIRONMENT "CORVANE_TEST=1")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${_props})
endfunction()
