# Checks the shape of the dependencies between the program's folders on the
# graph `cmake --graphviz` draws of a fresh configure of the source tree:
#  - no <folder>_ui library links the _ui library of another folder (app_ui
#    alone wires the windows of every folder together; common_ui, the widget
#    helpers, is linked by all, and designframe_ui, the frame the design
#    windows share, by the design windows' folders);
#  - the folders' libraries (<folder>_core, <folder>_ui) form no cycle
#    between folders.
# Test programs are left out: a folder's tests may link app_ui to open the
# windows of other folders as the program does.
#
#   cmake -DSOURCE_DIR=<source> -DWORK_DIR=<scratch> [-DGENERATOR=Ninja]
#         [-DGRAPH=<existing dot file>] -P CheckFolderGraph.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT GRAPH)
  if(NOT SOURCE_DIR OR NOT WORK_DIR)
    message(FATAL_ERROR "SOURCE_DIR and WORK_DIR (or GRAPH) are needed")
  endif()
  if(NOT GENERATOR)
    set(GENERATOR Ninja)
  endif()
  file(REMOVE_RECURSE ${WORK_DIR})
  file(MAKE_DIRECTORY ${WORK_DIR})
  # One graph of the whole build, without the external libraries.
  file(WRITE ${WORK_DIR}/CMakeGraphVizOptions.cmake
       "set(GRAPHVIZ_EXTERNAL_LIBS FALSE)\n"
       "set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)\n"
       "set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR}
            -DCORVANE_BUILD_TESTS=ON --graphviz=${WORK_DIR}/folders.dot
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "configuring for the graph failed:\n${_out}\n${_err}")
  endif()
  set(GRAPH ${WORK_DIR}/folders.dot)
endif()

file(STRINGS ${GRAPH} _lines)
# Node ids to target names, then the edges between targets.
set(_edges)
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^[ \t]*\"(node[0-9]+)\" \\[ label = \"([^\"]+)\"")
    set(_name_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  elseif(_line MATCHES "^[ \t]*\"(node[0-9]+)\" -> \"(node[0-9]+)\"")
    list(APPEND _edges "${CMAKE_MATCH_1}>${CMAKE_MATCH_2}")
  endif()
endforeach()
if(NOT _edges)
  message(FATAL_ERROR "no dependencies found in ${GRAPH}")
endif()

set(_wrong_ui)
set(_folders)
foreach(_e IN LISTS _edges)
  string(REPLACE ">" ";" _pair "${_e}")
  list(GET _pair 0 _from)
  list(GET _pair 1 _to)
  set(_a "${_name_${_from}}")
  set(_b "${_name_${_to}}")
  if(NOT _a MATCHES "^([a-z]+)_(core|ui)$")
    continue()
  endif()
  set(_fa ${CMAKE_MATCH_1})
  set(_ka ${CMAKE_MATCH_2})
  if(NOT _b MATCHES "^([a-z]+)_(core|ui)$")
    continue()
  endif()
  set(_fb ${CMAKE_MATCH_1})
  set(_kb ${CMAKE_MATCH_2})
  if(_fa STREQUAL _fb)
    continue()
  endif()
  # common_ui holds the widget helpers every window uses (numeric boxes,
  # message boxes, file dialogs) and designframe_ui the frame of the design
  # windows; neither is a folder's windows.
  if(_ka STREQUAL "ui" AND _kb STREQUAL "ui" AND NOT _fa STREQUAL "app" AND NOT _fb MATCHES "^(common|designframe)$")
    list(APPEND _wrong_ui "${_a} -> ${_b}")
  endif()
  list(APPEND _folders ${_fa} ${_fb})
  list(APPEND _out_${_fa} ${_fb})
  list(APPEND _why_${_fa} "${_a} -> ${_b}")
endforeach()
list(REMOVE_DUPLICATES _folders)

# Peel off the folders that depend on no remaining folder; whatever is left
# lies on a cycle or depends on one.
set(_left ${_folders})
set(_peeled TRUE)
while(_peeled)
  set(_peeled FALSE)
  foreach(_f IN LISTS _left)
    set(_blocked FALSE)
    foreach(_g IN LISTS _out_${_f})
      if(_g IN_LIST _left)
        set(_blocked TRUE)
        break()
      endif()
    endforeach()
    if(NOT _blocked)
      list(REMOVE_ITEM _left ${_f})
      set(_peeled TRUE)
    endif()
  endforeach()
endwhile()

set(_failures)
if(_wrong_ui)
  list(REMOVE_DUPLICATES _wrong_ui)
  list(JOIN _wrong_ui "\n  " _text)
  string(APPEND _failures "ui libraries linking another folder's ui library:\n  ${_text}\n")
endif()
if(_left)
  set(_cycle_edges)
  foreach(_f IN LISTS _left)
    foreach(_why IN LISTS _why_${_f})
      if(_why MATCHES "-> ([a-z]+)_(core|ui)$" AND CMAKE_MATCH_1 IN_LIST _left)
        list(APPEND _cycle_edges "${_why}")
      endif()
    endforeach()
  endforeach()
  list(JOIN _left ", " _names)
  list(JOIN _cycle_edges "\n  " _text)
  string(APPEND _failures "folders on a dependency cycle: ${_names}\n  ${_text}\n")
endif()
if(_failures)
  message(FATAL_ERROR "${_failures}")
endif()
list(LENGTH _folders _count)
message(STATUS "${_count} folders, no ui library links another folder's ui, no cycle between folders")
