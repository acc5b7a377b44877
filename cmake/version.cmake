# The program's version rises with the code, so that a newer build installs
# over an older one (apt takes a package only when its version is higher):
# 1.0.<the schema's version>.<the commits in the history that built it>. The
# schema's version is the newest of src/store/schema/schema_vN.cpp; the
# commits are git's count of HEAD's history. A tree without that history (an
# exported tree, a shallow clone) counts 0 and says so: its package installs
# over no build with a history. Sets VELMORA_VERSION_NUMBER, and for the
# changelog and AppStream VELMORA_COMMIT (git's short name of HEAD, "" without
# git), VELMORA_BUILD_DATE (RFC 2822, the commit's) and VELMORA_BUILD_DAY
# (YYYY-MM-DD). Included before project().

file(GLOB velmora_schema_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR}/../src/store/schema
     ${CMAKE_CURRENT_LIST_DIR}/../src/store/schema/schema_v*.cpp)
set(VELMORA_SCHEMA_NUMBER 0)
foreach(file IN LISTS velmora_schema_files)
    string(REGEX REPLACE "^schema_v([0-9]+)\\.cpp$" "\\1" number ${file})
    if(number GREATER VELMORA_SCHEMA_NUMBER)
        set(VELMORA_SCHEMA_NUMBER ${number})
    endif()
endforeach()

set(VELMORA_COMMITS 0)
set(VELMORA_COMMIT "")
find_program(VELMORA_GIT git)
if(VELMORA_GIT)
    set(git ${VELMORA_GIT} -C ${CMAKE_CURRENT_LIST_DIR}/..)
    execute_process(COMMAND ${git} rev-parse --is-shallow-repository --git-dir --short HEAD
                    OUTPUT_VARIABLE answers RESULT_VARIABLE failed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT failed)
        string(REPLACE "\n" ";" answers "${answers}")
        list(GET answers 0 shallow)
        list(GET answers 1 git_dir)
        list(GET answers 2 VELMORA_COMMIT)
        if(shallow STREQUAL "false")
            execute_process(COMMAND ${git} rev-list --count HEAD OUTPUT_VARIABLE VELMORA_COMMITS
                            OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        endif()
        execute_process(COMMAND ${git} log -1 --format=%cD%n%cs HEAD OUTPUT_VARIABLE dates
                        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        string(REPLACE "\n" ";" dates "${dates}")
        list(GET dates 0 VELMORA_BUILD_DATE)
        list(GET dates 1 VELMORA_BUILD_DAY)
        # A commit, a checkout or a pull configures again: the version follows.
        if(NOT IS_ABSOLUTE ${git_dir})
            set(git_dir ${CMAKE_CURRENT_LIST_DIR}/../${git_dir})
        endif()
        foreach(moved HEAD logs/HEAD)
            if(EXISTS ${git_dir}/${moved})
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/${moved})
            endif()
        endforeach()
    endif()
endif()
if(VELMORA_COMMITS EQUAL 0)
    message(STATUS "velmora: no git history here: the version counts 0 commits")
endif()
if(NOT VELMORA_BUILD_DATE)
    # The time of the build (SOURCE_DATE_EPOCH's, when set).
    string(TIMESTAMP VELMORA_BUILD_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
    string(TIMESTAMP VELMORA_BUILD_DAY "%Y-%m-%d" UTC)
endif()
set(VELMORA_VERSION_NUMBER 1.0.${VELMORA_SCHEMA_NUMBER}.${VELMORA_COMMITS})
