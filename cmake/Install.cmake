# `cmake --install BUILD --prefix PREFIX` installs the game as a desktop application: the program
# in bin/, its content in share/torqueyard/content (the program looks there, relative to itself),
# the menu entry, the icons the game's own art draws, and the AppStream metadata software centres
# read. The save stays in the player's XDG data folder.
include(GNUInstallDirs)
set(TY_APP_ID org.torqueyard.TorqueYard)

# The icons, in the freedesktop theme layout, drawn at build time by tools/icon_gen.
set(TY_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
set(TY_ICON_SIZES 16 24 32 48 64 128 256 512)
set(icon_outputs)
foreach(size ${TY_ICON_SIZES})
  list(APPEND icon_outputs ${TY_ICON_DIR}/${size}x${size}/apps/torqueyard.png)
endforeach()
add_custom_command(OUTPUT ${icon_outputs}
  COMMAND icon_gen ${PROJECT_SOURCE_DIR}/content/Art/CarStyles.json ${TY_ICON_DIR} ${TY_ICON_SIZES}
  DEPENDS icon_gen ${PROJECT_SOURCE_DIR}/content/Art/CarStyles.json
  COMMENT "Drawing the application icons")
add_custom_target(icons ALL DEPENDS ${icon_outputs})

install(TARGETS torqueyard RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TY_CONTENT_OUT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/torqueyard/content)
foreach(size ${TY_ICON_SIZES})
  install(FILES ${TY_ICON_DIR}/${size}x${size}/apps/torqueyard.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TY_APP_ID}.png)
endforeach()
install(FILES dist/linux/${TY_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/linux/${TY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
