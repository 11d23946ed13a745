# GALOPEX as a Linux desktop program: menu entry, icon, AppStream metadata, manual and examples
# under the data folder, and its Debian package (`cpack -G DEB` in the build folder).
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(GALOPEX_DATA_SOURCE_DIR ${PROJECT_SOURCE_DIR}/data)
set(GALOPEX_ICON_SVG ${GALOPEX_DATA_SOURCE_DIR}/icons/galopex.svg)
set(GALOPEX_HICOLOR_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(FILES ${GALOPEX_DATA_SOURCE_DIR}/galopex.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${GALOPEX_DATA_SOURCE_DIR}/example.galopex.galopex.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${GALOPEX_ICON_SVG} DESTINATION ${GALOPEX_HICOLOR_DIR}/scalable/apps)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/galopex/examples)

# Menus and docks that draw no SVG get PNG sizes, all rendered from the one drawing.
find_program(GALOPEX_RSVG_CONVERT rsvg-convert)
if(GALOPEX_RSVG_CONVERT)
  set(icon_pngs)
  foreach(size 16 24 32 48 64 128 256)
    set(folder ${CMAKE_BINARY_DIR}/icons/${size}x${size})
    add_custom_command(
      OUTPUT ${folder}/galopex.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${GALOPEX_RSVG_CONVERT} -w ${size} -h ${size} -o ${folder}/galopex.png
              ${GALOPEX_ICON_SVG}
      DEPENDS ${GALOPEX_ICON_SVG}
      COMMENT "Rendering the ${size}x${size} icon")
    list(APPEND icon_pngs ${folder}/galopex.png)
    install(FILES ${folder}/galopex.png DESTINATION ${GALOPEX_HICOLOR_DIR}/${size}x${size}/apps)
  endforeach()
  add_custom_target(icons ALL DEPENDS ${icon_pngs})
else()
  message(STATUS "rsvg-convert (librsvg2-bin) not found: only the SVG icon is installed")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME galopex)
set(CPACK_PACKAGE_VENDOR GALOPEX)
set(CPACK_PACKAGE_CONTACT "GALOPEX <soporte@galopex.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "prepara, condiciona y reduce apuestas hípicas de cinco carreras")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "GALOPEX calcula las apuestas de un pronóstico para la apuesta hípica de cinco\n"
       "carreras, quita las que no cumplen sus condiciones (grupos, gemelas,\n"
       "valoraciones) y busca la lista más corta que mantiene la garantía de aciertos\n"
       "elegida. Escruta, analiza e imprime en boletos.\n"
       "Incluye el programa de consola galopex-cli, el manual y ejemplos.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.galopex.example")
# The shared libraries the programs link come from dpkg-shlibdeps; the rest is used at run time:
# CUPS for the printers, Liberation for the coupons' fonts, Qt's Spanish texts for its dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2, fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pdf-viewer")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
