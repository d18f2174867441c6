# Compiles a folder of the source tree into a target as a Qt resource tree.
# The .qrc is written at configure time from the folder's contents, so adding
# a file to a module never needs a list to be edited by hand.
#
#   nimbo_add_resource_tree(TARGET target NAME name PREFIX qml/Nimbo DIRECTORY dir)
#
# Files land at ":/<PREFIX>/<path below DIRECTORY>". NAME is what
# Q_INIT_RESOURCE(name) takes.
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
    set(qrc_file ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.qrc)
    file(CONFIGURE OUTPUT ${qrc_file} CONTENT "${qrc}")
    qt5_add_resources(rcc_sources ${qrc_file} OPTIONS -name ${ARG_NAME})
    target_sources(${ARG_TARGET} PRIVATE ${rcc_sources})
endfunction()
