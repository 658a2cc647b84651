# The browser build's libraries and link settings (included by the top CMakeLists.txt under
# emscripten). HOMEDAY_WEB_DEPS is the prefix tools/web/deps printed.
if(NOT HOMEDAY_WEB_DEPS OR NOT EXISTS "${HOMEDAY_WEB_DEPS}/done")
  message(FATAL_ERROR "HOMEDAY_WEB_DEPS must name the folder tools/web/deps built (run tools/web/build)")
endif()
set(HOMEDAY_TESTS OFF CACHE BOOL "" FORCE)
set(HOMEDAY_BENCH OFF CACHE BOOL "" FORCE)
set(ENV{PKG_CONFIG_LIBDIR} "${HOMEDAY_WEB_DEPS}/lib/pkgconfig")
set(HOMEDAY_STB_INCLUDE_DIR "${HOMEDAY_WEB_DEPS}/include" CACHE PATH "" FORCE)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${HOMEDAY_WEB_DEPS}/include")
add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${HOMEDAY_WEB_DEPS}/lib/libsqlite3.a"
  INTERFACE_INCLUDE_DIRECTORIES "${HOMEDAY_WEB_DEPS}/include")

# Exceptions carry the game's errors to the engine's edge, as on the desktop.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The page (tools/web/page/) loads homeday.js, which fetches homeday.wasm and homeday.data.
file(WRITE "${CMAKE_BINARY_DIR}/web-link.rsp" "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$dynCall']\n")

function(homeday_web_program target)
  set(root "${CMAKE_SOURCE_DIR}")
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=['FS','ENV','UTF8ToString','addRunDependency','removeRunDependency','ccall']"
    "-sEXPORTED_FUNCTIONS=['_main','_homeday_read']"
    # SDL 2.26's own JS calls dynCall, which this emcc adds only when asked (in a file: no
    # quoting of its dollar survives both CMake and Ninja).
    "@${CMAKE_BINARY_DIR}/web-link.rsp"
    # The game's data, and the font the desktop takes from the system (fonts-dejavu-core).
    "SHELL:--preload-file ${root}/assets@/game"
    "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf@/game/fonts/DejaVuSans.ttf")
  # By path: pkg-config's answer for it does not reach the link under emscripten's find rules.
  target_link_libraries(${target} PRIVATE "${HOMEDAY_WEB_DEPS}/lib/libtinygltf.a")
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
endfunction()
