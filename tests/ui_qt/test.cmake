# The renderer's tests drive Qt's widgets as a person would, with Qt's test events.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(test_${name} PRIVATE velmora_ui_qt Qt6::Test)
