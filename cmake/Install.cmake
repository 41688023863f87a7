# Installation and packaging. The program finds its data relative to its own
# executable (bin/../share/linkwise), so the tree can go anywhere.
if(LINKWISE_GUI)
  # The program and the tools a user runs.
  foreach(_lw_prog linkwise linkwise-sim linkwise-bmp2ppm)
    if(TARGET ${_lw_prog})
      install(TARGETS ${_lw_prog} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
  endforeach()
  install(DIRECTORY ${LINKWISE_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/linkwise)

  # The screen-saver daemon's hack description, and the hack itself: a
  # relative link to the one program, so the tree stays relocatable.
  install(FILES ${CMAKE_SOURCE_DIR}/data/xscreensaver/linkwise.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
  set(_lw_hack_dir ${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver)
  file(RELATIVE_PATH _lw_hack_target /lw/${_lw_hack_dir} /lw/${CMAKE_INSTALL_BINDIR}/linkwise)
  set(LINKWISE_HACK_LINK ${CMAKE_BINARY_DIR}/${_lw_hack_dir}/linkwise)
  get_filename_component(_lw_hack_link_dir ${LINKWISE_HACK_LINK} DIRECTORY)
  file(MAKE_DIRECTORY ${_lw_hack_link_dir})
  file(CREATE_LINK ${_lw_hack_target} ${LINKWISE_HACK_LINK} SYMBOLIC)
  install(FILES ${LINKWISE_HACK_LINK} DESTINATION ${_lw_hack_dir})

  # The settings dialog's menu entry, its icon and the manual page.
  install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/linkwise-settings.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(DIRECTORY ${LINKWISE_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  set(_lw_man ${CMAKE_BINARY_DIR}/man/linkwise.6.gz)
  add_custom_command(
    OUTPUT ${_lw_man}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" sh ${CMAKE_SOURCE_DIR}/docs/linkwise.6 ${_lw_man}
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/linkwise.6
    COMMENT "Compressing the manual page"
    VERBATIM)
  add_custom_target(lw_man ALL DEPENDS ${_lw_man})
  install(FILES ${_lw_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()

set(CPACK_PACKAGE_NAME linkwise)
set(CPACK_PACKAGE_VENDOR "Linkwise developers")
set(CPACK_PACKAGE_CONTACT "Linkwise developers <dev@linkwise.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cartoon golf screen saver")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A cartoon golfer plays his way around a course while comic episodes run\n\
around him, with a random golf tip above the scene and short sound cues.\n\
It runs as a hack of the screen-saver daemon on every monitor, or on its own\n\
with /S, and has a small settings dialog.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL2 is loaded at the first sound, so dpkg-shlibdeps does not see it; the
# dependencies it finds are added after this one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.12)")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Qt's Wayland platform, a plugin: without it a Wayland session runs the saver
# through Xwayland, if at all.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS xscreensaver)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
