# The CMake package of an installed kit and its Debian package.
include(CMakePackageConfigHelpers)

install(EXPORT NimboTargets NAMESPACE Nimbo:: DESTINATION ${NIMBO_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/NimboConfig.cmake.in
    ${CMAKE_BINARY_DIR}/NimboConfig.cmake
    INSTALL_DESTINATION ${NIMBO_INSTALL_CMAKEDIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/NimboConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES
    ${CMAKE_BINARY_DIR}/NimboConfig.cmake
    ${CMAKE_BINARY_DIR}/NimboConfigVersion.cmake
    ${CMAKE_CURRENT_LIST_DIR}/NimboResources.cmake
    DESTINATION ${NIMBO_INSTALL_CMAKEDIR})

# cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME nimbo)
set(CPACK_PACKAGE_VENDOR "Nimbo")
set(CPACK_PACKAGE_CONTACT "${NIMBO_SUPPORT_EMAIL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kit for 2D games and apps on Qt Quick, with its Sample Launcher")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The libraries the binaries link are found by dpkg-shlibdeps; what QML
# imports at run time and what a game's build needs are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qtbase5-dev, qtdeclarative5-dev, qtdeclarative5-dev-tools, qtmultimedia5-dev, libqt5websockets5-dev, libbox2d-dev, cmake, g++, make, libqt5sql5-sqlite, qml-module-qtquick2, qml-module-qtquick-window2, qml-module-qtquick-controls, qml-module-qtquick-layouts, qml-module-qtquick-dialogs, qml-module-qtquick-particles2, qml-module-qtquick-localstorage, qml-module-qtmultimedia, qml-module-qtwebsockets, qml-module-qttest, qml-module-qtsensors, qml-module-qtpositioning, qml-module-qtlocation, qml-module-qtquick-xmllistmodel, qml-module-qt-labs-settings, qml-module-qtgraphicaleffects")
include(CPack)
