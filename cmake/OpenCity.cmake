# Helpers shared by the engine, game, tests and benchmarks.

# Precompiled headers (opt-in): cmake/pch/Precompiled.h, the standard, fmt and engine-core headers almost
# every file includes, is compiled once by opencity_pch and reused by every target of our code. Off by
# default: GCC 12 loses the library-header status of precompiled headers for its optimiser's warnings,
# so it reports the standard library's own string copies as out-of-bounds reads and writes (known false
# reports, which it hides in an ordinary build). With the header on, those warnings do not fail the build.
option(OPENCITY_PCH "Precompile the headers most files include" OFF)
if(OPENCITY_PCH)
  add_library(opencity_pch STATIC "${CMAKE_SOURCE_DIR}/cmake/pch/Precompiled.cpp")
  target_include_directories(opencity_pch PRIVATE "${CMAKE_SOURCE_DIR}")
  # The same definitions as the engine's users (fmt and spdlog add some), or GCC would refuse the header.
  target_link_libraries(opencity_pch PRIVATE spdlog::spdlog fmt::fmt nlohmann_json::nlohmann_json)
  target_compile_options(opencity_pch PRIVATE ${OPENCITY_WARNINGS})
  # SDL's flags define _REENTRANT (which today's C library ignores); GCC uses the header only where the
  # same macros are set, so it is built, and used, with _REENTRANT everywhere.
  set(OPENCITY_PCH_DEFINITIONS _REENTRANT)
  target_compile_definitions(opencity_pch PRIVATE ${OPENCITY_PCH_DEFINITIONS})
  target_precompile_headers(opencity_pch PRIVATE "${CMAKE_SOURCE_DIR}/cmake/pch/Precompiled.h")
  # -fpch-preprocess lets ccache hash a compile that uses the header when it has to run the preprocessor.
  set(OPENCITY_PCH_OPTIONS
      "$<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess;-Wno-error=array-bounds;-Wno-error=stringop-overread;-Wno-error=stringop-overflow>")
  target_compile_options(opencity_pch PRIVATE ${OPENCITY_PCH_OPTIONS})
endif()

function(opencity_precompiled target)
  if(OPENCITY_PCH)
    target_precompile_headers(${target} REUSE_FROM opencity_pch)
    target_compile_options(${target} PRIVATE ${OPENCITY_PCH_OPTIONS})
    target_compile_definitions(${target} PRIVATE ${OPENCITY_PCH_DEFINITIONS})
  endif()
endfunction()

# A library of every .cpp under a folder (new files are picked up on the next build).
function(opencity_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_compile_options(${name} PRIVATE ${OPENCITY_WARNINGS})
    opencity_precompiled(${name})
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
