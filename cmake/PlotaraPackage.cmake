# Debian packages of the installed tree, made by CPack from the build folder:
#
#   cpack --config build/CPackConfig.cmake -B <output folder>
#
# gives two packages, as Debian splits a library: libplotara6 (the libraries
# and the QML module) and libplotara-dev (headers, the unversioned library
# link and the CMake package). The packages install to /usr, Qt's own
# prefix, so programs find the QML module without an import path.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plotara)
set(CPACK_PACKAGE_VENDOR "Plotara")
set(CPACK_PACKAGE_CONTACT "Plotara developers <plotara@example.org>" CACHE STRING
    "Maintainer of the Debian packages")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Packages ship stripped binaries, as Debian's own do.
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL Runtime Development)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
    "2D and 3D graphs for Qt Quick: libraries and the QML module Plotara")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "2D and 3D graphs for Qt Quick: headers and the CMake package Plotara")
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS Runtime)

# The runtime package: the Qt libraries come from dpkg-shlibdeps (with them
# qt6-base-abi). The module uses Qt's private API, which is only stable
# within one Qt release: Debian's Qt pins the release of its private QML and
# Quick API with qt6-declarative-abi. The QML modules are those that the
# module's qmldir and components import.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libplotara${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS
    "qt6-declarative-abi (= ${Qt6_VERSION}), qml6-module-qtquick, qml6-module-quick3d")

# The development package: the Qt development packages whose CMake packages
# and headers the Plotara CMake package and headers use.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libplotara-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "qt6-base-dev (>= ${Qt6_VERSION}), qt6-declarative-dev (>= ${Qt6_VERSION}), qt6-quick3d-dev (>= ${Qt6_VERSION})")

include(CPack)
