# The Qt face on a real X server (Xvfb and openbox, which the install script
# installs), driven through XTest at screen coordinates.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(test_${name} PRIVATE velmora_ui_qt Qt6::Test)
# They wait for the window system (real X input); on a machine busy with the
# other tests those waits run out, so they run alone.
set(test_properties RUN_SERIAL TRUE ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/desktop/lsan.supp")
# The pictures of the screen the tests leave for review.
target_compile_definitions(test_${name} PRIVATE VELMORA_PICTURES_DIR="${CMAKE_BINARY_DIR}/pictures/desktop")
