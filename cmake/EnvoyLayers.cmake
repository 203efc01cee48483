# The layers of the program, bottom up. Each is a library of the sources of its folders and links
# only the layers below it. The include test reads the same assignment (envoy_layers.txt in the
# build folder), so that no source includes a header of a layer above its own.
set(ENVOY_LAYERS envoy_model envoy_rules envoy_play envoy_qt envoy_programs)

# Types, records, game state, game file, extension block, the order type, the history and its
# file section, the map's tables and geometry.
set(ENVOY_LAYER_envoy_model_DIRS game map history)
# The classic passes and the standard resolver behind one interface, with what the rules accept
# as answers.
set(ENVOY_LAYER_envoy_rules_DIRS adjudication adjudication/standard rules)
# The view and the document, entry, phases, the position editor, the overlay, the history's
# commands, the operations of play as values (play), recovery.
set(ENVOY_LAYER_envoy_play_DIRS entry phases play recovery)
# The window layer (the only code that uses Qt).
set(ENVOY_LAYER_envoy_qt_DIRS app map_qt map_qt/art)
set(ENVOY_LAYER_envoy_programs_DIRS apps/envoy apps/envoy-adjudicate apps/envoy-render)

# ENVOY_LAYER_<layer>_SOURCES: the layer's files, relative to src/.
set(layer_lines "")
foreach(layer ${ENVOY_LAYERS})
  set(sources "")
  foreach(dir ${ENVOY_LAYER_${layer}_DIRS})
    file(GLOB dir_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src
         ${CMAKE_SOURCE_DIR}/src/${dir}/*.h ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${dir_files})
  endforeach()
  list(SORT sources)
  set(ENVOY_LAYER_${layer}_SOURCES ${sources})
  foreach(file ${sources})
    string(APPEND layer_lines "${layer} ${file}\n")
  endforeach()
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/envoy_layers.txt CONTENT "${layer_lines}")

# The libraries of the game logic, each on the ones below it.
set(layer_below "")
foreach(layer envoy_model envoy_rules envoy_play)
  set(cpp_files ${ENVOY_LAYER_${layer}_SOURCES})
  list(FILTER cpp_files INCLUDE REGEX "\\.cpp$")
  list(TRANSFORM cpp_files PREPEND ${CMAKE_SOURCE_DIR}/src/)
  add_library(${layer} STATIC ${cpp_files})
  target_include_directories(${layer} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${layer} PUBLIC ${layer_below})
  envoy_set_warnings(${layer})
  # A season makes hundreds of short string copies, each a call into the C++ and C runtimes:
  # called through the address table instead of a stub, it costs one jump less (2% of a season,
  # measured).
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${layer} PRIVATE -fno-plt)
  endif()
  set(layer_below ${layer})
endforeach()
# The whole game logic, as the programs, tests and benchmarks link it.
add_library(envoy_core INTERFACE)
target_link_libraries(envoy_core INTERFACE envoy_play)
