# Hosts saving at once on the server too: four thousand saves through the
# windows take minutes on a busy machine. So do two clerks on one record or
# row, and the actions killed at each of their write boundaries.
velmora_tests_on_server(test_host "ConcurrentNumbering.*:*TwoClerksOnOneRecord.*:*TwoClerksOnOneRow.*:Actions/ActionCrash.*" 900)
# The install and package tests install this build and package it.
target_compile_definitions(test_${name} PRIVATE VELMORA_BUILD_DIR="${CMAKE_BINARY_DIR}"
    VELMORA_CMAKE="${CMAKE_COMMAND}" VELMORA_CPACK="${CMAKE_CPACK_COMMAND}")
# The version changes with every commit: only the test that reads it is
# compiled again.
set_source_files_properties(${dir}/install_test.cpp PROPERTIES COMPILE_DEFINITIONS
    VELMORA_VERSION="${PROJECT_VERSION}")
# The colours a window is painted with are read off the host's picture of it,
# which needs the Qt renderer.
if(TARGET velmora_ui_qt)
    find_package(Qt6 REQUIRED COMPONENTS Gui)
    target_link_libraries(test_${name} PRIVATE Qt6::Gui)
else()
    set_source_files_properties(${dir}/colours_file_test.cpp PROPERTIES HEADER_FILE_ONLY TRUE)
    message(STATUS "tests/host/colours_file_test.cpp left out: the host has no Qt renderer for pictures")
endif()
# An older program's write on a store file is held with the library itself.
find_package(SQLite3 REQUIRED)
target_link_libraries(test_${name} PRIVATE SQLite::SQLite3)
