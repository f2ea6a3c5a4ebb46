# Helpers shared by the engine, game, tests and benchmarks.

# A library of every .cpp under a folder (new files are picked up on the next build).
function(opencity_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_compile_options(${name} PRIVATE ${OPENCITY_WARNINGS})
    set(vis PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(vis INTERFACE)
  endif()
  target_include_directories(${name} ${vis} "${CMAKE_SOURCE_DIR}")
  set_property(GLOBAL APPEND PROPERTY OPENCITY_LIBRARIES ${name})
  set(OPENCITY_LAST_VIS ${vis} PARENT_SCOPE)
endfunction()

# Links libraries whole: components register themselves from static initialisers that nothing else
# references, so the linker must keep every object file.
function(opencity_link_whole target)
  set(items)
  foreach(lib ${ARGN})
    get_target_property(type ${lib} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND items -Wl,--whole-archive ${lib} -Wl,--no-whole-archive)
    else()
      list(APPEND items ${lib})
    endif()
  endforeach()
  target_link_libraries(${target} PRIVATE ${items})
endfunction()
