# `cmake --install` puts the game into the XDG places under the prefix:
#   bin/lantrove                                     the game (finds its assets at ../share/lantrove)
#   share/lantrove/                                  the assets
#   share/applications/<id>.desktop                  the desktop entry
#   share/metainfo/<id>.metainfo.xml                 the AppStream metainfo
#   share/icons/hicolor/<n>x<n>/apps/<id>.png        the icon, drawn from assets/art/icon
#   share/icons/hicolor/scalable/apps/<id>.svg
# The names, comments and descriptions of the desktop entry and the metainfo come from the
# localisation dictionaries (COMMON.GAME_NAME, GAME_COMMENT, GAME_DESCRIPTION) of the eight
# languages, read when the project is configured.
include(GNUInstallDirs)

set(LANTROVE_APP_ID org.lantrove.Lantrove)
set(LANTROVE_ICON_SIZES 16 24 32 48 64 128 256 512)
set(LANTROVE_LANGUAGES ru en fr it es pt pl de)
set(desktop_out ${PROJECT_BINARY_DIR}/desktop)

function(lantrove_xml_escape out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(LANTROVE_NAMES "")
set(LANTROVE_COMMENTS "")
set(LANTROVE_XML_NAMES "")
set(LANTROVE_XML_SUMMARIES "")
set(LANTROVE_XML_DESCRIPTIONS "")
foreach(code ${LANTROVE_LANGUAGES})
  set(dictionary ${PROJECT_SOURCE_DIR}/assets/Resources/Locale/${code}/lang)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dictionary})
  file(READ ${dictionary} json)
  string(JSON name GET "${json}" COMMON GAME_NAME)
  string(JSON comment GET "${json}" COMMON GAME_COMMENT)
  string(JSON description GET "${json}" COMMON GAME_DESCRIPTION)
  lantrove_xml_escape(xml_name "${name}")
  lantrove_xml_escape(xml_comment "${comment}")
  lantrove_xml_escape(xml_description "${description}")
  if(code STREQUAL "en")
    set(LANTROVE_NAME "${name}")
    set(LANTROVE_COMMENT "${comment}")
    set(LANTROVE_DESCRIPTION "${xml_description}")
  else()
    string(APPEND LANTROVE_NAMES "Name[${code}]=${name}\n")
    string(APPEND LANTROVE_COMMENTS "Comment[${code}]=${comment}\n")
    string(APPEND LANTROVE_XML_NAMES "  <name xml:lang=\"${code}\">${xml_name}</name>\n")
    string(APPEND LANTROVE_XML_SUMMARIES "  <summary xml:lang=\"${code}\">${xml_comment}</summary>\n")
    string(APPEND LANTROVE_XML_DESCRIPTIONS "    <p xml:lang=\"${code}\">${xml_description}</p>\n")
  endif()
endforeach()

# The entry's Exec names the installed binary by its full path, known only at install time
# (`cmake --install --prefix`): configured here with a marker, finished when installing.
set(LANTROVE_EXEC "@LANTROVE_EXEC@")
configure_file(${PROJECT_SOURCE_DIR}/cmake/desktop/app.desktop.in ${desktop_out}/${LANTROVE_APP_ID}.desktop.in @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/desktop/app.metainfo.xml.in ${desktop_out}/${LANTROVE_APP_ID}.metainfo.xml
               @ONLY)

# The icon in the theme's sizes, drawn at build time.
add_executable(lantrove-icons ${PROJECT_SOURCE_DIR}/tools/desktop/lantrove-icons.cpp)
target_link_libraries(lantrove-icons PRIVATE lantrove_options PkgConfig::SDL2)
set(icon_svg ${PROJECT_SOURCE_DIR}/assets/art/icon/lantrove.svg)
set(icon_pngs "")
foreach(size ${LANTROVE_ICON_SIZES})
  list(APPEND icon_pngs ${desktop_out}/icons/${size}x${size}/apps/${LANTROVE_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:lantrove-icons> ${icon_svg} ${desktop_out}/icons ${LANTROVE_APP_ID} ${LANTROVE_ICON_SIZES}
  DEPENDS lantrove-icons ${icon_svg}
  COMMENT "Drawing the desktop icon")
add_custom_target(lantrove_desktop_icons ALL DEPENDS ${icon_pngs})

install(TARGETS lantrove RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lantrove)
install(FILES ${desktop_out}/${LANTROVE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${desktop_out}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${LANTROVE_APP_ID}.svg)
install(CODE "
  set(exec \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/lantrove\")
  if(exec MATCHES \" \")
    set(exec \"\\\"\${exec}\\\"\")
  endif()
  file(READ \"${desktop_out}/${LANTROVE_APP_ID}.desktop.in\" entry)
  string(REPLACE \"@LANTROVE_EXEC@\" \"\${exec}\" entry \"\${entry}\")
  file(WRITE \"${desktop_out}/install/${LANTROVE_APP_ID}.desktop\" \"\${entry}\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
       FILES \"${desktop_out}/install/${LANTROVE_APP_ID}.desktop\")
")
