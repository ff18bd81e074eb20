# What `cmake --install BUILD --prefix PREFIX` lays out, so that the installed game starts from a
# desktop menu and from any folder:
#   PREFIX/bin/woffin, woffin-desktop, woffin-levels      (installed beside their targets)
#   PREFIX/share/woffin/                                  the assets, without the art scripts
#   PREFIX/share/applications/woffin.desktop              Exec= the installed woffin
#   PREFIX/share/icons/hicolor/scalable/apps/woffin.svg   the game's icon (assets/art/app/woffin.svg)
#   PREFIX/share/icons/hicolor/NxN/apps/woffin.png        the same icon rendered at build time
# The installed binaries find share/woffin from their own folder (src/platform/assets/AssetsDirectory.h).

install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/woffin PATTERN "art/tools" EXCLUDE)

set(woffin_icon_svg ${PROJECT_SOURCE_DIR}/assets/art/app/woffin.svg)
install(FILES ${woffin_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The desktop entry names the game by its installed path: the prefix is known only at install
# time (--prefix), so the entry is written then, and installed like any other file.
set(woffin_desktop_template ${PROJECT_SOURCE_DIR}/app/woffin/woffin.desktop.in)
install(CODE "
  set(WOFFIN_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/woffin\")
  configure_file(\"${woffin_desktop_template}\" \"${CMAKE_CURRENT_BINARY_DIR}/install/woffin.desktop\" @ONLY)
  file(INSTALL \"${CMAKE_CURRENT_BINARY_DIR}/install/woffin.desktop\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")

# The hicolor sizes, rendered with the game's own rasteriser (tools/render-icon) when the build
# has the desktop back end.
if(TARGET woffin_sdl)
  add_executable(woffin-render-icon ${PROJECT_SOURCE_DIR}/tools/render-icon/RenderIcon.cpp)
  find_package(SDL2 CONFIG REQUIRED)
  find_package(SDL2_image CONFIG REQUIRED)
  target_link_libraries(woffin-render-icon PRIVATE woffin_sdl SDL2::SDL2 SDL2_image::SDL2_image woffin_warnings)
  set(woffin_icon_pngs)
  foreach(size 16 24 32 48 64 128 256 512)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/woffin.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor/${size}x${size}/apps
      COMMAND woffin-render-icon ${PROJECT_SOURCE_DIR}/assets/art app/woffin ${size} ${png}
      DEPENDS woffin-render-icon ${woffin_icon_svg}
      COMMENT "Rendering the ${size}x${size} icon" VERBATIM)
    list(APPEND woffin_icon_pngs ${png})
  endforeach()
  add_custom_target(woffin_icons ALL DEPENDS ${woffin_icon_pngs})
  install(DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()
