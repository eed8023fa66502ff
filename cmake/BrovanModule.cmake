# One function makes every module target, so that module folders never copy target blocks.
#
#   brovan_module(NAME core_messaging DEPS platform_di [LIBS ZLIB::ZLIB] [TEST_DEPS ...] [TEST_LIBS ...])
#
# Sources are the .cpp files below the calling folder, outside Tests/. A folder with no sources makes an
# INTERFACE target. Tests are the .cpp files in Tests/ (one executable, <NAME>_tests, discovered by CTest).
# Each module records its folder and dependencies so that the layering check can refuse an include that
# points at a module it does not depend on.

set_property(GLOBAL PROPERTY BROVAN_MODULES "")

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
  string(REPLACE ";" "," deps "${M_DEPS}")
  string(REPLACE ";" "," test_deps "${M_TEST_DEPS}")
  set_property(GLOBAL APPEND PROPERTY BROVAN_MODULES "${M_NAME}|${rel}|${deps}|${test_deps}")
endfunction()

# Writes the module table for the layering check: one line per module, "name|folder|dep,dep|test dep,...".
function(brovan_write_module_table path)
  get_property(modules GLOBAL PROPERTY BROVAN_MODULES)
  set(text "")
  foreach(record IN LISTS modules)
    string(APPEND text "${record}\n")
  endforeach()
  file(WRITE "${path}" "${text}")
endfunction()
