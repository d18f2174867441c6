# Compiles a folder of the source tree into a target as a Qt resource tree.
# The .qrc is written at configure time from the folder's contents, so adding
# a file to a module never needs a list to be edited by hand.
#
#   nimbo_add_resource_tree(TARGET target NAME name PREFIX qml/Nimbo DIRECTORY dir)
#
# Files land at ":/<PREFIX>/<path below DIRECTORY>". NAME is what
# Q_INIT_RESOURCE(name) takes.
#
# QML and JavaScript files are compiled ahead of time by the Qt Quick
# Compiler (qmlcachegen): the tree carries their compiled units, which the
# QML engine takes instead of parsing and compiling the text at start-up.
find_package(Qt5QuickCompiler REQUIRED)

function(nimbo_add_resource_tree)
    cmake_parse_arguments(ARG "" "TARGET;NAME;PREFIX;DIRECTORY" "" ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS
        LIST_DIRECTORIES false RELATIVE ${ARG_DIRECTORY} ${ARG_DIRECTORY}/*)
    list(FILTER files EXCLUDE REGEX "(^|/)\\.")
    list(FILTER files EXCLUDE REGEX "(^|/)CMakeLists\\.txt$")
    list(SORT files)
    set(qrc "<RCC>\n  <qresource prefix=\"/\">\n")
    foreach(f IN LISTS files)
        string(APPEND qrc "    <file alias=\"${ARG_PREFIX}/${f}\">${ARG_DIRECTORY}/${f}</file>\n")
    endforeach()
    string(APPEND qrc "  </qresource>\n</RCC>\n")

    # The compiler's CMake support writes one loader file per binary folder,
    # so each tree gets a folder of its own, and its outputs are named after
    # the paths below the tree.
    set(CMAKE_CURRENT_BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME})
    set(CMAKE_CURRENT_SOURCE_DIR ${ARG_DIRECTORY})
    set(qrc_file ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.qrc)
    file(CONFIGURE OUTPUT ${qrc_file} CONTENT "${qrc}")

    set(compiled ${files})
    list(FILTER compiled INCLUDE REGEX "\\.(qml|js|mjs)$")
    if(compiled)
        # The loader takes the tree's name (it is what Q_INIT_RESOURCE calls)
        # and pulls in the rest of the tree under "<NAME>_qmlcache".
        qtquick_compiler_add_resources(rcc_sources ${qrc_file})
    else()
        qt5_add_resources(rcc_sources ${qrc_file} OPTIONS -name ${ARG_NAME})
    endif()
    target_sources(${ARG_TARGET} PRIVATE ${rcc_sources})
endfunction()
