# The Windows build's suites, run under Wine by CTest's emulator
# (wine-run.sh). Included by tests/CMakeLists.txt, after its suites.

# Wine stands in for Windows here. The suites that Linux runs on the plain
# offscreen platform run on Windows' own platform plugin instead, on the
# virtual screen of run-tests.sh; those with a platform of their own keep it.
# A suite whose emulator finds no screen is skipped, not passed.
get_property(suites DIRECTORY PROPERTY TESTS)
foreach(suite IN LISTS suites)
    get_test_property(${suite} ENVIRONMENT environment)
    if(environment STREQUAL "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8")
        set_tests_properties(${suite} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=windows;LANG=C.UTF-8")
    endif()
    set_tests_properties(${suite} PROPERTIES SKIP_RETURN_CODE 77)
endforeach()

# The lifetimes suite counts Qt's objects, which needs no real window. On the
# Windows plugin the Windows style's button animations come and go between
# two counts (with -style fusion it passes there, in some 13 minutes instead
# of 2). It runs offscreen.
set_tests_properties(tst_lifetimes PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8")

# The command-line suite checks what the program prints on Linux, in UTF-8,
# and how it behaves without an X display; Windows has neither.
set_property(TEST tst_commandline APPEND PROPERTY ENVIRONMENT
    "VORK_WINE_SKIP=the command line is checked as Linux gives it: UTF-8 output, no X display")

# Static Qt links only the platform plugin of the system: the suites may
# also run offscreen.
get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endif()
endforeach()

set(windows_tests ${PROJECT_SOURCE_DIR}/packaging/windows/tests)

# The version record and icon of vork.exe, read back through the Win32 API.
qt_add_executable(tst_versionrecord ${windows_tests}/tst_versionrecord.cpp)
target_link_libraries(tst_versionrecord PRIVATE Qt6::Test version)
target_compile_definitions(tst_versionrecord PRIVATE VORK_EXE="$<TARGET_FILE:vork>")
add_dependencies(tst_versionrecord vork)
add_test(NAME tst_versionrecord COMMAND tst_versionrecord)

# The main window and a box of the quit path, as Windows shows them.
qt_add_executable(tst_winedesktop ${windows_tests}/tst_winedesktop.cpp)
target_link_libraries(tst_winedesktop PRIVATE vork_testsupport)
add_test(NAME tst_winedesktop COMMAND tst_winedesktop)
set_tests_properties(tst_winedesktop PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=windows;LANG=C.UTF-8"
    SKIP_RETURN_CODE 77
    TIMEOUT 300)
