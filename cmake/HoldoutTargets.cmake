# holdout_library(NAME DIR <dir> [DEPS <targets>...])
#   A static library of every .cpp below <dir>; its include root is src/.
function(holdout_library name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_compile_definitions(${name} PUBLIC HOLDOUT_ASSET_DIR="${HOLDOUT_ASSET_DIR}")
endfunction()

# holdout_test(NAME DIR <dir> [LOCK <resource>] [DEPS <targets>...])
#   One GoogleTest executable of every .cpp below <dir>, registered case by case with CTest.
#   Cases of binaries that share a LOCK never run at the same time (a virtual display).
function(holdout_test name)
    cmake_parse_arguments(ARG "" "DIR;LOCK" "DEPS" ${ARGN})
    set(lock "")
    if(ARG_LOCK)
        set(lock RESOURCE_LOCK ${ARG_LOCK})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ${lock})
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
