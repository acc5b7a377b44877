# The component's windows on the Qt face, off screen, clicked where a person
# aims: the program shares the renderer tests' Qt application.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_sources(test_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/ui_qt/qt_application.cpp)
target_link_libraries(test_${name} PRIVATE velmora_ui_qt Qt6::Test)
# They wait for the window system (focus and window activation); on a machine busy with the
# other tests those waits run out, so they run alone.
set(test_properties RUN_SERIAL TRUE)
