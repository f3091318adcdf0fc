# The game looks for its content in share/sirrel, beside the folder that holds it.
set(baked ${PROJECT_BINARY_DIR}/../content)

install(TARGETS sirrel DESTINATION bin)
install(DIRECTORY ${baked}/ DESTINATION share/sirrel PATTERN routes EXCLUDE PATTERN *-licence.txt EXCLUDE)
install(FILES ${baked}/art/props/sirrel_icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME sirrel.png)
install(FILES ${baked}/fonts/averia-licence.txt ${baked}/fonts/andika-licence.txt DESTINATION share/doc/sirrel)
install(FILES /usr/share/doc/fluidr3mono-gm-soundfont/copyright DESTINATION share/doc/sirrel
  RENAME instrument-bank-licence.txt)

# The entry names the executable in full, and the prefix is known only when installing.
install(CODE "
  get_filename_component(executable \${CMAKE_INSTALL_PREFIX}/bin/sirrel ABSOLUTE)
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/sirrel.desktop\" \"${PROJECT_BINARY_DIR}/sirrel.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/sirrel.desktop DESTINATION share/applications)
