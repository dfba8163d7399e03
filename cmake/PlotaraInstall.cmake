# Install rules: the libraries with their public headers, the QML module and
# the CMake package `Plotara`, which has one component per library
# (find_package(Plotara REQUIRED COMPONENTS Graphs)).
#
# The layout is that of the Qt the module is built against, so an install to
# Qt's own prefix puts every file where Qt keeps its own modules (Qt's default
# QML import path included), and any other prefix holds the same tree.
# Every installed path is relative to the prefix: the CMake package finds the
# rest from its own location, so the tree can be moved or packaged.

include(CMakePackageConfigHelpers)

set(PLOTARA_INSTALL_LIBDIR "${QT6_INSTALL_LIBS}" CACHE STRING
    "Where the libraries go, relative to the install prefix")
set(PLOTARA_INSTALL_INCLUDEDIR "${QT6_INSTALL_HEADERS}/Plotara" CACHE STRING
    "Where the public headers go, relative to the install prefix")
set(PLOTARA_INSTALL_QMLDIR "${QT6_INSTALL_QML}" CACHE STRING
    "The QML import folder that receives the Plotara module, relative to the install prefix")
set(PLOTARA_INSTALL_CMAKEDIR "${PLOTARA_INSTALL_LIBDIR}/cmake/Plotara" CACHE STRING
    "Where the CMake package goes, relative to the install prefix")
foreach(dir LIBDIR INCLUDEDIR QMLDIR CMAKEDIR)
    if(IS_ABSOLUTE "${PLOTARA_INSTALL_${dir}}" OR PLOTARA_INSTALL_${dir} STREQUAL "")
        message(FATAL_ERROR "PLOTARA_INSTALL_${dir} must be a path relative to the install prefix")
    endif()
endforeach()

# Libraries find each other, and the QML plug-in finds the libraries, through
# run paths relative to their own folder, so a prefix outside the loader's
# search path needs no LD_LIBRARY_PATH.
file(RELATIVE_PATH plotara_plugin_to_libdir
    "/${PLOTARA_INSTALL_QMLDIR}/Plotara" "/${PLOTARA_INSTALL_LIBDIR}")

# The Qt components and Plotara components that a library's users need: those
# of its public link interface, and the Qt libraries it links privately,
# which the linker of a program needs to see too.
function(plotara_link_interface target out_qt out_components)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    get_target_property(linked ${target} LINK_LIBRARIES)
    set(qt)
    set(components)
    foreach(item IN LISTS interface linked)
        if(NOT TARGET "${item}")
            continue()
        endif()
        get_target_property(type ${item} TYPE)
        if(item MATCHES "^Qt6?::(.+)$")
            if(item IN_LIST interface OR type STREQUAL "SHARED_LIBRARY")
                list(APPEND qt ${CMAKE_MATCH_1})
            endif()
        elseif(item IN_LIST interface)
            get_target_property(component ${item} PLOTARA_COMPONENT)
            if(component)
                list(APPEND components ${component})
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES qt)
    list(REMOVE_DUPLICATES components)
    set(${out_qt} ${qt} PARENT_SCOPE)
    set(${out_components} ${components} PARENT_SCOPE)
endfunction()

# plotara_install_library(<target> COMPONENT <name>)
#
# Installs a library of the module as the package component <name>: the
# library with its SONAME links, its public headers (every header among its
# sources but the _p.h ones) and the imported target Plotara::<name>, which
# carries the include folders and the Qt targets of its public interface.
function(plotara_install_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "COMPONENT" "")
    set(component ${arg_COMPONENT})
    set_target_properties(${target} PROPERTIES
        EXPORT_NAME ${component}
        PLOTARA_COMPONENT ${component}
        INSTALL_RPATH "$ORIGIN")
    # Both <qgraphsview.h> and <Plotara/qgraphsview.h> resolve, as with Qt's
    # own module folders.
    get_filename_component(include_parent "${PLOTARA_INSTALL_INCLUDEDIR}" DIRECTORY)
    target_include_directories(${target} INTERFACE
        "$<INSTALL_INTERFACE:${PLOTARA_INSTALL_INCLUDEDIR}>"
        "$<INSTALL_INTERFACE:${include_parent}>")

    # Sources named in add_library() are relative to the target's folder.
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    list(FILTER sources INCLUDE REGEX "\\.h$")
    list(FILTER sources EXCLUDE REGEX "_p\\.h$")
    list(TRANSFORM sources PREPEND "${source_dir}/" REGEX "^[^/]")
    install(FILES ${sources}
        DESTINATION "${PLOTARA_INSTALL_INCLUDEDIR}"
        COMPONENT Development)

    install(TARGETS ${target} EXPORT Plotara${component}Targets
        LIBRARY DESTINATION "${PLOTARA_INSTALL_LIBDIR}"
            COMPONENT Runtime NAMELINK_COMPONENT Development
        RUNTIME DESTINATION "${QT6_INSTALL_BINS}" COMPONENT Runtime
        ARCHIVE DESTINATION "${PLOTARA_INSTALL_LIBDIR}" COMPONENT Development)
    # The same name in the build, for code that builds beside the module.
    if(NOT TARGET Plotara::${component})
        add_library(Plotara::${component} ALIAS ${target})
    endif()
    set_property(GLOBAL APPEND PROPERTY PLOTARA_INSTALLED_TARGETS ${target})
