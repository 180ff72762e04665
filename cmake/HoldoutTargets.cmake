# holdout_library(NAME DIR <dir> [DEPS <targets>...])
#   A static library of every .cpp below <dir>; its include root is src/.
function(holdout_library name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
    add_library(${name} STATIC ${sources})
    if(HOLDOUT_UNITY_BATCH)
        set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HOLDOUT_UNITY_BATCH})
    endif()
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_compile_definitions(${name} PUBLIC HOLDOUT_ASSET_DIR="${HOLDOUT_ASSET_DIR}")
    holdout_folder(${name} DIR ${ARG_DIR})
endfunction()

# holdout_folder(NAME DIR <dir>)
#   Notes that the library NAME is the folder <dir> of src/, for the folder graph below.
function(holdout_folder name)
    cmake_parse_arguments(ARG "" "DIR" "" ${ARGN})
    get_filename_component(dir "${ARG_DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    file(RELATIVE_PATH dir "${CMAKE_SOURCE_DIR}/src" "${dir}")
    if(NOT dir MATCHES "^\\.\\.")  # the tools' libraries are no part of the game's folders
        set_property(GLOBAL APPEND PROPERTY HOLDOUT_FOLDERS "${name}=${dir}")
    endif()
endfunction()

# holdout_write_folder_graph(<file>)
#   One line per noted library: its name, its folder, the targets it links. scripts/folder_graph.py
#   reads the file, lists the folders' dependencies and fails on a cycle.
function(holdout_write_folder_graph file)
    get_property(folders GLOBAL PROPERTY HOLDOUT_FOLDERS)
    set(text "")
    foreach(entry ${folders})
        string(REPLACE "=" ";" entry "${entry}")
        list(GET entry 0 name)
        list(GET entry 1 dir)
        get_target_property(deps ${name} LINK_LIBRARIES)
        if(NOT deps)
            set(deps "")
        endif()
        list(JOIN deps " " deps)
        string(APPEND text "${name} ${dir} ${deps}\n")
    endforeach()
    file(CONFIGURE OUTPUT "${file}" CONTENT "${text}" @ONLY)
endfunction()

# holdout_test(NAME DIR <dir> [LOCK <resource>] [DEPS <targets>...])
#   One GoogleTest executable of every .cpp below <dir>, registered case by case with CTest.
#   Cases of binaries that share a LOCK never run at the same time (a virtual display).
#   Each case carries one label: "screen" for the binaries on the display, else the binary's
#   name (ctest -L / -LE pick the emulated runs' share by it).
function(holdout_test name)
    cmake_parse_arguments(ARG "" "DIR;LOCK" "DEPS" ${ARGN})
    set(properties LABELS ${name})
    if(ARG_LOCK)
        set(properties RESOURCE_LOCK ${ARG_LOCK} LABELS screen)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
    # A test program's own code is compiled at -O1 in optimised builds: its compile time halves,
    # and the game code it exercises keeps the build's optimisation.
    target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
    if(HOLDOUT_UNITY_BATCH)
        set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HOLDOUT_UNITY_BATCH})
    endif()
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        # The programs a test starts are of the target's kind too: they start through the emulator.
        list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
        target_compile_definitions(${name} PRIVATE HOLDOUT_TEST_EMULATOR="${emulator}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ${properties})
endfunction()

# holdout_link_whole(TARGET <libs>...)
#   Links every object of the libraries into TARGET, so component kinds that only templates
#   name (their registration is a static object nobody references) are not dropped by the linker.
function(holdout_link_whole target)
    foreach(lib ${ARGN})
        # One option per library: CMake folds repeated options, which would leave all but the first out.
        target_link_options(${target} PRIVATE "LINKER:--whole-archive,$<TARGET_FILE:${lib}>,--no-whole-archive")
        add_dependencies(${target} ${lib})
        # The option alone is no file dependency: without this a changed library would not relink.
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "$<TARGET_FILE:${lib}>")
    endforeach()
endfunction()
