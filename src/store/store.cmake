# The store runs on the embedded SQLite library.
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
target_link_libraries(velmora_store PRIVATE PkgConfig::SQLITE3)
# ... and on a PostgreSQL server through libpq.
pkg_check_modules(LIBPQ REQUIRED IMPORTED_TARGET libpq)
target_link_libraries(velmora_store PRIVATE PkgConfig::LIBPQ)