endfunction()

# Writes and installs the export set and the dependencies of each component.
function(plotara_install_components)
    get_property(targets GLOBAL PROPERTY PLOTARA_INSTALLED_TARGETS)
    set(components)
    foreach(target IN LISTS targets)
        get_target_property(component ${target} PLOTARA_COMPONENT)
        list(APPEND components ${component})
        plotara_link_interface(${target} qt requires)
        set(file "${CMAKE_CURRENT_BINARY_DIR}/Plotara${component}Dependencies.cmake")
        file(CONFIGURE OUTPUT "${file}" CONTENT
"set(Plotara_${component}_QT_COMPONENTS ${qt})
set(Plotara_${component}_REQUIRES ${requires})
")
        install(FILES "${file}"
            DESTINATION "${PLOTARA_INSTALL_CMAKEDIR}"
            COMPONENT Development)
        install(EXPORT Plotara${component}Targets
            NAMESPACE Plotara::
            DESTINATION "${PLOTARA_INSTALL_CMAKEDIR}"
            COMPONENT Development)
    endforeach()
    set(PLOTARA_COMPONENTS ${components})
    set(PLOTARA_QT_VERSION ${Qt6_VERSION})
    configure_package_config_file(
        "${PROJECT_SOURCE_DIR}/cmake/PlotaraConfig.cmake.in"
        "${CMAKE_CURRENT_BINARY_DIR}/PlotaraConfig.cmake"
        INSTALL_DESTINATION "${PLOTARA_INSTALL_CMAKEDIR}"
        PATH_VARS PLOTARA_INSTALL_QMLDIR)
    write_basic_package_version_file(
        "${CMAKE_CURRENT_BINARY_DIR}/PlotaraConfigVersion.cmake"
        COMPATIBILITY SameMajorVersion)
    install(FILES
        "${CMAKE_CURRENT_BINARY_DIR}/PlotaraConfig.cmake"
        "${CMAKE_CURRENT_BINARY_DIR}/PlotaraConfigVersion.cmake"
        DESTINATION "${PLOTARA_INSTALL_CMAKEDIR}"
        COMPONENT Development)
endfunction()

# The QML module in <qml import folder>/Plotara, laid out as in the build's
# QML folder: qmldir, the plug-in and the type information. The installed
# qmldir names the plug-in by its imported target, as Qt's own do.
function(plotara_install_qml_module)
    set(module_dir "${PLOTARA_QML_OUTPUT_DIRECTORY}/Plotara")
    file(READ "${module_dir}/qmldir" qmldir)
    string(REGEX REPLACE "linktarget ([^\r\n]+)" "linktarget Plotara::\\1" qmldir "${qmldir}")
    string(REPLACE "\r\n" "\n" qmldir "${qmldir}")
    set(installed_qmldir "${CMAKE_CURRENT_BINARY_DIR}/qmldir-install/qmldir")
    file(CONFIGURE OUTPUT "${installed_qmldir}" CONTENT "${qmldir}" @ONLY NEWLINE_STYLE CRLF)

    set(destination "${PLOTARA_INSTALL_QMLDIR}/Plotara")
    install(FILES "${installed_qmldir}" "${module_dir}/Graphs.qmltypes"
        DESTINATION "${destination}"
        COMPONENT Runtime)
    set_target_properties(PlotaraPlugin PROPERTIES
        INSTALL_RPATH "$ORIGIN/${plotara_plugin_to_libdir}")
    # Qt's QML tooling reads the plug-in of an installed module from this
    # property of the library; it matches the qmldir's linktarget.
    set_target_properties(Plotara PROPERTIES
        _qt_qml_module_installed_plugin_target Plotara::PlotaraPlugin)
    install(TARGETS PlotaraPlugin EXPORT PlotaraGraphsTargets
        LIBRARY DESTINATION "${destination}" COMPONENT Runtime)
endfunction()

# A library that links another of the module (PlotaraWidgets links Plotara)
# comes after it. Link the internal target Plotara::Internal privately only:
# it is not installed.
plotara_install_library(Plotara COMPONENT Graphs)
if(TARGET PlotaraWidgets)
    plotara_install_library(PlotaraWidgets COMPONENT Widgets)
endif()
plotara_install_qml_module()
plotara_install_components()
