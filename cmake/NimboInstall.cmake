# Where an installed kit keeps its parts, below the install prefix:
#
#   lib/                          the engine library
#   include/nimbo/                its public headers
#   lib/cmake/Nimbo/              the CMake package (find_package(Nimbo))
#   bin/                          nimbo-run, nimbo-qmltest, nimbo-new and the launcher
#   share/nimbo/templates/game/   the template nimbo-new copies
#   share/nimbo/Examples/Nimbo/   the samples, with the launcher and its
#                                 assets in launcher/bin/
#
# The launcher finds its samples in the nearest folder above its executable
# that holds demos/, and counts as run from the kit's installation when that
# folder is Examples/Nimbo; so the installed launcher lives inside that
# folder, and bin/ holds a link to it.
set(NIMBO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/nimbo)
set(NIMBO_INSTALL_SAMPLESDIR ${NIMBO_INSTALL_DATADIR}/Examples/Nimbo)
set(NIMBO_INSTALL_LAUNCHERDIR ${NIMBO_INSTALL_SAMPLESDIR}/launcher/bin)
set(NIMBO_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Nimbo)

# Installed executables find the engine library relative to themselves, so a
# kit unpacked under any prefix runs as it is.
function(nimbo_install_rpath target destination)
    file(RELATIVE_PATH to_lib /${destination} /${CMAKE_INSTALL_LIBDIR})
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_lib}")
endfunction()
