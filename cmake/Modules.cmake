# A platform or game module is a static library named after its folder.
# Sources are listed explicitly by each folder's CMakeLists.txt.
function(tf_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${M_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS})
  set_property(GLOBAL APPEND PROPERTY TF_MODULES ${name})
endfunction()

# Writes every module's folder, the modules it links and the files it compiles, one
# fact a line, for the layering test (tests/layers) to hold against the source tree.
# Called once every folder has been added, when all links are known.
function(tf_write_module_graph file)
  get_property(modules GLOBAL PROPERTY TF_MODULES)
  set(out "# module NAME FOLDER | links NAME MODULE | compiles NAME FILE (paths from the source root)\n")
  foreach(m IN LISTS modules)
    get_target_property(dir ${m} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    string(APPEND out "module ${m} ${folder}\n")
    get_target_property(links ${m} LINK_LIBRARIES)
    foreach(l IN LISTS links)
      if(l IN_LIST modules)
        string(APPEND out "links ${m} ${l}\n")
      endif()
    endforeach()
    get_target_property(sources ${m} SOURCES)
    foreach(s IN LISTS sources)
      cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${dir} NORMALIZE)
      file(RELATIVE_PATH s ${PROJECT_SOURCE_DIR} ${s})
      string(APPEND out "compiles ${m} ${s}\n")
    endforeach()
  endforeach()
  file(WRITE ${file} "${out}")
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
