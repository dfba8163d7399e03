# Helpers through which each subsystem adds itself to the Plotara library.
#
# A subsystem folder under src/ holds a CMakeLists.txt that calls
# plotara_add_sources() with its headers and sources. The headers carry the QML
# registration macros (QML_ELEMENT and friends); the type registrar collects
# them from every header of the target, so a new type needs no other list.

# Adds sources and headers of the calling folder to the Plotara library and
# puts the folder on the include path of the library and of its users.
function(plotara_add_sources)
    target_sources(Plotara PRIVATE ${ARGN})
    target_include_directories(Plotara PUBLIC
        "$<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>")
endfunction()

# Compiles GLSL sources of the calling folder to .qsb shader packages and packs
# them into the Plotara library under PREFIX (e.g. /shaders), keeping the file
# name: foo.frag becomes PREFIX/foo.frag.qsb. BATCHABLE adds the vertex shader
# variant that the scene graph's batching renderer needs for the materials of
# geometry nodes (shader effects do without).
function(plotara_add_shaders name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "BATCHABLE" "PREFIX" "FILES")
    if(NOT arg_FILES)
        return()
    endif()
    set(batchable)
    if(arg_BATCHABLE)
        set(batchable BATCHABLE)
    endif()
    # GLSL 100es/120/150 for OpenGL (ES), plus SPIR-V, HLSL and MSL so the same
    # packages work on every scene-graph backend.
    qt_add_shaders(Plotara "${name}"
        ${batchable}
        PREFIX "${arg_PREFIX}"
        BASE "${CMAKE_CURRENT_SOURCE_DIR}"
        GLSL "100es,120,150"
        FILES ${arg_FILES})
endfunction()

# Packs files of the calling folder into the Plotara library under PREFIX,
# keeping their paths relative to the folder.
function(plotara_add_resources name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX" "FILES")
    if(NOT arg_FILES)
        return()
    endif()
    qt_add_resources(Plotara "${name}"
        PREFIX "${arg_PREFIX}"
        BASE "${CMAKE_CURRENT_SOURCE_DIR}"
        FILES ${arg_FILES})
endfunction()

# Builds a Qt Test executable into the tests folder. QML_DATA names a folder
# of QML documents beside the sources, handed to the test as
# PLOTARA_TEST_DATA_DIR.
function(plotara_add_test_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML_DATA" "SOURCES;LIBRARIES")
    qt_add_executable(${name} ${arg_SOURCES})
    # No deployment, so no QML import scan at build time.
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests"
        QT_QML_MODULE_NO_IMPORT_SCAN TRUE)
    target_link_libraries(${name} PRIVATE Qt6::Test ${arg_LIBRARIES})
    if(arg_QML_DATA)
        target_compile_definitions(${name} PRIVATE
            PLOTARA_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${arg_QML_DATA}")
    endif()
endfunction()

# Declares a CTest test that runs a test executable. Render tests run under
# the Xvfb display that the test command starts once for the whole run, with
# the basic render loop for deterministic frames; THREADED adds a second run
# (test_name_threaded) under the threaded loop that applications get by
# default. ENVIRONMENT adds variables of this run; ARGS go to the executable.
function(plotara_add_test_run test_name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "THREADED" "TARGET" "LABELS;ENVIRONMENT;ARGS")
    set(env
        "QML_IMPORT_PATH=${PLOTARA_QML_OUTPUT_DIRECTORY}"
        "QSG_RHI_BACKEND=opengl"
        "LIBGL_ALWAYS_SOFTWARE=1"
        "QT_QPA_PLATFORM=xcb"
        ${PLOTARA_TEST_ENVIRONMENT}
        ${arg_ENVIRONMENT})
    set(loops basic)
    if(arg_THREADED)
        list(APPEND loops threaded)
    endif()
    foreach(loop IN LISTS loops)
        set(run_name ${test_name})
        if(NOT loop STREQUAL "basic")
            set(run_name ${test_name}_${loop})
        endif()
        add_test(NAME ${run_name} COMMAND ${arg_TARGET} ${arg_ARGS})
        set_tests_properties(${run_name} PROPERTIES
            ENVIRONMENT "${env};QSG_RENDER_LOOP=${loop}"
            TIMEOUT 300
            LABELS "${arg_LABELS}")
    endforeach()
endfunction()

# Declares a Qt Test executable as a CTest test (see the two functions above).
function(plotara_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "THREADED" "QML_DATA" "SOURCES;LIBRARIES;LABELS")
    plotara_add_test_executable(${name}
        SOURCES ${arg_SOURCES} LIBRARIES ${arg_LIBRARIES} QML_DATA ${arg_QML_DATA})
    set(threaded)
    if(arg_THREADED)
        set(threaded THREADED)
    endif()
    plotara_add_test_run(${name} TARGET ${name} ${threaded} LABELS ${arg_LABELS})
endfunction()
