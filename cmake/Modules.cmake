# A platform or game module is a static library named after its folder.
# Sources are listed explicitly by each folder's CMakeLists.txt.
function(tf_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${M_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS})
endfunction()

# One GoogleTest executable per area, registered with CTest.
# Tests run from the build folder so that they find the assembled content.
function(tf_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    TF_CONTENT_DIR="${TF_CONTENT_DIR}"
    TF_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TF_BINARY_DIR="${CMAKE_BINARY_DIR}")
  add_dependencies(${name} content)
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()

# Benchmarks are built, never run as tests.
function(tf_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE TF_CONTENT_DIR="${TF_CONTENT_DIR}")
  add_dependencies(${name} content)
endfunction()
