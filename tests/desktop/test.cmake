# The Qt face on a real X server (Xvfb and openbox, which the install script
# installs), driven through XTest at screen coordinates.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(test_${name} PRIVATE velmora_ui_qt Qt6::Test)
