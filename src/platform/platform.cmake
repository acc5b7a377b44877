# Libraries the platform layers build on: libzip and pugixml for the office
# documents (.docx/.xlsx are zip packages of XML parts).
pkg_check_modules(VELMORA_OFFICE_DEPS REQUIRED IMPORTED_TARGET libzip pugixml)
target_link_libraries(velmora_platform PRIVATE PkgConfig::VELMORA_OFFICE_DEPS)

# libcurl for the FTP client.
pkg_check_modules(VELMORA_FTP_DEPS REQUIRED IMPORTED_TARGET libcurl)
target_link_libraries(velmora_platform PRIVATE PkgConfig::VELMORA_FTP_DEPS)

# The log names the program's version on every line.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/platform/log/log.cpp
    PROPERTIES COMPILE_DEFINITIONS VELMORA_VERSION="${PROJECT_VERSION}")
