# vesk_warnings(target): the project's warning set, errors when VESK_WERROR is on.
function(vesk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(VESK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# vesk_core_layer(target): warnings, and neither Qt Gui nor Widgets, by link or by include.
function(vesk_core_layer target)
  vesk_warnings(${target})
  target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/no-gui)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL vesk_check_core_links ${target})")
endfunction()

function(vesk_check_core_links target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  foreach(lib IN LISTS libs)
    if(lib MATCHES "Qt6?::(Gui|Widgets|PrintSupport|Svg)")
      message(FATAL_ERROR "${target} is a core library and must not link ${lib}")
    endif()
  endforeach()
endfunction()

# vesk_test(name SOURCES ... LIBS ... [POSIX_SOURCES ... WHY text]): one GoogleTest executable
# registered with CTest. POSIX_SOURCES are left out of a Windows build, where a skipped test
# gives WHY.
function(vesk_test name)
  cmake_parse_arguments(T "" "WHY" "SOURCES;LIBS;POSIX_SOURCES" ${ARGN})
  if(WIN32 AND T_POSIX_SOURCES)
    vesk_skipped_on_windows(${name}.posix "${T_WHY}")
  else()
    list(APPEND T_SOURCES ${T_POSIX_SOURCES})
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  if(TARGET vesk_test_support)
    target_link_libraries(${name} PRIVATE vesk_test_support)
  endif()
  vesk_warnings(${name})
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# vesk_skipped_on_windows(name why): a CTest test that is reported skipped, saying why.
function(vesk_skipped_on_windows name why)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "skipped on Windows: ${why}")
  set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "skipped on Windows")
endfunction()
