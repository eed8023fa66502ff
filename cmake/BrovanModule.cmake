# One function makes every module target, so that module folders never copy target blocks.
#
#   brovan_module(NAME core_messaging DEPS platform_di [LIBS ZLIB::ZLIB] [TEST_DEPS ...] [TEST_LIBS ...])
#
# Sources are the .cpp files below the calling folder, outside Tests/. A folder with no sources makes an
# INTERFACE target. Tests are the .cpp files in Tests/ (one executable, <NAME>_tests, discovered by CTest).
# Each module records its folder and dependencies so that the layering check can refuse an include that
# points at a module it does not depend on.
#
# Every module belongs to the layer of its top folder, and may depend (for its code and for its tests) only on
# modules of its own layer or a lower one. A dependency on a higher layer stops the configuration, once every
# module is known, with one line per such arrow.

include_guard(GLOBAL)

# The layers, lowest first. BaseGame sits on Core: its code uses only Core and Platform, and only Game uses it.
set(BROVAN_LAYERS Platform Core BaseGame packages Modules Game Apps)

set_property(GLOBAL PROPERTY BROVAN_MODULES "")
set_property(GLOBAL PROPERTY BROVAN_LAYER_ARROWS "")

function(brovan_module)
  cmake_parse_arguments(M "" "NAME" "DEPS;LIBS;TEST_DEPS;TEST_LIBS" ${ARGN})
  if(NOT M_NAME)
    message(FATAL_ERROR "brovan_module: NAME is required")
  endif()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/Tests/")
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/Tests/*.cpp")
  # A folder below this one with a CMakeLists.txt of its own is another module: its files are not ours.
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  foreach(file IN LISTS nested)
    get_filename_component(dir "${file}" DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${dir}/")
    list(FILTER tests EXCLUDE REGEX "^${dir}/")
  endforeach()

  # clang 14 cannot emit coverage instrumentation for coroutine bodies ("Cannot represent a difference across
  # sections"), so in the fuzz build the sources that hold coroutines are left uninstrumented.
  if(BROVAN_BUILD_FUZZ)
    foreach(source IN LISTS sources)
      file(STRINGS "${source}" coroutine REGEX "co_(await|return|yield)" LIMIT_COUNT 1)
      if(coroutine)
        set_source_files_properties("${source}" PROPERTIES COMPILE_OPTIONS "-fno-sanitize=fuzzer-no-link")
      endif()
    endforeach()
  endif()

  if(sources)
    add_library(${M_NAME} STATIC ${sources})
    target_link_libraries(${M_NAME} PUBLIC brovan_base ${M_DEPS} ${M_LIBS})
  else()
    add_library(${M_NAME} INTERFACE)
    target_link_libraries(${M_NAME} INTERFACE brovan_base ${M_DEPS} ${M_LIBS})
  endif()

  if(tests AND BROVAN_BUILD_TESTS)
    add_executable(${M_NAME}_tests ${tests})
    target_link_libraries(${M_NAME}_tests PRIVATE ${M_NAME} ${M_TEST_DEPS} ${M_TEST_LIBS} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${M_NAME}_tests
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      PROPERTIES ENVIRONMENT "BROVAN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()

  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX REPLACE "/.*" "" layer "${rel}")
  if(NOT layer IN_LIST BROVAN_LAYERS)
    list(JOIN BROVAN_LAYERS ", " layers)
    message(FATAL_ERROR "brovan_module: ${M_NAME} in ${rel} is in no layer; modules live below one of ${layers}")
  endif()
  set_property(GLOBAL PROPERTY BROVAN_LAYER_OF_${M_NAME} "${layer}")
  foreach(dep IN LISTS M_DEPS M_TEST_DEPS)
    set_property(GLOBAL APPEND PROPERTY BROVAN_LAYER_ARROWS "${M_NAME}|${layer}|${dep}")
  endforeach()

  string(REPLACE ";" "," deps "${M_DEPS}")
  string(REPLACE ";" "," test_deps "${M_TEST_DEPS}")
  set_property(GLOBAL APPEND PROPERTY BROVAN_MODULES "${M_NAME}|${rel}|${deps}|${test_deps}")
endfunction()

# Refuses every dependency of a module on a module of a higher layer. Runs when the top folder's list is done,
# so that a module may name a dependency that a later folder defines.
function(brovan_check_layers)
  get_property(arrows GLOBAL PROPERTY BROVAN_LAYER_ARROWS)
  set(wrong "")
  foreach(arrow IN LISTS arrows)
    string(REPLACE "|" ";" parts "${arrow}")
    list(GET parts 0 name)
    list(GET parts 1 layer)
    list(GET parts 2 dep)
    get_property(dep_layer GLOBAL PROPERTY BROVAN_LAYER_OF_${dep})
    if(NOT dep_layer)
      continue() # not a module: a library from outside
    endif()
    list(FIND BROVAN_LAYERS "${layer}" rank)
    list(FIND BROVAN_LAYERS "${dep_layer}" dep_rank)
    if(dep_rank GREATER rank)
      string(APPEND wrong "\n  ${name} (${layer}) depends on ${dep} (${dep_layer})")
    endif()
  endforeach()
  if(wrong)
    list(JOIN BROVAN_LAYERS " < " order)
    message(FATAL_ERROR "A module depends on a higher layer:${wrong}\n"
      "A module may depend only on modules of its own layer or a lower one: ${order}.")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL brovan_check_layers)

# Writes the module table for the layering check: one line per module, "name|folder|dep,dep|test dep,...".
function(brovan_write_module_table path)
  get_property(modules GLOBAL PROPERTY BROVAN_MODULES)
  set(text "")
  foreach(record IN LISTS modules)
    string(APPEND text "${record}\n")
  endforeach()
  file(WRITE "${path}" "${text}")
endfunction()
