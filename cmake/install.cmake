# The game finds its assets in ../share/niuniu/assets, so these folders are fixed relative to the prefix.
install(TARGETS niuniu niuniu-practice DESTINATION bin)
install(DIRECTORY "${NIUNIU_ASSET_DIR}/" DESTINATION share/niuniu/assets PATTERN ".*" EXCLUDE)
install(FILES "${NIUNIU_ASSET_DIR}/app_icon.png" DESTINATION share/icons/hicolor/256x256/apps RENAME niuniu.png)
install(FILES "${PROJECT_SOURCE_DIR}/config/niuniu.desktop" DESTINATION share/applications)
