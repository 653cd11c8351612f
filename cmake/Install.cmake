# The game finds its resources and its video module relative to its own file, so it is installed as it lies in the build
# folder, in a directory of its own, with a link on the path.

include(GNUInstallDirs)
set(game_dir ${CMAKE_INSTALL_LIBEXECDIR}/larkspur)

install(TARGETS larkspur engine_video DESTINATION ${game_dir}/bin)
install(DIRECTORY ${ASSET_OUTPUT} DESTINATION ${game_dir})
install(FILES ${ASSET_OUTPUT}/sprites/UI/app_icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps RENAME larkspur.png)

set(staging ${PROJECT_BINARY_DIR}/install)
file(MAKE_DIRECTORY ${staging})
file(RELATIVE_PATH link_target /${CMAKE_INSTALL_BINDIR} /${game_dir}/bin/larkspur)
file(CREATE_LINK ${link_target} ${staging}/larkspur SYMBOLIC)
install(FILES ${staging}/larkspur TYPE BIN)

# Written while installing, because `--prefix` may name another prefix than the configured one.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    set(program \"\${prefix}/${CMAKE_INSTALL_BINDIR}/larkspur\")
    set(icon \"\${prefix}/${CMAKE_INSTALL_DATADIR}/pixmaps/larkspur.png\")
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/larkspur.desktop.in\" \"${staging}/larkspur.desktop\" @ONLY)")
install(FILES ${staging}/larkspur.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
