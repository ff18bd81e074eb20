# The browser build (scripts/web configures it with emscripten's toolchain): threads for the
# store writer and the renderer's strip workers, tail calls for the coroutines' symmetric
# transfer, and the standard headers libc++ 13 lacks (src/platform/web/compat/) ahead of its own.
# -sUSE_SDL=0: emscripten otherwise puts its own SDL 1 headers ahead of the SDL2 built for the page.
add_compile_options(-pthread -mtail-call -sUSE_SDL=0)
add_link_options(-pthread -mtail-call)
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/src/platform/web/compat)

# Where the page's files go and what it packages: the assets folder staged by scripts/web (art
# as PNG rasters) and the packaged fonts.
set(WOFFIN_WEB_STAGE "" CACHE PATH "The staged assets and fonts of the page (scripts/web)")
set(WOFFIN_WEB_OUTPUT "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the page is written")

# The game as a page: woffin.html, .js, .wasm and .data (assets and fonts, preloaded into the
# page's memory file system at /assets and /fonts) in WOFFIN_WEB_OUTPUT.
function(woffin_web_page target sources)
  add_executable(${target} ${sources})
  woffin_unity(${target} 8)
  target_link_libraries(${target} PRIVATE woffin_game woffin_sdl woffin_warnings)
  target_compile_definitions(${target} PRIVATE WOFFIN_HAS_DESKTOP=1)
  set(web ${PROJECT_SOURCE_DIR}/src/platform/web)
  set_target_properties(${target} PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${WOFFIN_WEB_OUTPUT}
    LINK_DEPENDS "${web}/page.js;${web}/library.js;${web}/shell.html")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456 -sPTHREAD_POOL_SIZE=12 -sEXIT_RUNTIME=1
    -sMINIFY_HTML=0 -sEXPORTED_FUNCTIONS=_main,_woffin_page_back
    -sENVIRONMENT=web,worker
    -lidbfs.js --js-library ${web}/library.js --pre-js ${web}/page.js --shell-file ${web}/shell.html
    "SHELL:--preload-file ${WOFFIN_WEB_STAGE}/assets@/assets"
    "SHELL:--preload-file ${WOFFIN_WEB_STAGE}/fonts@/fonts")
endfunction()
