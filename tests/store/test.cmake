velmora_tests_on_server(test_store)
# What SQLite did for a statement (its sorts and scans) is read off the library.
find_package(SQLite3 REQUIRED)
target_link_libraries(test_store PRIVATE SQLite::SQLite3)
