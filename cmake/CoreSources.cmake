# The layers of the standard C++ core, lowest first; src/qt sits above them all. The layer
# check (tests/layers) reads the same order from here.
set(ZRV_CORE_LAYERS base platform link model dialogs view app)

# ZRV_CORE_SOURCES: every source of the core under ROOT/src, subfolders of a layer included.
function(zrv_core_sources ROOT)
    set(globs)
    foreach(layer IN LISTS ZRV_CORE_LAYERS)
        list(APPEND globs ${ROOT}/src/${layer}/*.cpp)
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
    set(ZRV_CORE_SOURCES ${sources} PARENT_SCOPE)
endfunction()
