# Configures tiny projects made of brovan_module folders and checks which arrows between layers the
# configuration accepts: a dependency on the same or a lower layer configures, one on a higher layer (for the
# code or for the tests, named before or after the module it points at) stops it with its message.
#
#   cmake -DBROVAN_MODULE_FILE=<cmake/BrovanModule.cmake> -DWORK_DIR=<scratch folder> [-DGENERATOR=Ninja]
#         -P LayerArrows.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT BROVAN_MODULE_FILE OR NOT WORK_DIR)
  message(FATAL_ERROR "LayerArrows.cmake needs BROVAN_MODULE_FILE and WORK_DIR")
endif()
if(NOT GENERATOR)
  set(GENERATOR Ninja)
endif()

# case NAME EXPECT (ok | an expected message) then folder:module:dep,dep:testdep,... in the order they are added.
function(layer_case name expect)
  set(root "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${root}")
  set(lists "cmake_minimum_required(VERSION 3.25)\nproject(${name} LANGUAGES NONE)\n"
            "add_library(brovan_base INTERFACE)\ninclude(\"${BROVAN_MODULE_FILE}\")\n")
  foreach(module IN LISTS ARGN)
    string(REPLACE ":" ";" parts "${module}")
    list(GET parts 0 folder)
    list(GET parts 1 target)
    list(GET parts 2 deps)
    list(GET parts 3 test_deps)
    string(REPLACE "," " " deps "${deps}")
    string(REPLACE "," " " test_deps "${test_deps}")
    file(WRITE "${root}/${folder}/CMakeLists.txt" "brovan_module(NAME ${target} DEPS ${deps} TEST_DEPS ${test_deps})\n")
    string(APPEND lists "add_subdirectory(${folder})\n")
  endforeach()
  file(WRITE "${root}/CMakeLists.txt" ${lists})
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${root}" -B "${root}/build" -G "${GENERATOR}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " err "${err}")
  if(expect STREQUAL "ok")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${name}: expected to configure, failed: ${err}")
    endif()
  elseif(result EQUAL 0)
    message(SEND_ERROR "${name}: expected to fail with \"${expect}\", configured")
  else()
    string(FIND "${err}" "${expect}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${name}: expected \"${expect}\" in: ${err}")
    endif()
  endif()
endfunction()

layer_case(downwards ok
  "Platform/Base:platform_base::"
  "Core/Lib:core_lib:platform_base,dl:"
  "Game/Feature:game_feature:core_lib,platform_base:core_lib"
  "Game/Other:game_other:game_feature:")
layer_case(upwards "platform_base (Platform) depends on game_feature (Game)"
  "Game/Feature:game_feature::"
  "Platform/Base:platform_base:game_feature:")
layer_case(upwards_before_defined "core_lib (Core) depends on packages_thing (packages)"
  "Core/Lib:core_lib:packages_thing:"
  "packages/thing:packages_thing::")
layer_case(upwards_in_tests "basegame_tasks (BaseGame) depends on modules_zones (Modules)"
  "Modules/Zones:modules_zones::"
  "BaseGame/Tasks:basegame_tasks::modules_zones")
layer_case(apps_from_game "game_root (Game) depends on apps_runner (Apps)"
  "Apps/Runner:apps_runner::"
  "Game/Root:game_root:apps_runner:")
layer_case(no_layer "tools_thing in Tools/Thing is in no layer"
  "Tools/Thing:tools_thing::")
